// The five curve functions and the function table.
#include <cmath>

#include "graphing.h"

namespace {

float single(double v) { return static_cast<float>(v); }

}  // namespace

double linear_fn(double x, double p1, double p2, double /*p3*/) {
  return static_cast<double>(single(p1)) * single(x) + single(p2);
}

double quadratic_fn(double x, double p1, double p2, double p3) {
  const double xs = single(x);
  return ((static_cast<double>(single(p1)) * xs) * xs + static_cast<double>(single(p2)) * xs) + single(p3);
}

double power_fn(double x, double p1, double /*p2*/, double /*p3*/) { return std::pow(single(x), single(p1)); }

double exponential_fn(double x, double p1, double /*p2*/, double /*p3*/) { return std::pow(single(p1), single(x)); }

double logarithm_fn(double x, double p1, double /*p2*/, double /*p3*/) { return std::log(x) / std::log(p1); }

FunctionTable function_table{};

void fill_function_table() {
  function_table = {linear_fn, quadratic_fn, power_fn, exponential_fn, logarithm_fn, linear_fn, quadratic_fn, linear_fn};
}
