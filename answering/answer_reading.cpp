// The readings of each kind of answer, on the expression reader.
#include "answer_reading.h"

#include <cmath>
#include <limits>

#include "expression.h"

namespace {

// A double that keeps a finite value in single precision.
std::optional<float> single(double v) {
  const auto f = static_cast<float>(v);
  // A finite double such as 1e39 has no finite float, so finiteness is tested after narrowing.
  if (!std::isfinite(f)) return std::nullopt;
  return f;
}

std::optional<double> constant_value(std::string_view text) {
  const auto expression = Expression::read(text);
  // Testing for x first matters: at(0) would otherwise give "x+2" the value 2.
  if (!expression || expression->has_x()) return std::nullopt;
  const double v = expression->at(0);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// Where two functions are compared, and how closely they must agree.
constexpr double comparison_points[] = {-3, -1.5, 0, 0.5, 1, 2, 3.7, 5};
constexpr double relative_agreement = 1e-9;

}  // namespace

std::optional<LineAnswer> read_linear_answer(std::string_view text) {
  const auto expression = Expression::read(text);
  if (!expression) return std::nullopt;
  const auto line = expression->linear();
  if (!line) return std::nullopt;
  const auto k = single(line->k), b = single(line->b);
  if (!k || !b) return std::nullopt;
  return LineAnswer{*k, *b};
}

std::optional<float> read_number_answer(std::string_view text) {
  const auto v = constant_value(text);
  return v ? single(*v) : std::nullopt;
}

std::optional<int> read_integer_answer(std::string_view text) {
  const auto v = constant_value(text);
  if (!v || std::trunc(*v) != *v) return std::nullopt;
  // The range is tested before the cast, since converting an out-of-range double to int is
  // undefined.
  if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<char> read_choice_answer(std::string_view text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
  return text[0];
}

bool same_function(std::string_view typed, std::string_view expected) {
  const auto a = Expression::read(typed), b = Expression::read(expected);
  if (!a || !b) return false;
  for (double x : comparison_points) {
    const double u = a->at(x), v = b->at(x);
    // Needed before the comparison: a NaN, also one from infinity minus infinity, makes the test
    // below false, and the two would pass as agreeing.
    if (!std::isfinite(u) || !std::isfinite(v)) return false;
    // The allowance scales with the larger value: about 3e-9 where both are near 3. Two zeros
    // agree because 0 > 0 is false, but 0 against 1e-12 does not.
    if (std::fabs(u - v) > relative_agreement * std::fmax(std::fabs(u), std::fabs(v))) return false;
  }
  return true;
}
