// The screen divided once, at start, into named rectangles, and the two
// operations that work on them.
#pragma once

#include <array>
#include <cstddef>

// Left, top, right, bottom, all inclusive, in screen pixels.
struct Rect {
  int left, top, right, bottom;
};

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

// Set once by compute_layout after the graphics start.
extern ScreenLayout screen_layout;

// Fills both tables from getmaxx() and getmaxy().
void compute_layout(MenuBoxes& menu_boxes, ExercisePanels& exercise_panels);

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
