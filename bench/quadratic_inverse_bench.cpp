// Drawing the exercise pages of the quadratic and inverse-function units
// headless, as a new problem shows them (cleared screen, frame, axes, texts,
// equation, counters, entry cursor), font file reads included. Each run
// ends at the first key wait, which the empty key script turns into
// InputEnded.
#include <benchmark/benchmark.h>

#include "bench_start.h"
#include "graphing.h"
#include "headless.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"
#include "units.h"

namespace {

// As the main menu leaves it: the background colour blue.
void start() {
  start_headless_program();
  setbkcolor(1);
}

template <class Draw>
void draw_until_first_wait(benchmark::State& state, Draw draw) {
  start();
  for (auto _ : state) {
    try {
      draw();
    } catch (const InputEnded&) {
    }
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}

void BM_QuadraticBasicPage(benchmark::State& state) {
  draw_until_first_wait(state, [] { run_of_problems(activity_row("quadratic_basic")); });
}
BENCHMARK(BM_QuadraticBasicPage)->Unit(benchmark::kMicrosecond);

void BM_QuadraticAdvancedPage(benchmark::State& state) {
  draw_until_first_wait(state, [] { run_of_problems(activity_row("quadratic_advanced")); });
}
BENCHMARK(BM_QuadraticAdvancedPage)->Unit(benchmark::kMicrosecond);

void BM_InversePage(benchmark::State& state) {
  draw_until_first_wait(state, [] { run_of_problems(activity_row("inverse_exercise")); });
}
BENCHMARK(BM_InversePage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
