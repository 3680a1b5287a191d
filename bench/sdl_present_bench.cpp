// Showing one frame in the SDL2 window, as the program does when it waits
// after drawing (palette conversion of the rows that changed, texture upload,
// present), beside a bare SDL2 program presenting a ready 640x480 frame with
// the same renderer settings, fitted sharply at 4:3 into the same screen (the
// largest such rectangle, nearest pixels): the two medians' ratio is the
// program's cost over SDL's own. Both windows stay open all through, and the
// repetitions of every benchmark run in a random order, so that the
// machine's drift falls on both alike. The program's frames: the main menu
// with a pixel or a line changed, a whole new screen (the main menu and a
// unit menu in turn), and the worst picture to scale. Needs an X display
// (bench/window_figures.sh runs it under a private Xvfb at the screen sizes
// it measures); run it from the build folder, where cclib is.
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
#include "units.h"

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

// Both windows cover the screen: the one measured is shown, the other
// hidden, so that the X server shows all of its frames (those of a covered
// window are cut away), and the events that brings are handled.
void on_top(SDL_Window* window) {
  for (Uint32 id = 1; id < 100; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && w != window) SDL_HideWindow(w);
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  SDL_Delay(50);
  SDL_PumpEvents();
}

// A frame of ready pixels uploaded whole and presented.
void BM_BareSdlPresent(benchmark::State& state) {
  Bare* b = bare();
  if (!b) return state.SkipWithError(SDL_GetError());
  on_top(b->window);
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
  if (!ok) return false;
  // The program's window: the one that is not the bare program's.
  for (Uint32 id = 1; id < 100; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && (!bare() || w != bare()->window)) on_top(w);
  sleep_seconds(0);
  return true;
}

// The whole screen to draw on, thin solid lines, whatever the last
// benchmark's screen left (a unit menu draws in a viewport of its own).
void whole_screen() {
  setviewport(0, 0, screen_width - 1, screen_height - 1, 1);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

// One pixel changes between frames, so that every wait shows a new frame.
void BM_ShowFrame(benchmark::State& state) {
  if (!started()) return state.SkipWithError("no window");
  whole_screen();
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
  whole_screen();
  int colour = 0;
  for (auto _ : state) {
    setcolor(colour);
    line(0, 0, 0, screen_height - 1);
    colour ^= 1;
    sleep_seconds(0);
  }
}
BENCHMARK(BM_ShowFrameEveryRowChanged)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A whole new screen at every frame: the main menu and the linear unit's
// menu in turn (drawn with the timing paused), as Enter on a box and Esc
// back give.
void BM_ShowNewScreen(benchmark::State& state) {
  if (!started()) return state.SkipWithError("no window");
  bool menu = false;
  for (auto _ : state) {
    state.PauseTiming();
    whole_screen();
    if (menu) {
      draw_main_menu();
    } else {
      clear_unit_screen();
      unit_preview(units[0]);
      draw_sub_menu(units[0].items);
    }
    menu = !menu;
    state.ResumeTiming();
    sleep_seconds(0);
  }
}
BENCHMARK(BM_ShowNewScreen)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The worst picture to scale, a new one at every frame: every pixel unlike
// its neighbours across and down, so that nothing is copied or filled.
void BM_ShowNoise(benchmark::State& state) {
  if (!started()) return state.SkipWithError("no window");
  whole_screen();
  int phase = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int y = 0; y < screen_height; ++y)
      for (int x = 0; x < screen_width; ++x) putpixel(x, y, (x * 5 + y * 3 + phase) % 16);
    ++phase;
    state.ResumeTiming();
    sleep_seconds(0);
  }
}
BENCHMARK(BM_ShowNoise)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true)->MinTime(0.2);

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
