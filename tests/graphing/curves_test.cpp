#include <cmath>
#include <limits>

#include "graphing.h"
#include <gtest/gtest.h>

namespace {

double single(double v) { return static_cast<float>(v); }

// Arguments that are not exact in single precision, so that rounding them
// (or not) and doing the arithmetic in float (or not) shows in the result.
constexpr double x = 1.3, p1 = 2.7, p2 = -0.35, p3 = 0.1;

struct CurveCase {
  const char* name;
  curve_fn f;
  double expected;
};

TEST(CurveFunctions, RoundWhereTheyShouldAndComputeInDouble) {
  const CurveCase cases[] = {
      {"linear", linear_fn, single(p1) * single(x) + single(p2)},
      {"quadratic", quadratic_fn, ((single(p1) * single(x)) * single(x) + single(p2) * single(x)) + single(p3)},
      {"power", power_fn, std::pow(single(x), single(p1))},
      {"exponential", exponential_fn, std::pow(single(p1), single(x))},
      {"logarithm", logarithm_fn, std::log(x) / std::log(p1)},
  };
  for (const CurveCase& c : cases) EXPECT_EQ(c.f(x, p1, p2, p3), c.expected) << c.name;
}

TEST(CurveFunctions, EachCurveNamesItsFunction) {
  EXPECT_EQ(function_of(Curve::linear), &linear_fn);
  EXPECT_EQ(function_of(Curve::quadratic), &quadratic_fn);
  EXPECT_EQ(function_of(Curve::power), &power_fn);
  EXPECT_EQ(function_of(Curve::exponential), &exponential_fn);
  EXPECT_EQ(function_of(Curve::logarithm), &logarithm_fn);
}

TEST(ToSingle, SaturatesBeyondTheFloatRange) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float largest = std::numeric_limits<float>::max();
  EXPECT_EQ(to_single(0.1), 0.1f);
  EXPECT_EQ(to_single(1e300), inf);
  EXPECT_EQ(to_single(-1e300), -inf);
  EXPECT_EQ(to_single(static_cast<double>(largest)), largest);
  EXPECT_EQ(to_single(-static_cast<double>(largest) * (1 + 1e-9)), -largest);  // rounds down to the largest
  EXPECT_EQ(to_single(0x1.ffffffp127), inf);                                  // halfway rounds up
  EXPECT_TRUE(std::isnan(to_single(std::nan(""))));
}

}  // namespace
