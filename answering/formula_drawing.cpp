// The drawer of formulas in textbook notation.
#include "formula_drawing.h"

#include "colour_roles.h"
#include "platform.h"

namespace {

constexpr int glyph = 8;

// The signs the 8x8 font lacks, in the cell at (x, y), as lines.
void draw_sign(char c, int x, int y) {
  switch (c) {
    case notation_pi:
      line(x + 1, y + 1, x + 6, y + 1);
      line(x + 2, y + 1, x + 2, y + 7);
      line(x + 5, y + 1, x + 5, y + 6);
      putpixel(x + 6, y + 7, getcolor());
      break;
    case notation_root:  // the hook; its bar starts at the top right
      line(x, y + 4, x + 2, y + 7);
      line(x + 2, y + 7, x + 6, y - 2);
      line(x + 6, y - 2, x + 7, y - 2);
      break;
    case notation_dot:
      line(x + 3, y + 3, x + 4, y + 3);
      line(x + 3, y + 4, x + 4, y + 4);
      break;
    default: {
      const char text[2] = {c, 0};
      outtextxy(x, y, text);
    }
  }
}

int level_dy(NotationLevel level) {
  return level == NotationLevel::raised    ? notation_raised_dy
         : level == NotationLevel::lowered ? notation_lowered_dy
                                           : 0;
}

}  // namespace

void draw_notation(int x0, int y0, const Notation& notation, int colour) {
  setcolor(colour);
  for (std::size_t i = 0; i < notation.cells.size(); ++i) {
    const NotationCell& c = notation.cells[i];
    draw_sign(c.c, x0 + glyph * static_cast<int>(i), y0 + level_dy(c.level));
  }
  for (const NotationBar& bar : notation.bars) {
    const int y = y0 + level_dy(bar.level) - 2;
    line(x0 + glyph * bar.first, y, x0 + glyph * (bar.last + 1) - 1, y);
  }
  setcolor(value_colour);
}
