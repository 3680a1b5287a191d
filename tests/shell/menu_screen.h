// A headless program state with the graphics started and the screen
// cleared to blue, as the main loop has them, for the tests of
// the menus.
#pragma once

#include "graphing.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"
#include "screen.h"

class MenuTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    setbkcolor(1);
    clearviewport();
  }
};

// The pixels of colour inside the screen rectangle and outside it.
struct ColourSplit {
  int inside, outside;
};
inline ColourSplit colour_split(const Rect& r, int colour) {
  const int inside = count_colour(r.left, r.top, r.right, r.bottom, colour);
  return {inside, count_colour(0, 0, screen_width - 1, screen_height - 1, colour) - inside};
}
