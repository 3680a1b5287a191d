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

// The main loop: the main menu, drawn from scratch each time, and the chosen
// unit, until the pupil chooses the end box or presses Esc.
void main_loop() {
  while (true) {
    draw_main_menu();
    const int choice = main_menu_choice(main_highlight_colour);
    if (choice == end_box || choice == esc_choice) return;
    if (choice == free_graph_choice)
      free_graph({});
    else
      open_unit(choice);
  }
}

}  // namespace

void open_unit(int box) {
  const Unit& unit = units[static_cast<std::size_t>(box)];
  if (unit.items.empty()) {
    unit.activities.front()(unit.items);
  } else {
    run_unit_menu(unit);
  }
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
  if (!graphics_start()) return 1;
  seed_problems(time_seconds());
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
