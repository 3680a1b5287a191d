// Showing one frame in the SDL2 window, as the program does when it waits
// after drawing (palette conversion of the rows that changed, texture upload,
// present), beside a bare SDL2 program presenting a ready 640x480 frame with
// the same renderer settings: the two medians' ratio is the program's cost
// over SDL's own. The program's screen is the main menu. Needs an X display
// (bench/window_figures.sh runs it under a private Xvfb); run it from the
// build folder, where cclib is.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "graphing.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"
#include "sdl_backend.h"

namespace {

// The bare program: the program's renderer hints, a streaming texture of
// its format, a frame of ready pixels uploaded whole and presented.
void BM_BareSdlPresent(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, screen_width, screen_height, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                                      screen_width, screen_height)
                                  : nullptr;
  if (!texture) {
    state.SkipWithError(SDL_GetError());
  } else {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(screen_width) * screen_height, 0x0000AA);
    for (auto _ : state) {
      frame[0] ^= 0xFFFFFF;
      SDL_UpdateTexture(texture, nullptr, frame.data(), screen_width * 4);
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
    }
  }
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareSdlPresent)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The program's window, opened at the first of its benchmarks.
bool started() {
  static const bool ok = [] {
    set_backend(make_sdl_backend());
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) {
      std::fprintf(stderr, "no window: %s\n", grapherrormsg(grNotDetected));
      return false;
    }
    draw_main_menu();
    sleep_seconds(0);
    return true;
  }();
  return ok;
}

// One pixel changes between frames, so that every wait shows a new frame.
void BM_ShowFrame(benchmark::State& state) {
  if (!started()) return state.SkipWithError("no window");
  int colour = 0;
  for (auto _ : state) {
    putpixel(0, 0, colour);
    colour ^= 1;
    sleep_seconds(0);
  }
}
BENCHMARK(BM_ShowFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Every row changes between frames (a line down the left edge changes its
// colour): the whole picture is converted.
void BM_ShowFrameEveryRowChanged(benchmark::State& state) {
  if (!started()) return state.SkipWithError("no window");
  int colour = 0;
  for (auto _ : state) {
    setcolor(colour);
    line(0, 0, 0, screen_height - 1);
    colour ^= 1;
    sleep_seconds(0);
  }
}
BENCHMARK(BM_ShowFrameEveryRowChanged)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A wait with nothing new to show: no frame, only the look at the events.
void BM_WaitWithoutChange(benchmark::State& state) {
  if (!started()) return state.SkipWithError("no window");
  for (auto _ : state) sleep_seconds(0);
}
BENCHMARK(BM_WaitWithoutChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (started()) textmode(-1);
  benchmark::Shutdown();
  return 0;
}
