// A formula in textbook notation (formula_notation.h) drawn in the 8x8 font:
// raised cells (exponents) 5 pixels above the line, lowered ones (log bases)
// 4 below, the signs the font lacks as lines. The free graphing page's
// legend and the teaching rows' formulas are drawn with it.
#pragma once

#include "formula_notation.h"

inline constexpr int notation_raised_dy = -5, notation_lowered_dy = 4;

// The cells from pixel (x, y), the line's 8x8 top-left corner, in the
// colour; white afterwards.
void draw_notation(int x, int y, const Notation& notation, int colour);
