// Plotting headless: an exercise curve in each frame from linear to
// logarithmic (argument 0-4, each with its own curve) on the graph viewport
// with its axes, a power curve through its pole, and the main-menu thumbnail
// of each of them.
#include <benchmark/benchmark.h>

#include "bench_start.h"
#include "graphing.h"
#include "headless.h"
#include "layout.h"
#include "platform.h"

namespace {

// The frames from linear to logarithmic, by the curve of each.
constexpr Frame frames[5] = {Frame::linear, Frame::quadratic, Frame::power, Frame::exponential, Frame::logarithmic};

void BM_PlotCurve(benchmark::State& state) {
  start_headless_program();
  const Frame& frame = frames[state.range(0)];
  const CurveFunction f{function_of(static_cast<Curve>(state.range(0))), 2, 1, -1};
  for (auto _ : state) {
    draw_axes(frame);
    set_graph_viewport(screen_layout.exercise_panels);
    plot_curve(f, frame);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_PlotCurve)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_PlotPole(benchmark::State& state) {
  start_headless_program();
  set_graph_viewport(screen_layout.exercise_panels);
  for (auto _ : state) {
    plot_curve({power_fn, -2}, Frame::power);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_PlotPole)->Unit(benchmark::kMicrosecond);

// Coefficients like the menus': a line, a parabola, a cube, 2^x, log2 x.
constexpr Coefficients thumbnail_p[5] = {{2, 1, 0}, {1, 0, -4}, {3, 0, 0}, {2, 0, 0}, {2, 0, 0}};

void BM_Thumbnail(benchmark::State& state) {
  start_headless_program();
  const auto type = static_cast<std::size_t>(state.range(0));
  const Rect& box = screen_layout.menu_boxes[type];
  setviewport(box.left + 20, box.top + 20, box.right - 20, box.bottom - 50, 1);
  for (auto _ : state) {
    draw_thumbnail({function_table[type], thumbnail_p[type]}, frames[type], 15);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_Thumbnail)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
