// libFuzzer target: the expression reader and the answer readings on any
// bytes. No crash, no hang, no sanitizer report, and the readings agree
// with the expression they come from:
// - a text read as linear gives k and b with k x + b equal to the
//   expression's value at points between the reader's own check points,
//   and the single-precision reading is that k and b rounded;
// - a number reading has no x and is the expression's value, finite in
//   single precision; an integer reading is that value, whole;
// - a choice is one digit; a text that is the same function as itself has
//   values over the comparison points' range, and a malformed one never is;
// - the free graphing page's formula reader reads every answer the same
//   (it only adds names), and its formulas evaluate anywhere without harm.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "answer_reading.h"
#include "expression.h"
#include "formula_notation.h"

namespace {

// Between the reader's check points (-2.5 to 3.7), none of them.
constexpr double probe_points[] = {-2.1, -0.7, 0.35, 1.9, 3.3};
constexpr double probe_agreement = 1e-6;

void check(bool holds) {
  if (!holds) std::abort();
}

void check_linear(std::string_view text, const Expression& e) {
  const auto line = e.linear();
  const auto single = read_linear_answer(text);
  if (!line) {
    check(!single);
    return;
  }
  for (double x : probe_points) {
    const double expected = line->k * x + line->b;
    const double value = e.at(x);
    check(std::isfinite(value));
    check(std::fabs(value - expected) <= probe_agreement * (1 + std::fabs(line->k * x) + std::fabs(line->b)));
  }
  const auto k = static_cast<float>(line->k), b = static_cast<float>(line->b);
  if (std::isfinite(k) && std::isfinite(b)) {
    check(single && single->k == k && single->b == b);
  } else {
    check(!single);
  }
}

void check_number(std::string_view text, const Expression& e) {
  const auto number = read_number_answer(text);
  const auto integer = read_integer_answer(text);
  if (number) {
    check(!e.has_x());
    check(std::isfinite(*number));
    check(*number == static_cast<float>(e.at(0)));
  }
  if (integer) {
    check(!e.has_x());
    check(static_cast<double>(*integer) == e.at(0));
  }
}

void check_formula(std::string_view text, const std::optional<Expression>& answer) {
  const auto formula = Expression::read_formula(text);
  if (answer) {
    check(formula.has_value());
    for (double x : probe_points) {
      const double a = answer->at(x), f = formula->at(x);
      check(a == f || (std::isnan(a) && std::isnan(f)));
    }
    return;
  }
  if (formula) {
    for (double x : {-1e300, -1.0, 0.0, 0.5, 1.0, 1e300}) (void)formula->at(x, {-2.5, 0, 1e300, -1e-300, 3});
    (void)formula_notation(*formula);
    check(Expression::unknown_name(text).empty());
    return;
  }
  // An unknown name is letters of the text.
  const std::string_view name = Expression::unknown_name(text);
  check(name.empty() || text.find(name) != std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto choice = read_choice_answer(text);
  if (choice) check(size == 1 && *choice >= '0' && *choice <= '9');

  const auto e = Expression::read(text);
  check_formula(text, e);
  if (!e) {
    check(!read_linear_answer(text) && !read_number_answer(text) && !read_integer_answer(text));
    check(!same_function(text, text));
    return 0;
  }
  check_linear(text, *e);
  check_number(text, *e);
  if (same_function(text, text)) check(std::isfinite(e->at(0)) && std::isfinite(e->at(5)));
  return 0;
}
