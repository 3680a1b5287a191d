// Numbers and equations written as a textbook writes them, for every page,
// revealed answer, problem text and summary: whole numbers without a point,
// decimals without trailing zeros, values without a finite decimal form as
// fractions; equations in their simplest form. Internal to units/.
//
//   number_text(Exact(5, 2))          "2.5"      number_text(Exact(-1, 6))  "-1/6"
//   decimal_text(-2.0f)               "-2"       decimal_text(0.22f)        "0.22"
//   line_text(3, -2)                  "3x-2"     line_text(-1, 1)           "-x+1"
//   line_text(2, 0)                   "2x"       line_text(0, 3)            "3"
//   vertex_form_text(-1.5, 4, 0)      "-1.5(x+4)^2"
//   general_form_text(0.5, -1, 0)     "0.5x^2-x"
//   point_text(4/3, 0.5)              "(4/3,0.5)"
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exact_value.h"

// "3", "-2.5", "0.125", "4/3", "-1/6"; zero is "0", never "-0".
std::string number_text(Exact v);
// A number a problem shows (a drawn decimal, held in single precision) as
// the decimal it stands for: Exact::of, then number_text.
std::string decimal_text(double shown);

// One term of a sum: its coefficient and what it multiplies ("x", "x^2",
// "(x+4)^2"; empty for the constant).
struct SumTerm {
  Exact coefficient;
  std::string_view factor;
};
// The terms in order: a zero term left out, a coefficient 1 or -1 before a
// factor written as its sign alone, no "+" before the first term or a
// negative one; "0" when every term is zero.
std::string sum_text(std::span<const SumTerm> terms);

// A number in brackets when negative, as a factor, divisor or subtrahend of
// a worked step: "2", "(-2.5)".
std::string bracketed(Exact v);

// kx+b.
std::string line_text(Exact k, Exact b);
// a(x+m)^2+k; x^2 itself when m is 0.
std::string vertex_form_text(Exact a, Exact m, Exact k);
// ax^2+bx+c.
std::string general_form_text(Exact a, Exact b, Exact c);
// (x,y).
std::string point_text(Exact x, Exact y);

// An equation as the page draws it: every "^2" of the text becomes a blank
// cell, and the "2" is drawn raised over that cell.
struct RaisedText {
  std::string line;
  std::vector<int> raised_cells;  // the blank cells, counted from 0
};
RaisedText with_raised_squares(std::string_view text);

// A value the program computed rather than drew (a root, a curve's y at a
// typed x): number_text of the fraction with a denominator up to 100 it
// lies on, to a billionth (of its size, below 1), and otherwise to 4 significant
// figures: 1/3 for 0.33333333333, -2 for -1.9999999999998, 1.414 for
// sqrt(2).
std::string computed_number_text(double v);
