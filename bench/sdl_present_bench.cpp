// Showing one frame in the SDL2 window, as the program does when it waits
// after drawing (palette conversion of the rows that changed, texture upload,
// present), beside a bare SDL2 program presenting a ready 640x480 frame with
// the same renderer settings, fitted sharply at 4:3 into the same screen (the
// largest such rectangle, nearest pixels): the two medians' ratio is the
// program's cost over SDL's own. Both windows stay open all through, and the
// repetitions of every benchmark run in a random order, so that the
// machine's drift falls on both alike. The program's screen is the main
// menu. Needs an X display (bench/window_figures.sh runs it under a private
// Xvfb at the screen sizes it measures); run it from the build folder, where
// cclib is.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphing.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"
#include "sdl_backend.h"

namespace {

// The bare program: the program's renderer hints, a streaming texture of
// its format, opened once.
struct Bare {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Rect fit{};  // the largest 4:3 rectangle of the screen, centred
  std::vector<std::uint32_t> frame;
};

Bare* bare() {
  static Bare* opened = [] {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return static_cast<Bare*>(nullptr);
    auto* b = new Bare;
    b->window = SDL_CreateWindow("bare", 0, 0, screen_width, screen_height, SDL_WINDOW_FULLSCREEN_DESKTOP);
    b->renderer = b->window ? SDL_CreateRenderer(b->window, -1, 0) : nullptr;
    b->texture = b->renderer ? SDL_CreateTexture(b->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                                 screen_width, screen_height)
                             : nullptr;
    if (!b->texture) return static_cast<Bare*>(nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(b->renderer, &w, &h);
    const int fit_w = std::min(w, h * screen_width / screen_height), fit_h = fit_w * screen_height / screen_width;
    b->fit = {(w - fit_w) / 2, (h - fit_h) / 2, fit_w, fit_h};
    b->frame.assign(static_cast<std::size_t>(screen_width) * screen_height, 0x0000AA);
    return b;
  }();
  return opened;
}

// A frame of ready pixels uploaded whole and presented.
void BM_BareSdlPresent(benchmark::State& state) {
  Bare* b = bare();
  if (!b) return state.SkipWithError(SDL_GetError());
  for (auto _ : state) {
    b->frame[0] ^= 0xFFFFFF;
    SDL_UpdateTexture(b->texture, nullptr, b->frame.data(), screen_width * 4);
    SDL_RenderClear(b->renderer);
    SDL_RenderCopy(b->renderer, b->texture, nullptr, &b->fit);
    SDL_RenderPresent(b->renderer);
  }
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
  // The repetitions in a random order unless asked otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  if (std::none_of(args.begin(), args.end(),
                   [](const char* a) { return std::strstr(a, "random_interleaving") != nullptr; }))
    args.push_back(interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  if (started()) textmode(-1);
  benchmark::Shutdown();
  return 0;
}
