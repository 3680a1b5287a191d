#include "program.h"

#include <cstdio>
#include <string>

#include "backend.h"
#include "graphing.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"
#include "units.h"

namespace {

// The main menu's highlight: red.
constexpr int main_highlight_colour = 4;
constexpr int inverse_box = 5;

// The units behind main-menu boxes 0-6; box 5, the inverse-function unit,
// is called without arguments.
constexpr Unit units[] = {
    linear_unit, quadratic_unit, power_unit, exponential_unit, logarithm_unit, nullptr, translation_unit,
};

void run_unit(int box) {
  if (box == inverse_box) inverse_unit();
  else units[box](main_captions, function_table, box);
}

// The main loop: the main menu, drawn from scratch each time, and the chosen
// unit, until the pupil chooses the end box or presses Esc.
void main_loop() {
  while (true) {
    draw_main_menu(main_captions, function_table);
    const int choice = main_menu_choice(main_highlight_colour);
    if (choice == end_box || choice == esc_choice) return;
    run_unit(choice);
  }
}

}  // namespace

bool graphics_start() {
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  const int code = graphresult();
  if (code == grOk) return true;
  console_write(std::string(" Graphics System Error: ") + grapherrormsg(code) + "\n");
  return false;
}

int run_program() {
  fill_function_table();
  if (!graphics_start()) return 1;
  compute_layout(screen_layout.menu_boxes, screen_layout.exercise_panels);
  try {
    main_loop();
  } catch (const InputEnded& ended) {
    textmode(-1);
    if (ended.reason == InputEnded::Reason::out_of_keys) throw;
    return 0;
  }
  textmode(-1);
  return 0;
}
