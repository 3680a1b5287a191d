// A text on the page that keeps what it drew: its place, its text and its
// colour, so that erasing it (drawing it again in the background colour)
// repeats nothing at the caller. The counters, the marks and the reveals of
// the answers are such texts.
#pragma once

#include <string>

class ShownText {
 public:
  // A GB2312 text from text cell (row, col) in the Hanzi font.
  void show_hanzi(int row, int col, std::string text, int colour);
  // The same from pixel (x, y).
  void show_hanzi_at(int x, int y, std::string text, int colour);
  // An 8x8 text with its top-left corner at pixel (x, y); the drawing colour
  // is white afterwards.
  void show_text(int x, int y, std::string text, int colour);
  // Draws what was shown in the current background colour; afterwards
  // nothing is shown. Erasing what is not shown does nothing.
  void erase();
  bool shown() const { return shown_; }

 private:
  void draw(int colour) const;

  bool shown_ = false;
  bool hanzi_ = false;
  int x_ = 0, y_ = 0;
  std::string text_;
};
