// The expression reader: recursive descent over the characters into the
// node pool, and the evaluations of the tree.
#include "expression.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>
#include <utility>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The names a formula may use, and what each reads as.
enum class Name { x, e, pi, square_root, absolute, natural_log, common_log, log_base };
struct NameEntry {
  std::string_view text;
  Name name;
};
constexpr NameEntry names[] = {
    {"sqrt", Name::square_root}, {"abs", Name::absolute}, {"log", Name::log_base}, {"ln", Name::natural_log},
    {"lg", Name::common_log},    {"pi", Name::pi},        {"e", Name::e},          {"x", Name::x},
};

bool same_letters(std::string_view text, std::string_view name) {
  if (text.size() < name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if ((text[i] | 0x20) != name[i]) return false;
  return true;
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

  // name := x | e | pi | function "(" sum ")" | "log(" sum "," sum ")"
  Index named(int depth) {
    const std::string_view rest = text_.substr(at_);
    const NameEntry* entry = std::find_if(std::begin(names), std::end(names),
                                          [&](const NameEntry& n) { return same_letters(rest, n.text); });
    if (entry == std::end(names)) return std::nullopt;
    at_ += entry->text.size();
    switch (entry->name) {
      case Name::x:
        return add(Op::x);
      case Name::e:
        return add(Op::number, 0, 0, std::numbers::e);
      case Name::pi:
        return add(Op::number, 0, 0, std::numbers::pi);
      case Name::log_base: {
        const Index base = argument(depth, ',');
        const Index of = base ? argument(depth, ')') : std::nullopt;
        return of ? add(Op::log_base, *base, *of) : std::nullopt;
      }
      default:
        break;
    }
    constexpr std::pair<Name, Op> functions[] = {{Name::square_root, Op::square_root},
                                                 {Name::absolute, Op::absolute},
                                                 {Name::natural_log, Op::natural_log},
                                                 {Name::common_log, Op::common_log}};
    const Op op = std::find_if(std::begin(functions), std::end(functions), [&](const auto& f) {
                    return f.first == entry->name;
                  })->second;
    const Index of = argument(depth, ')');
    return of ? add(op, *of) : std::nullopt;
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
    // strtod, not from_chars: the web build's C++ library has no floating-
    // point from_chars. The program never sets a locale, so '.' is the point.
    // A field holds at most 31 characters, so the copy always fits.
    std::array<char, 64> digits_text{};
    const std::size_t length = std::min(end - start, digits_text.size() - 1);
    std::copy_n(text_.data() + start, length, digits_text.data());
    const double value = std::strtod(digits_text.data(), nullptr);
    if (length != end - start || !std::isfinite(value)) return std::nullopt;  // beyond double range
    at_ = end;
    return add(Op::number, 0, 0, value);
  }

  std::string_view text_;
  Expression& out_;
  bool formula_;
  std::size_t at_ = 0;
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

double Expression::at(double x) const {
  std::array<double, capacity> v;
  std::array<bool, capacity> varies;  // the node's subtree holds x
  for (std::size_t i = 0; i < count_; ++i) {
    const Node& n = nodes_[i];
    if (n.op == Op::number || n.op == Op::x) {
      v[i] = n.op == Op::x ? x : n.value;
      varies[i] = n.op == Op::x;
      continue;
    }
    const bool one_operand = n.op == Op::negate || (n.op >= Op::square_root && n.op != Op::log_base);
    varies[i] = varies[n.left] || (!one_operand && varies[n.right]);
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
        v[i] = l == 0 && r == 0 && !varies[n.left] ? NAN : std::pow(l, r);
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
          out = {0, std::pow(l.b, r.b)};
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
