// The free graphing page redrawn with six curves, as after a zoom or a move:
// the whole page from scratch, a pole, a domain's edge and a logarithm's
// asymptote among them; then six curves with parameters, their special
// points found and marked and an x marked, as after a parameter's step.
// Budget: 2 ms.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench_start.h"
#include "free_graph.h"
#include "key_codes.h"

namespace {

void type_formula(FreeGraphPage& page, std::string_view text) {
  for (char c : text) {
    const char name[2] = {c, 0};
    page.handle_key(key_code_by_name(name));
  }
  page.handle_key(key_code::enter);
}

void BM_FreeGraphSixCurves(benchmark::State& state) {
  start_headless_program();
  FreeGraphPage page;
  for (std::string_view formula : {"x^2-3", "2^x", "sqrt(x)", "log(2,x)", "1/x", "abs(x-1)"})
    type_formula(page, formula);
  if (page.curves().size() != 6) state.SkipWithError("six curves expected");
  for (auto _ : state) {
    page.draw();
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_FreeGraphSixCurves)->Unit(benchmark::kMicrosecond);

void BM_FreeGraphSixCurvesWithParametersAndPoints(benchmark::State& state) {
  start_headless_program();
  FreeGraphPage page;
  for (std::string_view formula : {"a(x-h)^2+k", "x^(1/3)", "sin(bx)", "log(2,x)+c", "1/x", "abs(x-1)"})
    type_formula(page, formula);
  for (int key : {key_code::f2, key_code::f3, key_code::f5, key_code::ins}) page.handle_key(key);
  type_formula(page, "1");
  if (page.curves().size() != 6 || page.marked_points().empty()) state.SkipWithError("six curves and points expected");
  for (auto _ : state) {
    page.draw();
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
  state.counters["points"] = static_cast<double>(page.marked_points().size());
}
BENCHMARK(BM_FreeGraphSixCurvesWithParametersAndPoints)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
