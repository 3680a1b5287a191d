// Pieces shared by the pages of the power, exponential and logarithm units.
#include <cstdio>

#include "hanzi.h"
#include "platform.h"
#include "shared_activities.h"

void draw_screen_frame() { frame_box(screen_layout.menu_boxes, whole_screen_box, 0, white, THICK_WIDTH); }

// The viewport is widened first because clearviewport clears only the active one; a graph viewport
// left set would keep the rest of the old page.
void compose_page(int frame_type) {
  full_screen_viewport();
  setbkcolor(page_background);
  clearviewport();
  draw_screen_frame();
  draw_axes(frame_type);
}

void draw_texts(std::span<const Text8> texts, int colour) {
  setcolor(colour);
  for (const Text8& t : texts) outtextxy(t.x, t.y, t.text);
  setcolor(white);
}

void draw_hanzi_texts(std::span<const HanziText> texts, int colour) {
  for (const HanziText& t : texts) draw_hanzi(t.row, t.col, colour, t.text);
}

// The curve is clipped to the graph panel; the full screen is restored so that later texts use
// screen coordinates.
void plot_unit_curve(const ExercisePanels& panels, int curve, double p1) {
  set_graph_viewport(panels);
  setcolor(white);
  plot_curve(function_table[static_cast<std::size_t>(curve)], curve, p1, 0, 0, 0, 0);
  full_screen_viewport();
}

int read_key() {
  last_key = bioskey(0);
  return last_key;
}

// The low byte of a bioskey code is the character. lower must be a lowercase letter: 'd' (100)
// also matches 68, 'D'.
bool is_letter_key(int key, char lower) {
  const int c = key & 0xFF;
  return c == lower || c == lower - 'a' + 'A';
}

// Twelve bytes hold the longest int, "-2147483648", and its terminator. The text is kept for
// erase, which must run before another value is shown, or the digits overlap.
void ShownNumber::show(int value) {
  char text[12];
  std::snprintf(text, sizeof text, "%i", value);
  text_ = text;
  setcolor(white);
  outtextxy(x_, y_, text_.c_str());
}

void ShownNumber::erase(int background) {
  setcolor(background);
  outtextxy(x_, y_, text_.c_str());
  setcolor(white);
}
