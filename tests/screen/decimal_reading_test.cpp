// The decimal reader against the C library's strtod: the same double for
// every decimal an answer field or a record can hold, none for other texts.
#include "decimal_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

void expect_as_strtod(const std::string& text) {
  const std::optional<double> read = decimal_value(text);
  ASSERT_TRUE(read) << text;
  const double expected = std::strtod(text.c_str(), nullptr);
  ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(expected)) << text;
}

std::string printed(const char* format, int precision, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, precision, value);
  return text;
}

}  // namespace

TEST(DecimalReading, ReadsWhatStrtodReads) {
  const char* cases[] = {
      "0",
      "000",
      "0.0",
      ".5",
      "5.",
      "12",
      "0.5",
      "3.14159",
      "007.250",
      "1e-05",
      "2E+3",
      "1e0",
      "0.1",
      "123456789012345678901234567890",    // 30 digits: past 2^53
      "0.123456789012345678901234567890",  // and past 10^22
      "9007199254740993",                  // 2^53 + 1: halfway, to even
      "9007199254740995",                  // 2^53 + 3: halfway, to even (up)
      "9007199254740993.0000000000001",    // just above halfway
      "1e22",
      "1e23",
      "8.988465674311579e307",
      "1.7976931348623157e308",
      "1.7976931348623158e308",  // rounds to the largest double
      "4.9406564584124654e-324",
      "2.4703282292062328e-324",
      "2.2250738585072011e-308",
      "2.2250738585072014e-308",
      "1e-320",
      "5e-324",
      "1e400",
      "1e-400",
      "0.0000000000000000000000000000000000000000001",
      "2.4703282292062327e-324",  // just below half the smallest double: zero
  };
  for (const char* text : cases) expect_as_strtod(text);
}

TEST(DecimalReading, RefusesWhatIsNoDecimal) {
  const char* cases[] = {"",     ".",   "e5",  "1e",    "1e+", "+1",  "-1",    " 1",   "1 ",
                         "0x10", "inf", "nan", "1.2.3", "1,5", ".e1", "1e5.5", "1ee5", "１"};
  for (const char* text : cases) EXPECT_FALSE(decimal_value(text)) << text;
  EXPECT_FALSE(decimal_value("1." + std::string(64, '1')));  // 65 significant digits
  EXPECT_EQ(decimal_value("0.000" + std::string(64, '1') + "000"),
            std::strtod(("0.000" + std::string(64, '1')).c_str(), nullptr));
  EXPECT_EQ(decimal_value("1" + std::string(100, '0')), 1e100);
}

// Random decimals of the shapes the program meets: doubles written with 1
// to 17 digits (the records write 15), entry-field texts of up to 31
// characters, and the halfway points between neighbouring doubles with the
// decimals just above and below them.
TEST(DecimalReading, ReadsRandomDecimalsAsStrtod) {
  std::mt19937_64 random(20270102);
  std::uniform_int_distribution<int> digits(1, 17), length(1, 30), digit(0, 9);
  for (int i = 0; i < 20000; ++i) {
    double value = 0;
    do value = std::bit_cast<double>(random());
    while (!std::isfinite(value));
    value = std::fabs(value);
    expect_as_strtod(printed("%.*g", digits(random), value));
    expect_as_strtod(printed("%.*g", 15, std::ldexp(value, -std::ilogb(value) + i % 40 - 20)));
    std::string typed;
    const int point = length(random);
    for (int d = length(random); d > 0; --d) typed += static_cast<char>('0' + digit(random));
    if (point < static_cast<int>(typed.size())) typed.insert(static_cast<std::size_t>(point), ".");
    expect_as_strtod(typed);
  }
  for (int i = 0; i < 20000; ++i) {
    double below = 0;
    do below = std::fabs(std::bit_cast<double>(random()));
    while (!std::isfinite(below) || below == std::numeric_limits<double>::max());
    // From 2^-12 to 2^100 the halfway points have at most 63 digits.
    below = std::ldexp(below, -std::ilogb(below) + i % 112 - 12);
    const double above = std::nextafter(below, INFINITY);
    const long double halfway = (static_cast<long double>(below) + above) / 2;  // exact in x87's 64 bits
    char text[128];
    std::snprintf(text, sizeof text, "%.62Le", halfway);
    const std::string exact = text;
    expect_as_strtod(exact);
    const std::size_t e = exact.find('e');
    expect_as_strtod(exact.substr(0, e) + "1" + exact.substr(e));  // one more digit: above halfway
  }
}
