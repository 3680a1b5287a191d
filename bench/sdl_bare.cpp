// A bare SDL2 program to measure the program's window against: the same
// full-screen window, software renderer and texture as the SDL back end,
// a blue frame at the start, each key but Esc showing the other of two
// colours, Esc ending it with status 0.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int width = 640, height = 480;
constexpr std::uint32_t colours[] = {0x0000AA, 0xAA0000};  // EGA blue and red

void show(SDL_Renderer* renderer, SDL_Texture* texture, std::uint32_t colour) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, colour);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int, char**) {
  SDL_SetMainReady();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height)
               : nullptr;
  if (!texture) return 1;
  int shown = 0;
  show(renderer, texture, colours[shown]);
  for (SDL_Event event; SDL_WaitEvent(&event);) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_WINDOWEVENT) show(renderer, texture, colours[shown]);
    if (event.type != SDL_KEYDOWN) continue;
    if (event.key.keysym.sym == SDLK_ESCAPE) break;
    shown = 1 - shown;
    show(renderer, texture, colours[shown]);
  }
  SDL_Quit();
  return 0;
}
