// The screen divided into named rectangles, and the operations that frame,
// clear and title them.
#pragma once

#include <array>
#include <cstddef>

#include "colour_roles.h"
#include "platform.h"

// Left, top, right, bottom, all inclusive, in screen pixels.
struct Rect {
  int left, top, right, bottom;
};

// Whether screen pixel (x, y) lies in the rectangle.
constexpr bool contains(const Rect& r, int x, int y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// The eight main-menu boxes (0-3 top row, 4-7 bottom row), the whole
// screen (8) and the two halves below the title strip (9 left, 10 right).
using MenuBoxes = std::array<Rect, 11>;
// Top, graph, side and bottom panels of the exercise pages.
using ExercisePanels = std::array<Rect, 4>;

inline constexpr int whole_screen_box = 8;
inline constexpr int unit_left_half_box = 9;
inline constexpr int unit_right_half_box = 10;
inline constexpr int graph_panel = 1;

struct ScreenLayout {
  MenuBoxes menu_boxes;
  ExercisePanels exercise_panels;
};

// The division of the 640x480 screen: four boxes of a quarter of its width in
// each menu row, the halves of the unit menus, the panels of the exercises.
constexpr ScreenLayout make_layout(int maxx, int maxy) {
  ScreenLayout layout{};
  const int q = maxx / 4;
  for (int i = 0; i < 4; ++i) {
    layout.menu_boxes[static_cast<std::size_t>(i)] = {i * q + 1, 30, i * q + 1 + q, q + 50};
    layout.menu_boxes[static_cast<std::size_t>(i + 4)] = {i * q + 1, q + 50, i * q + 1 + q, 2 * q + 70};
  }
  const int half = static_cast<int>(0.5 * maxx);
  const int three_quarters = static_cast<int>(0.75 * maxx);
  layout.menu_boxes[whole_screen_box] = {0, 0, maxx, maxy};
  layout.menu_boxes[unit_left_half_box] = {0, 30, half, maxy};
  layout.menu_boxes[unit_right_half_box] = {half, 30, maxx, maxy};
  layout.exercise_panels = {
      {{160, 0, 480, 64}, {0, 64, three_quarters, 288}, {three_quarters, 64, maxx, 288}, {0, 288, maxx, maxy}}};
  return layout;
}

inline constexpr ScreenLayout screen_layout = make_layout(screen_width - 1, screen_height - 1);

// Makes rectangles[index], grown by margin on every side (shrunk when
// negative), the clipping viewport, sets the colour and a solid line of the
// thickness, and outlines the viewport along its edges unless colour is 0.
// The viewport, colour and line style stay set.
template <std::size_t N>
void frame_box(const std::array<Rect, N>& rectangles, int index, int margin, int colour, int thickness);
void frame_rect(const Rect& r, int margin, int colour, int thickness);

template <std::size_t N>
void frame_box(const std::array<Rect, N>& rectangles, int index, int margin, int colour, int thickness) {
  frame_rect(rectangles[static_cast<std::size_t>(index)], margin, colour, thickness);
}

// The whole screen as the viewport, clipping on.
void full_screen_viewport();
// Clears the screen rectangle to the background colour, cut at the screen's
// edges (nothing when none of it is on screen), and leaves the whole screen
// as the viewport.
void clear_rect(int left, int top, int right, int bottom);

// Writes the GB2312 title into the cleared strip at the top of the screen,
// from cell (0, 17) in yellow; the strip (1, 1)-(maxx - 1, 29) stays the
// viewport.
void title_bar(const char* text);
