// A formula as a textbook writes it, for the free graphing page's legend:
// exponents raised, log bases lowered, √ with its bar, |u| for abs(u), π for
// pi, no "*" where a product is written on and no "+(-u)". Laid out in the
// cells of the 8x8 font; the page draws raised and lowered cells a few
// pixels off the line, and the signs the font lacks as lines.
//
//   typed          written            typed         written
//   x^2-2x-3       x²-2x-3            log(2,x)      log₂x
//   sqrt(x+1)      √x+1 (bar over)    abs(x-1)      |x-1|
//   e^x            eˣ                 2^(x+1)       2^(x+1) raised
//   a(x-h)^2+k     a(x-h)²+k          x+-3          x-3
//   2*3x           2·3x               sin(2x)       sin(2x)
//   ln(x)          lnx                2pi           2π
#pragma once

#include <string>
#include <vector>

#include "expression.h"

enum class NotationLevel { line, raised, lowered };

// The signs of a cell the 8x8 font has no glyph for.
inline constexpr char notation_pi = '\x01';
inline constexpr char notation_root = '\x02';     // the radical's hook, its bar drawn over the radicand
inline constexpr char notation_dot = '\x03';      // a product of two numbers
inline constexpr char notation_element = '\x04';  // ∈, of a domain: x∈R

struct NotationCell {
  char c;  // an ASCII character or one of the signs above
  NotationLevel level;
};

// The radical's bar over the cells first..last.
struct NotationBar {
  int first, last;
  NotationLevel level;
};

struct Notation {
  std::vector<NotationCell> cells;
  std::vector<NotationBar> bars;
};

Notation formula_notation(const Expression& formula);

// The notation as one line of text, for tests and messages: raised runs as
// ^{...}, lowered runs as _{...}, a radical as √{...}, π and · as
// themselves (UTF-8): "x^{2}-2x-3", "log_{2}x", "√{x+1}".
std::string notation_text(const Notation& notation);
