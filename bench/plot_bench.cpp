// Plotting headless: an exercise curve of each plot type on the graph
// viewport with its axes, a power curve through its pole, and the main-menu
// thumbnail of each type.
#include <benchmark/benchmark.h>

#include "bench_start.h"
#include "graphing.h"
#include "headless.h"
#include "layout.h"
#include "platform.h"

namespace {

void BM_PlotCurve(benchmark::State& state) {
  start_headless_program();
  const auto type = static_cast<int>(state.range(0));
  const curve_fn f = function_table[static_cast<std::size_t>(type)];
  for (auto _ : state) {
    draw_axes(type);
    set_graph_viewport(screen_layout.exercise_panels);
    plot_curve(f, type, 2, 1, -1, 0, 0);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_PlotCurve)->DenseRange(linear_plot, logarithmic_plot)->Unit(benchmark::kMicrosecond);

void BM_PlotPole(benchmark::State& state) {
  start_headless_program();
  set_graph_viewport(screen_layout.exercise_panels);
  for (auto _ : state) {
    plot_curve(power_fn, power_plot, -2, 0, 0, 0, 0);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_PlotPole)->Unit(benchmark::kMicrosecond);

// Coefficients like the menus': a line, a parabola, a cube, 2^x, log2 x.
constexpr double thumbnail_p[5][3] = {{2, 1, 0}, {1, 0, -4}, {3, 0, 0}, {2, 0, 0}, {2, 0, 0}};

void BM_Thumbnail(benchmark::State& state) {
  start_headless_program();
  const auto type = static_cast<std::size_t>(state.range(0));
  const Rect& box = screen_layout.menu_boxes[type];
  setviewport(box.left + 20, box.top + 20, box.right - 20, box.bottom - 50, 1);
  const double* p = thumbnail_p[type];
  for (auto _ : state) {
    draw_thumbnail(function_table[type], static_cast<int>(type), p[0], p[1], p[2], 15);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_Thumbnail)->DenseRange(linear_plot, logarithmic_plot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
