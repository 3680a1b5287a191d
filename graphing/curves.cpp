// The five curve functions.
#include <cmath>
#include <limits>

#include "graphing.h"

namespace {

// Doubles from here up round to infinity in single precision: the largest
// float plus half its last unit.
constexpr double float_overflow = 0x1.ffffffp127;

// Inputs in single precision, widened again for double arithmetic.
double single(double v) { return to_single(v); }

}  // namespace

float single_out_of_range(double v) {
  if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
  if (v >= float_overflow) return std::numeric_limits<float>::infinity();
  if (v <= -float_overflow) return -std::numeric_limits<float>::infinity();
  if (std::fabs(v) > std::numeric_limits<float>::max()) return std::copysign(std::numeric_limits<float>::max(), v);
  return static_cast<float>(v);
}

double linear_fn(double x, double p1, double p2, double /*p3*/) { return single(p1) * single(x) + single(p2); }

double quadratic_fn(double x, double p1, double p2, double p3) {
  const double xs = single(x);
  return ((single(p1) * xs) * xs + single(p2) * xs) + single(p3);
}

double power_fn(double x, double p1, double /*p2*/, double /*p3*/) { return std::pow(single(x), single(p1)); }

double exponential_fn(double x, double p1, double /*p2*/, double /*p3*/) { return std::pow(single(p1), single(x)); }

double logarithm_fn(double x, double p1, double /*p2*/, double /*p3*/) { return std::log(x) / std::log(p1); }
