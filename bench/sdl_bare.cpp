// A bare SDL2 program to measure the program's window against: the same
// full-screen window, software renderer and texture as the SDL back end, a
// ready 640x480 frame fitted sharply at 4:3 into the screen (the largest
// such rectangle, centred, nearest pixels), blue at the start, each key but
// Esc showing it in the other of two colours, Esc ending it with status 0.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int width = 640, height = 480;
constexpr std::uint32_t colours[] = {0x0000AA, 0xAA0000};  // EGA blue and red

std::vector<std::uint32_t> frame(static_cast<std::size_t>(width) * height);

// The largest 4:3 rectangle of the renderer's output, centred.
SDL_Rect fit(SDL_Renderer* renderer) {
  int w = width, h = height;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  const int fit_w = std::min(w, h * width / height), fit_h = fit_w * height / width;
  return {(w - fit_w) / 2, (h - fit_h) / 2, fit_w, fit_h};
}

void show(SDL_Renderer* renderer, SDL_Texture* texture, std::uint32_t colour) {
  std::fill(frame.begin(), frame.end(), colour);
  SDL_UpdateTexture(texture, nullptr, frame.data(), width * 4);
  SDL_RenderClear(renderer);
  const SDL_Rect where = fit(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &where);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int, char**) {
  SDL_SetMainReady();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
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
