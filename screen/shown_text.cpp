/*
 * Remembers the last text drawn and its place, so that erase can draw it again in the background
 * colour. One pair of fields holds text cells for Hanzi and pixels otherwise.
 */
#include "shown_text.h"

#include <utility>

#include "colour_roles.h"
#include "hanzi.h"
#include "platform.h"

void ShownText::show_hanzi(int row, int col, std::string text, int colour) {
  hanzi_ = true;
  row_or_y_ = row;
  col_or_x_ = col;
  text_ = std::move(text);
  // Showing again without erase replaces the record; erase then covers only the newer text.
  shown_ = true;
  draw(colour);
}

void ShownText::show_text(int x, int y, std::string text, int colour) {
  hanzi_ = false;
  row_or_y_ = y;
  col_or_x_ = x;
  text_ = std::move(text);
  shown_ = true;
  draw(colour);
}

void ShownText::erase() {
  if (!shown_) return;
  draw(getbkcolor());
  shown_ = false;
}

void ShownText::draw(int colour) const {
  if (hanzi_) {
    draw_hanzi(row_or_y_, col_or_x_, colour, text_.c_str());
    return;
  }
  setcolor(colour);
  outtextxy(col_or_x_, row_or_y_, text_.c_str());
  setcolor(value_colour);
}
