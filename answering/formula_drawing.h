// A formula in textbook notation (formula_notation.h) drawn in the 8x8 font:
// raised cells (exponents) 5 pixels above the line, lowered ones (log bases)
// 4 below, the signs the font lacks as lines. The free graphing page's
// legend and the teaching rows' formulas are drawn with it.
#pragma once

#include <string>
#include <string_view>

#include "formula_notation.h"

inline constexpr int notation_raised_dy = -5, notation_lowered_dy = 4;

// The cells from pixel (x, y), the line's 8x8 top-left corner, in the
// colour; white afterwards.
void draw_notation(int x, int y, const Notation& notation, int colour);

// An ASCII text with its formulas written as a textbook writes them: "^"
// raises the exponent after it ("x^2", "a^x", "b^-1", "2^(x-3)" without its
// brackets), "_" lowers the base or index after it ("log_4 x", the blank
// after it dropped, "log_0.5 x", "y_0"); notation_element is ∈. The rest
// stands on the line.
Notation written_notation(std::string_view text);
// The token of written_notation after "^" (an exponent) or "_" (a base)
// from i, which it passes.
std::string written_token(std::string_view text, std::size_t& i, bool exponent);

// A formula on the page that erases itself without repeating it (as
// ShownText does for texts).
class ShownFormula {
 public:
  void show(int x, int y, Notation notation, int colour);
  void erase();
  bool shown() const { return shown_; }

 private:
  bool shown_ = false;
  int x_ = 0, y_ = 0;
  Notation notation_;
};
