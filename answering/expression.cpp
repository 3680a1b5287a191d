// The expression reader: recursive descent over the characters into the
// node pool, and the evaluations of the tree.
#include "expression.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "decimal_reading.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The functions a formula may use: each name followed by its bracket.
struct FunctionName {
  std::string_view text;
  Expression::Op op;
};
constexpr FunctionName function_names[] = {
    {"sqrt", Expression::Op::square_root}, {"abs", Expression::Op::absolute},  {"log", Expression::Op::log_base},
    {"ln", Expression::Op::natural_log},   {"lg", Expression::Op::common_log}, {"sin", Expression::Op::sine},
    {"cos", Expression::Op::cosine},       {"tan", Expression::Op::tangent},
};

bool same_letters(std::string_view text, std::string_view name) {
  if (text.size() < name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if ((text[i] | 0x20) != name[i]) return false;
  return true;
}
// The letters of text from its start.
std::string_view letter_run(std::string_view text) {
  const auto end = std::find_if(text.begin(), text.end(), [](char c) { return !is_letter(c); });
  return text.substr(0, static_cast<std::size_t>(end - text.begin()));
}
bool is_x(char c) { return c == 'x' || c == 'X'; }
// A factor written on after another multiplies it.
bool starts_written_on_factor(char c) { return is_x(c) || c == '('; }

}  // namespace

// One reading: the text, the place reached and the pool being filled. Every
// step returns the index of the node it built, or nothing when the text is
// malformed there; nothing is then built further.
class ExpressionReader {
 public:
  ExpressionReader(std::string_view text, Expression& out, bool formula) : text_(text), out_(out), formula_(formula) {}

  // The whole text must be read: what the descent leaves unread is what
  // cannot follow there ("x2", "1.2.3", "2x+3)", ":").
  bool read() { return sum(0) && at_ == text_.size(); }

 private:
  using Op = Expression::Op;
  using Index = std::optional<std::uint8_t>;

  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  Index add(Op op, std::uint8_t left = 0, std::uint8_t right = 0, double value = 0) {
    if (out_.count_ == Expression::capacity) return std::nullopt;
    out_.nodes_[out_.count_] = {op, left, right, value};
    return static_cast<std::uint8_t>(out_.count_++);
  }

  // operand (joint operand)*, left to right. The joint gives the operator
  // the next character makes, taking it from the text when it is one.
  using Step = Index (ExpressionReader::*)(int);
  using Joint = std::optional<Op> (ExpressionReader::*)();
  Index chain(int depth, Step operand, Joint joint) {
    Index left = (this->*operand)(depth);
    while (left) {
      const std::optional<Op> op = (this->*joint)();
      if (!op) break;
      const Index right = (this->*operand)(depth);
      if (!right) return std::nullopt;
      left = add(*op, *left, *right);
    }
    return left;
  }

  std::optional<Op> take(char a, Op a_op, char b, Op b_op) {
    const char c = peek();
    if (c != a && c != b) return std::nullopt;
    ++at_;
    return c == a ? a_op : b_op;
  }
  std::optional<Op> sign_joint() { return take('+', Op::add, '-', Op::subtract); }
  std::optional<Op> times_joint() { return take('*', Op::multiply, '/', Op::divide); }
  std::optional<Op> written_on_joint() {
    const bool written_on = starts_written_on_factor(peek()) || (formula_ && is_letter(peek()));
    return written_on ? std::optional<Op>(Op::multiply) : std::nullopt;
  }

  // sum := term (("+" | "-") term)*
  Index sum(int depth) {
    if (depth > Expression::deepest) return std::nullopt;
    return chain(depth, &ExpressionReader::term, &ExpressionReader::sign_joint);
  }
  // term := product (product starting with x or "(")*
  Index term(int depth) { return chain(depth, &ExpressionReader::product, &ExpressionReader::written_on_joint); }
  // product := factor (("*" | "/") factor)*
  Index product(int depth) { return chain(depth, &ExpressionReader::factor, &ExpressionReader::times_joint); }

  // factor := ("+" | "-")* power; the signs are counted, not nested.
  Index factor(int depth) {
    bool negative = false;
    for (; peek() == '+' || peek() == '-'; ++at_) negative ^= peek() == '-';
    const Index operand = power(depth);
    if (!operand || !negative) return operand;
    return add(Op::negate, *operand);
  }

  // power := primary ("^" factor)?; the factor takes further powers, so
  // 2^3^2 is 2^(3^2).
  Index power(int depth) {
    const Index base = primary(depth);
    if (!base || peek() != '^') return base;
    ++at_;
    if (depth + 1 > Expression::deepest) return std::nullopt;
    const Index exponent = factor(depth + 1);
    if (!exponent) return std::nullopt;
    return add(Op::power, *base, *exponent);
  }

  // primary := number | x | "(" sum ")", and in a formula a name (below).
  Index primary(int depth) {
    const char c = peek();
    if (formula_ && is_letter(c)) return named(depth);
    if (is_x(c)) {
      ++at_;
      return add(Op::x);
    }
    if (c == '(') {
      ++at_;
      const Index inside = sum(depth + 1);
      if (!inside || peek() != ')') return std::nullopt;
      ++at_;
      return inside;
    }
    return number();
  }

  // name := x | e | pi | parameter | function "(" sum ")" |
  //         "log(" sum "," sum ")"
  // A function's name must end its run of letters and have its bracket
  // after it, so that "ab(x)" is a times b times x and "sinh(" no sine.
  Index named(int depth) {
    const std::string_view rest = text_.substr(at_);
    const std::string_view run = letter_run(rest);
    for (const FunctionName& f : function_names) {
      if (run.size() != f.text.size() || !same_letters(run, f.text) || rest.substr(run.size(), 1) != "(") continue;
      at_ += run.size();
      if (f.op == Op::log_base) {
        const Index base = argument(depth, ',');
        const Index of = base ? argument(depth, ')') : std::nullopt;
        return of ? add(Op::log_base, *base, *of) : std::nullopt;
      }
      const Index of = argument(depth, ')');
      return of ? add(f.op, *of) : std::nullopt;
    }
    if (same_letters(rest, "pi")) {
      at_ += 2;
      return add(Op::pi);
    }
    const char c = static_cast<char>(rest[0] | 0x20);
    ++at_;
    if (c == 'x') return add(Op::x);
    if (c == 'e') return add(Op::e);
    const auto parameter = std::find(parameter_names.begin(), parameter_names.end(), c);
    if (parameter != parameter_names.end())
      return add(Op::parameter, 0, 0, static_cast<double>(parameter - parameter_names.begin()));
    --at_;
    unknown_at_ = at_;
    return std::nullopt;
  }

  // A function's argument: "(" (or "," after the first) sum, then the closing
  // character.
  Index argument(int depth, char closing) {
    const char opening = closing == ')' && peek() == ',' ? ',' : '(';
    if (peek() != opening) return std::nullopt;
    ++at_;
    const Index inside = sum(depth + 1);
    if (!inside || peek() != closing) return std::nullopt;
    if (closing == ')') ++at_;
    return inside;
  }

  // Digits with at most one point and at least one digit: 12, 0.5, .5, 5.
  Index number() {
    const std::size_t start = at_;
    std::size_t end = start;
    while (end < text_.size() && is_digit(text_[end])) ++end;
    std::size_t digits = end - start;
    if (end < text_.size() && text_[end] == '.') {
      const std::size_t fraction = ++end;
      while (end < text_.size() && is_digit(text_[end])) ++end;
      digits += end - fraction;
    }
    if (digits == 0) return std::nullopt;
    const std::optional<double> value = decimal_value(text_.substr(start, end - start));
    if (!value || !std::isfinite(*value)) return std::nullopt;  // beyond double range
    at_ = end;
    return add(Op::number, 0, 0, *value);
  }

  std::string_view text_;
  Expression& out_;
  bool formula_;
  std::size_t at_ = 0;

 public:
  // Where a letter that is no name stopped the reading.
  std::optional<std::size_t> unknown_at_;
};

namespace {

std::optional<Expression> read_text(std::string_view text, bool formula) {
  std::optional<Expression> expression{std::in_place};
  if (!ExpressionReader(text, *expression, formula).read()) return std::nullopt;
  return expression;
}

}  // namespace

std::optional<Expression> Expression::read(std::string_view text) { return read_text(text, false); }
std::optional<Expression> Expression::read_formula(std::string_view text) { return read_text(text, true); }

std::string_view Expression::unknown_name(std::string_view text) {
  Expression pool;
  ExpressionReader reader(text, pool, true);
  if (reader.read() || !reader.unknown_at_) return {};
  // The letters from the unknown one on; all of their run where a bracket
  // follows it, as a function's name ("exp(" is no e times x times p).
  std::size_t start = *reader.unknown_at_;
  const std::size_t end = start + letter_run(text.substr(start)).size();
  if (text.substr(end, 1) == "(")
    while (start > 0 && is_letter(text[start - 1])) --start;
  const std::string_view run = text.substr(start, end - start);
  if (text.substr(end, 1) != "(")
    for (const FunctionName& f : function_names)
      if (same_letters(run, f.text)) return {};
  return run;
}

namespace {

// Odd denominators tried for an exponent that is a fraction: up to 99, as
// far as a typed fraction like 1/3 or 5/7 goes.
constexpr int largest_odd_denominator = 99;
constexpr double fraction_agreement = 1e-12;

// b^r for b < 0: a real value where r is p/q with q odd, the sign of b^p.
double negative_base_power(double b, double r) {
  for (int q = 3; q <= largest_odd_denominator; q += 2) {
    const double p = std::round(r * q);
    if (std::fabs(r * q - p) > fraction_agreement * q) continue;
    const double size = std::pow(-b, r);
    return std::fmod(p, 2) == 0 ? size : -size;
  }
  return NAN;
}

double power_value(double b, double r) {
  if (b < 0 && std::isfinite(r) && r != std::trunc(r)) return negative_base_power(b, r);
  return std::pow(b, r);
}

}  // namespace

double Expression::at(double x, const ParameterValues& p) const {
  std::array<double, capacity> v;
  std::array<bool, capacity> varies;  // the node's subtree holds x
  for (std::size_t i = 0; i < count_; ++i) {
    const Node& n = nodes_[i];
    if (leaf(n.op)) {
      varies[i] = n.op == Op::x;
      switch (n.op) {
        case Op::x:
          v[i] = x;
          break;
        case Op::parameter:
          v[i] = p[static_cast<std::size_t>(n.value)];
          break;
        case Op::pi:
          v[i] = std::numbers::pi;
          break;
        case Op::e:
          v[i] = std::numbers::e;
          break;
        default:
          v[i] = n.value;
          break;
      }
      continue;
    }
    varies[i] = varies[n.left] || (!unary(n.op) && varies[n.right]);
    const double l = v[n.left], r = v[n.right];
    switch (n.op) {
      case Op::negate:
        v[i] = -l;
        break;
      case Op::add:
        v[i] = l + r;
        break;
      case Op::subtract:
        v[i] = l - r;
        break;
      case Op::multiply:
        v[i] = l * r;
        break;
      case Op::divide:
        v[i] = r == 0 ? NAN : l / r;
        break;
      case Op::power:
        // x^0 is 1 everywhere, as in a polynomial; only a constant 0 to the
        // power 0 has no value.
        v[i] = l == 0 && r == 0 && !varies[n.left] ? NAN : power_value(l, r);
        break;
      case Op::square_root:
        v[i] = l < 0 ? NAN : std::sqrt(l);
        break;
      case Op::absolute:
        v[i] = std::fabs(l);
        break;
      case Op::natural_log:
        v[i] = l > 0 ? std::log(l) : NAN;
        break;
      case Op::common_log:
        v[i] = l > 0 ? std::log10(l) : NAN;
        break;
      case Op::log_base:
        v[i] = l > 0 && l != 1 && r > 0 ? std::log(r) / std::log(l) : NAN;
        break;
      case Op::sine:
        v[i] = std::sin(l);
        break;
      case Op::cosine:
        v[i] = std::cos(l);
        break;
      case Op::tangent:
        v[i] = std::tan(l);
        break;
      default:
        break;
    }
  }
  return count_ ? v[count_ - 1] : NAN;
}

bool Expression::has_x() const {
  for (std::size_t i = 0; i < count_; ++i)
    if (nodes_[i].op == Op::x) return true;
  return false;
}

bool Expression::uses_parameter(std::size_t index) const {
  for (std::size_t i = 0; i < count_; ++i)
    if (nodes_[i].op == Op::parameter && static_cast<std::size_t>(nodes_[i].value) == index) return true;
  return false;
}

namespace {

// A linear piece k x + b, or a piece that is not linear.
struct Piece {
  double k = 0, b = 0;
  bool linear = true;
};

constexpr Piece not_linear{0, 0, false};
bool finite(const Piece& p) { return std::isfinite(p.k) && std::isfinite(p.b); }

// The points where a linear reading is checked against the tree, and how
// closely they must agree: a text whose rounding loses the line (x+1e17-1e17)
// is no reading of one.
constexpr double check_points[] = {0, 1, -2.5, 3.7};
constexpr double agreement = 1e-9;

}  // namespace

std::optional<LinearForm> Expression::linear() const {
  if (count_ == 0) return std::nullopt;
  std::array<Piece, capacity> p;
  for (std::size_t i = 0; i < count_; ++i) {
    const Node& n = nodes_[i];
    const Piece& l = p[n.left];
    const Piece& r = p[n.right];
    const bool both = l.linear && r.linear;
    Piece& out = p[i];
    switch (n.op) {
      case Op::number:
        out = {0, n.value};
        break;
      case Op::pi:
        out = {0, std::numbers::pi};
        break;
      case Op::e:
        out = {0, std::numbers::e};
        break;
      case Op::x:
        out = {1, 0};
        break;
      case Op::negate:
        out = l.linear ? Piece{-l.k, -l.b} : not_linear;
        break;
      case Op::add:
        out = both ? Piece{l.k + r.k, l.b + r.b} : not_linear;
        break;
      case Op::subtract:
        out = both ? Piece{l.k - r.k, l.b - r.b} : not_linear;
        break;
      case Op::multiply:
        if (!both || (l.k != 0 && r.k != 0))
          out = not_linear;
        else if (l.k == 0)
          out = {l.b * r.k, l.b * r.b};
        else
          out = {r.b * l.k, r.b * l.b};
        break;
      case Op::divide:
        if (both && r.k == 0 && r.b == 0) return std::nullopt;  // division by zero
        out = both && r.k == 0 ? Piece{l.k / r.b, l.b / r.b} : not_linear;
        break;
      case Op::power:
        if (!both || r.k != 0) {
          out = not_linear;  // 2^x, x^x, (x^2)^1
        } else if (l.k == 0) {
          if (l.b == 0 && r.b == 0) return std::nullopt;  // 0^0
          out = {0, power_value(l.b, r.b)};
        } else if (r.b == 0) {
          out = {0, 1};  // x^0, (2x+1)^0
        } else {
          out = r.b == 1 ? l : not_linear;  // x^1 is x; x^2 and x^0.5 are curves
        }
        break;
      default:
        out = not_linear;  // the functions of a formula
        break;
    }
    // A constant part without a finite value makes the whole text void.
    if (out.linear && !finite(out)) return std::nullopt;
  }
  const Piece& root = p[count_ - 1];
  if (!root.linear) return std::nullopt;
  for (double x : check_points) {
    const double line = root.k * x + root.b;
    const double value = at(x);
    if (!std::isfinite(line) || !std::isfinite(value)) return std::nullopt;
    if (std::fabs(value - line) > agreement * (1 + std::fabs(root.k * x) + std::fabs(root.b))) return std::nullopt;
  }
  return LinearForm{root.k, root.b};
}
