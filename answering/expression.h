// The one reader of typed answers: the characters of an entry field read as
// an arithmetic expression in x, held as a small tree of nodes and evaluated
// in double precision. The judges of answer_reading.h build on it.
//
// What it reads, as a textbook writes it:
//   numbers      12  0.5  .5  5.   decimal only: no exponent notation, no
//                                  hexadecimal ("0x1" is 0 times x, then a
//                                  stray 1: malformed)
//   x            x or X
//   operators    + - * / ^ and parentheses
//   signs        -x  +2  2*-3  2^-1   a sign may start any factor
//   products     2x  2(x+1)  (x+1)(x-1)  x(3)  xx   a factor written before
//                x or "(" multiplies it
// Binding, tightest first:
//   ^            right to left; the exponent is one signed factor with its
//                own powers: 2^-1 is 2^(-1) = 0.5, 2^3^2 is 2^9, 2^3x is
//                (2^3)x = 8x
//   signs        -2^2 is -(2^2) = -4, as in a textbook; (-2)^2 is 4
//   * and /      left to right: 6/2*3 is 9
//   written-on products, looser than * and /: a coefficient written before
//                x or "(" belongs to it whole, so 2/3x is two thirds of x,
//                1/2(x+1) half of x+1, and x/2x is (x/2)x
//   + and -      left to right
// A number may not follow x, ")" or another number: x2, (x+1)2 and 1.2.3 are
// malformed (a textbook writes 2x, never x2). So are ":" and ";" (the field
// takes them), every other character, an empty text, a missing operand
// ("2x+", "*3", "2//3") and unbalanced brackets.
//
// Formulas (read_formula, the free graphing page) may also use, in small or
// capital letters:
//   sqrt(u)      the square root; no value below 0
//   abs(u)       the absolute value
//   ln(u)        the natural logarithm; lg(u) the one to base 10
//   log(a,u)     the logarithm of u to base a (a > 0, a != 1, u > 0)
//   sin(u) cos(u) tan(u)   in radians
//   e  pi        the two constants
//   a b c h k    the parameters, whose values are given when the formula
//                is evaluated (1 unless given)
// A function's argument is always in brackets; a function, constant or
// parameter written on after a factor multiplies it like x does: 2sqrt(x),
// xln(x), 2pi, 3e^x, a(x-h)^2+k. Any other letter is malformed
// (unknown_name tells which); the answers of the exercises are read with
// read, which takes no letter but x.
//
// A power of a negative base has a real value where the exponent is a
// fraction with an odd denominator, as the textbook's odd roots are defined
// on all of R: (-8)^(1/3) is -2, (-8)^(2/3) is 4, x^(1/3) has a value at
// every x; (-8)^(1/2) and (-8)^0.3 have none.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// y = k x + b.
struct LinearForm {
  double k, b;
};

// The parameters of a formula, in their order, and values for them.
inline constexpr std::array<char, 5> parameter_names = {'a', 'b', 'c', 'h', 'k'};
using ParameterValues = std::array<double, parameter_names.size()>;
inline constexpr ParameterValues unit_parameters = {1, 1, 1, 1, 1};

class Expression {
 public:
  // The reading of text, or nothing when it is malformed. Texts of up to
  // longest_text characters always fit the node pool; a longer one may not,
  // and then reads as malformed too. Brackets and exponents nest at most
  // deepest levels.
  static std::optional<Expression> read(std::string_view text);
  // The same with the functions, constants and parameters of a formula
  // (above).
  static std::optional<Expression> read_formula(std::string_view text);
  // Where read_formula finds no reading because of a name it does not know:
  // that name's letters as typed ("foo" in "2foo(x)", "sinh" in "sinh(x)",
  // "y" in "xy", "exp" in "exp(x)"). Empty when the text has another slip,
  // and for letters starting with a function's name and no bracket after
  // them (cosx, sqrtx: the bracket is missing).
  static std::string_view unknown_name(std::string_view text);

  static constexpr std::size_t longest_text = 40;
  static constexpr int deepest = 32;

  // The value at x; NaN or an infinity where the expression has no value
  // there (division by zero, a constant 0 to the power 0, a power without a
  // real value, overflow). A power 0 of anything with x in it is 1, as x^0
  // is in a polynomial, also where the base is 0.
  // Parameters take their values from p (1 each in the first form).
  double at(double x) const { return at(x, unit_parameters); }
  double at(double x, const ParameterValues& p) const;
  bool has_x() const;
  // The formula has the parameter parameter_names[index] in it.
  bool uses_parameter(std::size_t index) const;
  // k and b when the expression is written linear in x: sums, differences
  // and multiples of x and constants, divided only by constants, raised
  // only to a constant power 0 or 1 (x^0 is 1, (2x+1)^1 is 2x+1; a constant
  // may have any power). x^2, xx, 1/x, 2^x and x/x are not; nor is any
  // expression with a constant part that has no finite value (x+1/0).
  std::optional<LinearForm> linear() const;

  // The tree, for writers of the formula: children come before their
  // parent, the last node is the root.
  enum class Op : std::uint8_t {
    number,
    x,
    negate,
    add,
    subtract,
    multiply,
    divide,
    power,
    square_root,
    absolute,
    natural_log,
    common_log,
    log_base,  // left: the base, right: the argument
    sine,
    cosine,
    tangent,
    parameter,  // value: its index in parameter_names
    pi,         // the constants, kept apart from numbers for their writers
    e,
  };
  struct Node {
    Op op;
    std::uint8_t left, right;  // earlier nodes: children come before their parent
    double value;              // of a number
  };
  std::span<const Node> nodes() const { return {nodes_.data(), count_}; }
  // Op has one operand (a function or the sign).
  static constexpr bool unary(Op op) {
    return op == Op::negate || (op >= Op::square_root && op <= Op::tangent && op != Op::log_base);
  }
  // Op has no operand.
  static constexpr bool leaf(Op op) { return op == Op::number || op == Op::x || op >= Op::parameter; }

 private:
  static constexpr std::size_t capacity = 2 * longest_text;

  friend class ExpressionReader;
  std::array<Node, capacity> nodes_{};
  std::size_t count_ = 0;  // the last node is the root
};
