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
    draw_main_menu(main_captions, function_table);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_MainMenu)->Unit(benchmark::kMicrosecond);

// The item lists by unit index (the inverse-function unit has no menu).
constexpr ItemList unit_items[unit_count] = {
    linear_items, quadratic_items, power_items, exponential_items, logarithm_items, {}, translation_items,
};

// The unit menu as its menu loop draws it before the first key: the linear
// menu has the most items, the translation menu two pictures.
void BM_UnitMenu(benchmark::State& state) {
  const auto unit = static_cast<int>(state.range(0));
  start_headless_program();
  draw_main_menu(main_captions, function_table);
  for (auto _ : state) {
    clear_unit_screen();
    unit_preview(main_captions, function_table[static_cast<std::size_t>(unit)], unit);
    draw_sub_menu(unit, unit_item_counts, unit_items[unit]);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_UnitMenu)->ArgName("unit")->Arg(0)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
