// Showing one frame in the SDL2 window: palette conversion, texture upload
// and present, as the program does when it waits after drawing. The screen is
// the main menu. Needs an X display (bench/window_figures.sh runs it under a
// private Xvfb); run it from the build folder, where cclib is.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "graphing.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"
#include "sdl_backend.h"

namespace {

bool start() {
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
}

// One pixel changes between frames, so that every wait shows a new frame.
void BM_ShowFrame(benchmark::State& state) {
  int colour = 0;
  for (auto _ : state) {
    putpixel(0, 0, colour);
    colour ^= 1;
    sleep_seconds(0);
  }
}
BENCHMARK(BM_ShowFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A wait with nothing new to show: no frame, only the look at the events.
void BM_WaitWithoutChange(benchmark::State& state) {
  for (auto _ : state) sleep_seconds(0);
}
BENCHMARK(BM_WaitWithoutChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!start()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  textmode(-1);
  benchmark::Shutdown();
  return 0;
}
