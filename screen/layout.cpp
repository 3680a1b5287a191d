/*
 * Framing, clearing and titling set a clipping viewport and then draw relative to its top-left
 * corner, so the viewport a function leaves behind decides where the next drawing lands.
 */
#include "layout.h"

#include <algorithm>

#include "hanzi.h"
#include "platform.h"
#include "screen_texts.h"

void frame_rect(const Rect& r, int margin, int colour, int thickness) {
  setviewport(r.left - margin, r.top - margin, r.right + margin, r.bottom + margin, 1);
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, thickness);
  if (colour != BLACK) rectangle(0, 0, r.right - r.left + 2 * margin, r.bottom - r.top + 2 * margin);
  // The menus' highlight: a screen reader is told the item inside it.
  if (colour == highlight_colour && thickness == THICK_WIDTH)
    note_highlight(r.left - margin, r.top - margin, r.right + margin, r.bottom + margin, colour);
}

void full_screen_viewport() { setviewport(0, 0, getmaxx(), getmaxy(), 1); }

void clear_rect(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, getmaxx());
  bottom = std::min(bottom, getmaxy());
  // After the clamping, left above right means nothing is on screen: a left of 700 stays 700 while
  // right is cut to 639, and the clearing is skipped.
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
  draw_hanzi(0, 17, text_colour, text);
}
