// The program state the headless benchmarks start from: a fresh headless
// back end, the graphics started, the function table and the layout set as
// at start-up.
#pragma once

#include "graphing.h"
#include "headless.h"
#include "layout.h"
#include "platform.h"

inline void start_headless_program() {
  use_headless_backend();
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  fill_function_table();
  compute_layout(screen_layout.menu_boxes, screen_layout.exercise_panels);
}
