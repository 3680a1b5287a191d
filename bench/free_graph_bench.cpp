// The free graphing page redrawn with six curves, as after a zoom or a move:
// the whole page from scratch, a pole, a domain's edge and a logarithm's
// asymptote among them. Budget: 2 ms.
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

}  // namespace

BENCHMARK_MAIN();
