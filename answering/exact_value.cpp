// Fractions in lowest terms and the judging of typed values against them.
#include "exact_value.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>

namespace {

// The denominators of the fractions a value may stand for: every one up to
// 12, then those of decimals of up to six places, smallest first.
constexpr std::int64_t smallest_fraction_denominators = 12;
constexpr std::int64_t decimal_denominators[] = {16, 20, 25, 32, 40, 50, 64, 100, 1000, 1000000};
constexpr double shown_closeness = 1e-6;  // of a float's stored value to the number it stands for

// Double arithmetic on the pupil's text and on the fraction agrees this
// closely, relative to the value (or absolutely below 1).
constexpr double rounding_allowance = 1e-9;
constexpr int most_rounded_decimals = 9;  // beyond them a rounding is the value itself

bool same_double(double a, double b) {
  return std::fabs(a - b) <= rounding_allowance * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

// The nearest integer to num/den, halves away from zero; den > 0.
std::int64_t rounded_quotient(std::int64_t num, std::int64_t den) {
  const std::int64_t twice = 2 * std::llabs(num) + den;
  const std::int64_t magnitude = twice / (2 * den);
  return num < 0 ? -magnitude : magnitude;
}

}  // namespace

// num/den when the value is that close to it.
static std::optional<Exact> near_fraction(double shown, std::int64_t den) {
  const double scaled = shown * static_cast<double>(den);
  const double whole = std::round(scaled);
  if (std::fabs(scaled - whole) > shown_closeness * static_cast<double>(den) * std::fmax(1.0, std::fabs(shown)))
    return std::nullopt;
  return Exact(static_cast<std::int64_t>(whole), den);
}

Exact::Exact(std::int64_t num, std::int64_t den) {
  if (den < 0) num = -num, den = -den;
  const std::int64_t g = std::gcd(num, den);
  num_ = g ? num / g : 0;
  den_ = g ? den / g : 1;
}

Exact Exact::of(double shown) {
  for (std::int64_t den = 1; den <= smallest_fraction_denominators; ++den)
    if (const auto exact = near_fraction(shown, den)) return *exact;
  for (std::int64_t den : decimal_denominators)
    if (const auto exact = near_fraction(shown, den)) return *exact;
  return Exact(static_cast<std::int64_t>(std::round(shown * 1e6)), 1000000);
}

bool Exact::terminates() const {
  std::int64_t d = den_;
  while (d % 2 == 0) d /= 2;
  while (d % 5 == 0) d /= 5;
  return d == 1;
}

Exact operator+(Exact a, Exact b) { return Exact(a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_); }
Exact operator-(Exact a, Exact b) { return a + -b; }
Exact operator*(Exact a, Exact b) { return Exact(a.num_ * b.num_, a.den_ * b.den_); }
Exact operator/(Exact a, Exact b) { return Exact(a.num_ * b.den_, a.den_ * b.num_); }
bool operator<(Exact a, Exact b) { return a.num_ * b.den_ < b.num_ * a.den_; }

bool matches_exact(double typed, Exact expected) {
  if (!std::isfinite(typed)) return false;
  if (same_double(typed, expected.value())) return true;
  if (expected.terminates()) return false;
  std::int64_t scale = 1;
  for (int d = 1; d <= most_rounded_decimals; ++d) {
    scale *= 10;
    if (d < least_rounded_decimals) continue;
    const std::int64_t rounded = rounded_quotient(expected.num() * scale, expected.den());
    if (same_double(typed, static_cast<double>(rounded) / static_cast<double>(scale))) return true;
  }
  return false;
}

bool rounded_too_early(double typed, Exact expected) {
  if (!std::isfinite(typed) || expected.terminates()) return false;
  std::int64_t scale = 1;
  for (int d = 0; d < least_rounded_decimals; ++d, scale *= 10) {
    const std::int64_t rounded = rounded_quotient(expected.num() * scale, expected.den());
    if (same_double(typed, static_cast<double>(rounded) / static_cast<double>(scale))) return true;
  }
  return false;
}
