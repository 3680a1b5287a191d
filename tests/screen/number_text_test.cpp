// The number writer against the C library's printf: every value the
// program writes must come out as printf wrote it, so that pages and
// records stay as they were.
#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

// The format must take its precision through `*`, as the int comes before the double in the
// argument list.
std::string printed(const char* format, int precision, double value) {
  // The largest double has 309 digits before the point; with a sign, the point and the 20 decimals
  // the tests ask for at most, that is 331 characters. More decimals need a larger buffer, or
  // snprintf cuts the text short.
  char text[400];
  std::snprintf(text, sizeof text, format, precision, value);
  return text;
}

// What number_text must write: "%.*g", never "-0".
std::string printed_g(double value, int digits) {
  const std::string text = printed("%.*g", digits, value);
  // Only negative zero prints as "-0" here, since %g gives a tiny negative value an exponent
  // instead of rounding it to zero.
  return text == "-0" ? "0" : text;
}

// A failed ASSERT leaves only this helper, so the calling loop goes on to its next value. The
// hexfloat in the message gives the exact double to reproduce.
void expect_as_printf(double value, int digits, int decimals) {
  ASSERT_EQ(number_text(value, digits), printed_g(value, digits)) << std::hexfloat << value << " %." << digits << "g";
  // The fixed form keeps its minus sign, so it is compared with printf directly: -0.04 at one
  // decimal is "-0.0".
  ASSERT_EQ(fixed_text(value, decimals), printed("%.*f", decimals, value))
      << std::hexfloat << value << " %." << decimals << "f";
}

// Random bits reach both signs, subnormals and the whole range of exponents; infinities and NaNs
// are drawn again.
double any_finite_double(std::mt19937_64& random) {
  for (;;) {
    const double v = std::bit_cast<double>(random());
    if (std::isfinite(v)) return v;
  }
}

}  // namespace

TEST(NumberText, WritesAsPrintfAtTheEdges) {
  const struct {
    double value;
    int digits;
    const char* general;  // "%.*g", -0 as 0
    int decimals;
    const char* fixed;  // "%.*f"
  } cases[] = {
      {0.0, 6, "0", 1, "0.0"},
      {-0.0, 6, "0", 1, "-0.0"},
      {-0.04, 6, "-0.04", 1, "-0.0"},
      {0.125, 2, "0.12", 2, "0.12"},  // a tie goes to the even digit
      {0.375, 2, "0.38", 2, "0.38"},
      {2.5, 1, "2", 0, "2"},
      {3.5, 1, "4", 0, "4"},
      {0.5, 1, "0.5", 0, "0"},
      {1.5, 1, "2", 0, "2"},
      {0.15, 1, "0.1", 1, "0.1"},  // 0.1499999999999999944...
      {0.35, 1, "0.3", 1, "0.3"},  // 0.3499999999999999778...
      {0.45, 1, "0.5", 1, "0.5"},  // 0.4500000000000000111...
      {999999.5, 6, "1e+06", 0, "1000000"},
      {99999.95, 6, "99999.9", 1, "99999.9"},  // 99999.949999999997...
      {9.9999996, 7, "10", 6, "10.000000"},
      {0.0001, 6, "0.0001", 4, "0.0001"},
      {0.000099999995, 6, "0.0001", 3, "0.000"},
      {0.00001, 6, "1e-05", 5, "0.00001"},
      {123456789.0, 15, "123456789", 1, "123456789.0"},
      {1e100, 6, "1e+100", 0,
       "10000000000000000159028911097599180468360808563945281389781327557747838772170381060813469985856815104"},
      {std::numeric_limits<double>::max(), 17, "1.7976931348623157e+308", 0, nullptr},
      {std::numeric_limits<double>::denorm_min(), 17, "4.9406564584124654e-324", 3, "0.000"},
      {std::numeric_limits<double>::min(), 3, "2.23e-308", 1, "0.0"},
      {std::numeric_limits<double>::infinity(), 6, "inf", 1, "inf"},
      {-std::numeric_limits<double>::infinity(), 6, "-inf", 1, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), 6, "nan", 1, "nan"},
      {12.0, 0, "1e+01", 1, "12.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(number_text(c.value, c.digits), c.general) << c.value;
    EXPECT_EQ(number_text(c.value, c.digits), printed_g(c.value, c.digits)) << c.value;
    // A null text marks a result too long to spell out; the comparison with printf below still
    // covers it.
    if (c.fixed) {
      EXPECT_EQ(fixed_text(c.value, c.decimals), c.fixed) << c.value;
    }
    EXPECT_EQ(fixed_text(c.value, c.decimals), printed("%.*f", c.decimals, c.value)) << c.value;
  }
}

// The numbers the program writes: ticks (6 digits), computed values (1 to
// 6), typed numbers in formulas (10), seconds in records (15, and one
// decimal in reports), the bases and arguments of the comparisons (6).
TEST(NumberText, WritesTheProgramsNumbersAsPrintf) {
  std::mt19937_64 random(20270102);
  const double steps[] = {0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, 10, 20, 50, 1e-3, 1e6, 0.05};
  // The products carry binary rounding errors, which six digits must hide: 3 * 0.1 is slightly
  // above 0.3 and still prints as "0.3".
  for (const double step : steps)
    for (int k = -60; k <= 60; ++k) expect_as_printf(k * step, 6, 1);
  std::uniform_int_distribution<int> numerator(-100000, 100000), denominator(1, 1000), digits(1, 17);
  std::uniform_real_distribution<double> spread(-1e4, 1e4);
  for (int i = 0; i < 20000; ++i) {
    const double ratio = static_cast<double>(numerator(random)) / denominator(random);
    expect_as_printf(ratio, digits(random), i % 4);
    // The factor runs from 1e-6 to 1e6, so results fall on both sides of the switch between plain
    // and exponent form.
    expect_as_printf(std::sqrt(std::fabs(ratio)) * std::pow(10.0, i % 13 - 6), digits(random), i % 3);
    expect_as_printf(spread(random), (i % 6) + 1, 1);
  }
  std::uniform_int_distribution<std::int64_t> milliseconds(0, 36000000), nanoseconds(0, 3600000000000);
  for (int i = 0; i < 20000; ++i) {
    expect_as_printf(static_cast<double>(milliseconds(random)) / 1000, 15, 1);
    // Multiplying by the inexact 1e-9 can land beside the double nearest to the decimal, unlike
    // the division above.
    expect_as_printf(static_cast<double>(nanoseconds(random)) * 1e-9, 15, 1);
  }
  // Exact binary fractions: ties wherever the digits stop at a 5.
  std::uniform_int_distribution<std::int64_t> whole(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
  // Whole numbers up to 2^40 are exact in a double and ldexp only shifts the exponent, so ties
  // stay exact. At i = 33 the shift is 3 and the decimals 1: a whole of 10 gives 1.25, which goes
  // to the even "1.2".
  for (int i = 0; i < 20000; ++i)
    expect_as_printf(std::ldexp(static_cast<double>(whole(random)), -(i % 30)), digits(random), i % 8);
}

TEST(NumberText, WritesAnyDoubleAsPrintf) {
  std::mt19937_64 random(7);
  // Zero digits is a valid request, which %g treats as one.
  std::uniform_int_distribution<int> digits(0, 17), decimals(0, 20);
  for (int i = 0; i < 20000; ++i) expect_as_printf(any_finite_double(random), digits(random), decimals(random));
}
