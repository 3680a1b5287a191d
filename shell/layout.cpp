/*
 * Derives the rectangle tables from the screen's size and frames, clears and titles areas through
 * viewports. The graphics must have started before compute_layout runs, since it asks them for the
 * size; until it fills screen_layout, every rectangle there is zero.
 */
#include "layout.h"

#include <algorithm>

#include "hanzi.h"
#include "platform.h"

ScreenLayout screen_layout{};

void compute_layout(MenuBoxes& menu_boxes, ExercisePanels& exercise_panels) {
  const int maxx = getmaxx(), maxy = getmaxy();
  const int q = maxx / 4;
  for (int i = 0; i < 4; ++i) {
    menu_boxes[static_cast<std::size_t>(i)] = {i * q + 1, 30, i * q + 1 + q, q + 50};
    menu_boxes[static_cast<std::size_t>(i + 4)] = {i * q + 1, q + 50, i * q + 1 + q, 2 * q + 70};
  }
  const int half = static_cast<int>(0.5 * maxx);
  const int three_quarters = static_cast<int>(0.75 * maxx);
  menu_boxes[whole_screen_box] = {0, 0, maxx, maxy};
  menu_boxes[unit_left_half_box] = {0, 30, half, maxy};
  menu_boxes[unit_right_half_box] = {half, 30, maxx, maxy};
  exercise_panels = {{{160, 0, 480, 64}, {0, 64, three_quarters, 288}, {three_quarters, 64, maxx, 288},
                      {0, 288, maxx, maxy}}};
}

void frame_rect(const Rect& r, int margin, int colour, int thickness) {
  setviewport(r.left - margin, r.top - margin, r.right + margin, r.bottom + margin, 1);
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, thickness);
  if (colour != 0) rectangle(0, 0, r.right - r.left + 2 * margin, r.bottom - r.top + 2 * margin);
}

void full_screen_viewport() { setviewport(0, 0, getmaxx(), getmaxy(), 1); }

void clear_rect(int left, int top, int right, int bottom) {
  // A rectangle wholly off screen ends up reversed: left 700 stays while right is cut to 639, and
  // nothing is cleared.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, getmaxx());
  bottom = std::min(bottom, getmaxy());
  if (left <= right && top <= bottom) {
    setviewport(left, top, right, bottom, 1);
    clearviewport();
  }
  full_screen_viewport();
}

void title_bar(const char* text) {
  setcolor(getmaxcolor());
  setviewport(1, 1, getmaxx() - 1, 29, 1);
  clearviewport();
  draw_hanzi(0, 17, 14, text);
}
