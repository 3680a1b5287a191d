// Drawing the menus headless: the main menu and a unit menu screen (cleared
// screen, title strip, picture and name, items with the first highlighted),
// font file reads included.
#include <benchmark/benchmark.h>

#include "bench_start.h"
#include "graphing.h"
#include "headless.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"

namespace {

void BM_MainMenu(benchmark::State& state) {
  start_headless_program();
  for (auto _ : state) {
    draw_main_menu();
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_MainMenu)->Unit(benchmark::kMicrosecond);

// The unit menu as its menu loop draws it before the first key: the linear
// menu has the most items, the translation menu two pictures.
void BM_UnitMenu(benchmark::State& state) {
  const Unit& unit = units[static_cast<std::size_t>(state.range(0))];
  start_headless_program();
  draw_main_menu();
  for (auto _ : state) {
    clear_unit_screen();
    unit_preview(unit);
    draw_sub_menu(unit.items);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_UnitMenu)->ArgName("unit")->Arg(0)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
