// The textbook writer of formulas: the reading's tree written out again,
// with brackets only where the binding needs them.
#include "formula_notation.h"

#include "number_text.h"

namespace {

constexpr int shown_digits = 10;  // of a number the pupil typed

using Op = Expression::Op;
using Node = Expression::Node;

// How tightly a written part holds together; a part is bracketed where its
// place needs more.
enum Binding : int {
  sum = 1,      // a+b, a-b
  sign = 2,     // -a
  product = 3,  // ab, a/b
  power = 4,    // a^b
  applied = 5,  // sin(u), √u, |u|, log_a u
  leaf = 6,     // 2, x, a, π, e
};

constexpr const char* function_name(Op op) {
  switch (op) {
    case Op::natural_log:
      return "ln";
    case Op::common_log:
      return "lg";
    case Op::sine:
      return "sin";
    case Op::cosine:
      return "cos";
    case Op::tangent:
      return "tan";
    default:
      return "";
  }
}

class NotationWriter {
 public:
  explicit NotationWriter(const Expression& formula) : nodes_(formula.nodes()) {}

  Notation write() {
    if (!nodes_.empty()) part(nodes_.size() - 1, NotationLevel::line);
    return std::move(out_);
  }

 private:
  void put(char c, NotationLevel level) { out_.cells.push_back({c, level}); }
  void put(std::string_view text, NotationLevel level) {
    for (char c : text) put(c, level);
  }

  Binding binding(std::size_t i) const {
    const Node& n = nodes_[i];
    switch (n.op) {
      case Op::add:
      case Op::subtract:
        return sum;
      case Op::negate:
        return sign;
      case Op::multiply:
      case Op::divide:
        return product;
      case Op::power:
        return power;
      default:
        return Expression::leaf(n.op) ? leaf : applied;
    }
  }

  // Node i, in brackets where it binds more loosely than `least`.
  void part(std::size_t i, NotationLevel level, Binding least = sum) {
    const bool bracketed = binding(i) < least;
    if (bracketed) put('(', level);
    bare(i, level);
    if (bracketed) put(')', level);
  }

  // The first cell node i writes is a digit (a product written on after a
  // number then needs its dot).
  bool starts_with_digit(std::size_t i) const {
    const Node& n = nodes_[i];
    if (n.op == Op::number) return true;
    if (n.op == Op::multiply || n.op == Op::divide || n.op == Op::power || n.op == Op::add || n.op == Op::subtract)
      return binding(n.left) >= (n.op == Op::power ? leaf : product) && starts_with_digit(n.left);
    return false;
  }

  void bare(std::size_t i, NotationLevel level) {
    const Node& n = nodes_[i];
    // Inside an exponent or a base everything stays at that level.
    const NotationLevel raised = level == NotationLevel::line ? NotationLevel::raised : level;
    const NotationLevel lowered = level == NotationLevel::line ? NotationLevel::lowered : level;
    switch (n.op) {
      case Op::number:
        return put(number_text(n.value, shown_digits), level);
      case Op::x:
        return put('x', level);
      case Op::e:
        return put('e', level);
      case Op::pi:
        return put(notation_pi, level);
      case Op::parameter:
        return put(parameter_names[static_cast<std::size_t>(n.value)], level);
      case Op::negate:
        put('-', level);
        return part(n.left, level, product);
      case Op::add:
      case Op::subtract: {
        part(n.left, level);
        // x+(-3) is x-3, x-(-3) is x+3.
        const bool negated = nodes_[n.right].op == Op::negate;
        const std::size_t right = negated ? nodes_[n.right].left : n.right;
        put((n.op == Op::add) != negated ? '+' : '-', level);
        return part(right, level, n.op == Op::subtract || negated ? product : sum);
      }
      case Op::multiply:
        part(n.left, level, product);
        if (starts_with_digit(n.right)) put(notation_dot, level);
        return part(n.right, level, product);
      case Op::divide:
        part(n.left, level, product);
        put('/', level);
        return part(n.right, level, power);
      case Op::power:
        part(n.left, level, leaf);
        if (level == NotationLevel::line) return part(n.right, raised);
        // A power inside an exponent keeps its caret.
        put('^', level);
        return part(n.right, level, leaf);
      case Op::square_root: {
        put(notation_root, level);
        const int first = static_cast<int>(out_.cells.size());
        part(n.left, level);
        out_.bars.push_back({first, static_cast<int>(out_.cells.size()) - 1, level});
        return;
      }
      case Op::absolute:
        put('|', level);
        part(n.left, level);
        return put('|', level);
      case Op::log_base:
        put("log", level);
        part(n.left, lowered, leaf);
        return part(n.right, level, leaf);
      default:
        put(function_name(n.op), level);
        return part(n.left, level, leaf);
    }
  }

  std::span<const Node> nodes_;
  Notation out_;
};

}  // namespace

Notation formula_notation(const Expression& formula) { return NotationWriter(formula).write(); }

std::string notation_text(const Notation& notation) {
  std::string text;
  NotationLevel level = NotationLevel::line;
  for (std::size_t i = 0; i < notation.cells.size(); ++i) {
    const NotationCell& cell = notation.cells[i];
    if (cell.level != level) {
      if (level != NotationLevel::line) text += '}';
      if (cell.level == NotationLevel::raised) text += "^{";
      if (cell.level == NotationLevel::lowered) text += "_{";
      level = cell.level;
    }
    switch (cell.c) {
      case notation_pi:
        text += "π";
        break;
      case notation_dot:
        text += "·";
        break;
      case notation_element:
        text += "∈";
        break;
      case notation_root:
        text += "√{";
        break;
      default:
        text += cell.c;
        break;
    }
    for (const NotationBar& b : notation.bars)
      if (b.last == static_cast<int>(i)) text += '}';
  }
  if (level != NotationLevel::line) text += '}';
  return text;
}
