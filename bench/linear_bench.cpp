// Drawing the linear exercises' pages headless, font file reads included:
// each exercise's question page (the page composed, the problem stated, the
// first field opened) and exercise 1's page at its end (the answer judged,
// the score redrawn, the line plotted, the continue prompt). The run stops
// where the key script does.
#include <benchmark/benchmark.h>

#include "bench_start.h"
#include "graphing.h"
#include "headless.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"
#include "units.h"

namespace {

constexpr long bench_clock = 1000;  // exercise 1: y = -0.5x + 3.5

HeadlessBackend& start() {
  start_headless_program();
  auto& backend = static_cast<HeadlessBackend&>(*active_backend());
  backend.set_clock(bench_clock);
  return backend;
}

// Exercise n's run of problems, until the keys run out.
void run_until_out_of_keys(int n) {
  try {
    run_of_problems(linear_activities[static_cast<std::size_t>(n - 1)]);
  } catch (const InputEnded&) {
  }
}

void BM_QuestionPage(benchmark::State& state) {
  start();
  for (auto _ : state) {
    run_until_out_of_keys(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_QuestionPage)
    ->ArgName("exercise")
    ->DenseRange(1, 7)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_AnsweredPage(benchmark::State& state) {
  HeadlessBackend& backend = start();
  for (auto _ : state) {
    state.PauseTiming();
    backend.type_text("-0.5x+3.5");
    backend.type("Enter");
    state.ResumeTiming();
    run_until_out_of_keys(1);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_AnsweredPage)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
