// libFuzzer target: the reader and the writer of numbers against the C
// library's strtod and printf, on any bytes.
// - The bytes as a text: a decimal the reader reads is read by strtod, to
//   its end, into the same double; digits with one point or none (the
//   texts an entry field gives it) are always read.
// - The first eight bytes as a double, the ninth as a number of digits:
//   number_text writes it as "%.*g" does ("0" for -0), fixed_text as "%.*f".
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "decimal_reading.h"
#include "number_text.h"

namespace {

constexpr std::size_t longest_field_text = 31;
constexpr int most_general_digits = 40, most_decimals = 30;

void check(bool holds) {
  if (!holds) std::abort();
}

bool same_double(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool digits_and_a_point(std::string_view text) {
  bool digit = false;
  std::size_t points = 0;
  for (const char c : text) {
    if (c == '.')
      ++points;
    else if (c >= '0' && c <= '9')
      digit = true;
    else
      return false;
  }
  return digit && points <= 1;
}

void check_reading(std::string_view text) {
  const std::string terminated(text);
  const std::optional<double> read = decimal_value(text);
  if (read) {
    char* end = nullptr;
    const double expected = std::strtod(terminated.c_str(), &end);
    check(end == terminated.c_str() + terminated.size());
    check(same_double(*read, expected));
  }
  if (text.size() <= longest_field_text && digits_and_a_point(text)) check(read.has_value());
}

void check_writing(const std::uint8_t* data, std::size_t size) {
  double value = 0;
  if (size < sizeof value + 1) return;
  std::memcpy(&value, data, sizeof value);
  const int digits = data[sizeof value] % (most_general_digits + 1);
  const int decimals = data[sizeof value] % (most_decimals + 1);
  static char text[2000];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  check(number_text(value, digits) == (std::string_view(text) == "-0" ? "0" : text));
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  check(fixed_text(value, decimals) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  check_reading({reinterpret_cast<const char*>(data), size});
  check_writing(data, size);
  return 0;
}
