// A started headless program, and the graph viewport's place on the 640x480
// screen.
#pragma once

#include "graphing.h"
#include "layout.h"
#include "platform.h"
#include "screen.h"

inline constexpr int graph_left = 50, graph_top = 84, graph_right = 219, graph_bottom = 228;

// Nothing but colour 0 on the screen outside the rectangle (inclusive).
inline ::testing::AssertionResult blank_outside(int left, int top, int right, int bottom) {
  for (auto r : {only_colour(0, 0, screen_width - 1, top - 1, 0),
                 only_colour(0, bottom + 1, screen_width - 1, screen_height - 1, 0),
                 only_colour(0, top, left - 1, bottom, 0), only_colour(right + 1, top, screen_width - 1, bottom, 0)})
    if (!r) return r;
  return ::testing::AssertionSuccess();
}

class GraphTest : public HeadlessTest {};
