// Exact values: the right answers of problems whose numbers are exact (the
// halves and whole numbers the draws give), held as fractions so that 4/3
// stays 4/3 and never becomes 1.3333334; and the rule by which a typed value
// matches one.
#pragma once

#include <concepts>
#include <cstdint>

// A fraction in lowest terms, its denominator positive. The problems' values
// are small: numerators and denominators stay far inside 64 bits.
class Exact {
 public:
  constexpr Exact() = default;
  // A whole number is exact; a decimal goes through Exact::of.
  template <std::integral Whole>
  constexpr Exact(Whole whole) : num_(static_cast<std::int64_t>(whole)) {}  // NOLINT: implicit on purpose
  template <std::floating_point Real>
  Exact(Real) = delete;
  Exact(std::int64_t num, std::int64_t den);

  // The exact number a problem's value stands for, held in single
  // precision: a fraction with a denominator up to 12 (-1/6, worked out as
  // -0.16666667f) or else a decimal of up to six places (2.5 is 5/2; 0.22f,
  // stored as 0.2199999988, is 11/50). The draws make nothing else; any
  // other value becomes the nearest such decimal.
  static Exact of(double shown);

  std::int64_t num() const { return num_; }
  std::int64_t den() const { return den_; }
  double value() const { return static_cast<double>(num_) / static_cast<double>(den_); }
  bool is_zero() const { return num_ == 0; }
  bool is_negative() const { return num_ < 0; }
  // Has a finite decimal form: the denominator has no prime factor but 2
  // and 5 (5/2, 3/8, 7/20; not 4/3 or 1/6).
  bool terminates() const;

  friend Exact operator+(Exact a, Exact b);
  friend Exact operator-(Exact a, Exact b);
  friend Exact operator*(Exact a, Exact b);
  // b must not be zero.
  friend Exact operator/(Exact a, Exact b);
  friend Exact operator-(Exact a) { return Exact(-a.num_, a.den_); }
  friend bool operator==(Exact a, Exact b) = default;
  friend bool operator<(Exact a, Exact b);

 private:
  std::int64_t num_ = 0, den_ = 1;
};

// How a typed value is judged against an exact one: right when it is the
// exact value, up to the rounding of double arithmetic (1/3 typed as "1/3",
// 2.5 as "5/2"), or, only when the exact value has no finite decimal form,
// when it is that value correctly rounded to two decimals or more (4/3 as
// 1.33 or 1.3333, 5/3 as 1.67; not 1.3, 1.34 or 1.66). A terminating value
// has one right decimal: -2.5 is never -2.51 or -2.49.
bool matches_exact(double typed, Exact expected);

// The value rounded (correctly) to fewer decimals than matches_exact
// accepts: 4/3 typed as 1.3 or 1; never a value with a finite decimal form.
bool rounded_too_early(double typed, Exact expected);
// The fewest decimals matches_exact accepts for a value without a finite
// decimal form.
inline constexpr int least_rounded_decimals = 2;
