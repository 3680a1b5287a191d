// The program state the headless benchmarks start from: a fresh headless
// back end and the graphics started as at start-up.
#pragma once

#include "graphing.h"
#include "headless.h"
#include "platform.h"

inline void start_headless_program() {
  use_headless_backend();
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
}
