// Drawing the menus headless: the main menu and a unit menu screen (cleared
// screen, title strip, picture and name, items with the first highlighted),
// font file reads included.
#include <benchmark/benchmark.h>

#include "graphing.h"
#include "headless.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"

namespace {

void start() {
  use_headless_backend();
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  fill_function_table();
  compute_layout(screen_layout.menu_boxes, screen_layout.exercise_panels);
}

void BM_MainMenu(benchmark::State& state) {
  start();
  for (auto _ : state) {
    draw_main_menu(main_captions, function_table);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_MainMenu)->Unit(benchmark::kMicrosecond);

// The unit menu of the given unit, as its menu loop draws it before the
// first key.
template <std::size_t N>
void draw_unit_menu(int unit, const std::array<const char*, N>& items) {
  clear_unit_screen();
  unit_preview(main_captions, function_table[static_cast<std::size_t>(unit)], unit);
  draw_sub_menu(unit, unit_item_counts, items);
}

void BM_LinearUnitMenu(benchmark::State& state) {
  start();
  draw_main_menu(main_captions, function_table);
  for (auto _ : state) {
    draw_unit_menu(0, linear_items);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_LinearUnitMenu)->Unit(benchmark::kMicrosecond);

// The translation menu draws two pictures.
void BM_TranslationUnitMenu(benchmark::State& state) {
  start();
  draw_main_menu(main_captions, function_table);
  for (auto _ : state) {
    draw_unit_menu(6, translation_items);
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
}
BENCHMARK(BM_TranslationUnitMenu)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
