/*
 * Remembers the text drawn last, with its place and its font, so that erase can draw the same
 * pixels again in the background colour. Showing another text does not remove the one before: call
 * erase first if it has to go.
 */
#include "shown_text.h"

#include <utility>

#include "colour_roles.h"
#include "hanzi.h"
#include "platform.h"

void ShownText::show_hanzi(int row, int col, std::string text, int colour) {
  show_hanzi_at(16 * col, 16 * row, std::move(text), colour);
}

void ShownText::show_hanzi_at(int x, int y, std::string text, int colour) {
  hanzi_ = true;
  x_ = x;
  y_ = y;
  text_ = std::move(text);
  shown_ = true;
  draw(colour);
}

void ShownText::show_text(int x, int y, std::string text, int colour) {
  hanzi_ = false;
  x_ = x;
  y_ = y;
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
    draw_hanzi_at(x_, y_, colour, text_.c_str());
    return;
  }
  setcolor(colour);
  outtextxy(x_, y_, text_.c_str());
  setcolor(value_colour);
}
