#include "program.h"

#include <cstdio>
#include <string>

#include "backend.h"
#include "graphing.h"
#include "menus.h"
#include "platform.h"
#include "units.h"

namespace {

// The main menu's highlight: red.
constexpr int main_highlight_colour = 4;
constexpr int inverse_box = 5;

// The menus of the units behind main-menu boxes 0-6; box 5, the
// inverse-function unit, has none.
constexpr const UnitMenu* unit_menus[] = {
    &linear_menu, &quadratic_menu, &power_menu, &exponential_menu, &logarithm_menu, nullptr, &translation_menu,
};

// The main loop: the main menu, drawn from scratch each time, and the chosen
// unit, until the pupil chooses the end box or presses Esc.
void main_loop() {
  while (true) {
    draw_main_menu(main_captions, function_table);
    const int choice = main_menu_choice(main_highlight_colour);
    if (choice == end_box || choice == esc_choice) return;
    open_unit(choice);
  }
}

}  // namespace

void open_unit(int box) {
  if (box == inverse_box) {
    inverse_unit();
    return;
  }
  const UnitMenu& menu = *unit_menus[box];
  run_unit_menu(main_captions, function_table, box, menu.items, menu.activities);
}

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
