#include "program.h"

#include <cstdio>
#include <string>

#include "backend.h"
#include "graphing.h"
#include "platform.h"

namespace {

// The main loop: runs until the pupil ends the program.
void main_loop() {
  // FIXME: the main menu comes with the shell's menus; until then a blank
  // screen that Esc ends.
  setbkcolor(1);
  clearviewport();
  while (true) {
    last_key = bioskey(0);
    if (last_key == 0x011B) return;
    bell();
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
