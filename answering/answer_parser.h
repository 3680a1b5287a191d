// Reading a typed answer: a line written kx+b in any of the usual ways, or a
// plain number (k = 0, b = the number), into two single-precision floats.
#pragma once

#include <string_view>

// The number at the start of text as atof reads it: leading white space, an
// optional sign, digits with an optional decimal point and an optional
// exponent, up to the first character that cannot continue it; 0 when there
// is no number. Nothing else (no hexadecimal, no "inf") is taken.
double read_number(std::string_view text);

// Splits text at its last "x" or "X" into the coefficient k and the constant
// b; both are always written. Readings:
//   2x+3, 2X+3, +2x+3, 3+2x -> 2, 3     x -> 1, 0     +x -> 1, 0
//   -x+3, 3-x -> -1, 3                   -x -> -1, 0   x-3 -> 1, -3
//   0.5x -> 0.5, 0    2x+3x -> 3, 2      1.5 -> 0, 1.5  "" -> 0, 0
// A piece that is not a number (brackets, "*", "/", "^" stop the reading of
// the piece they stand in) reads as far as it is one.
void parse_linear_answer(std::string_view text, float& k, float& b);
