#include "decimal_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "big_integer.h"

namespace {

constexpr int most_significant_digits = 64;
constexpr int largest_exponent_read = 100000;  // far beyond any double
// Every value from 10^310 on is beyond the doubles; every value below
// 10^-324 is nearer to zero than to the smallest double, 4.9e-324.
constexpr int past_largest_decimal_exponent = 310, past_smallest_decimal_exponent = -324;
constexpr int significand_bits = 53;
constexpr int smallest_binary_exponent = -1074;  // of the smallest double's one bit
constexpr std::uint64_t exact_integers = std::uint64_t{1} << significand_bits;
constexpr int exact_powers_of_ten = 22;  // 10^22 = 2^22 x 5^22, 5^22 below 2^53

// A decimal's significant digits, without leading or trailing zeros, and
// the power of ten they are multiplied by.
struct Significand {
  std::array<char, most_significant_digits> digits{};
  int count = 0;
  int exponent = 0;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The digits from at, as far as there are any, into a saturating number.
int exponent_digits(std::string_view text, std::size_t& at) {
  int value = 0;
  for (; at < text.size() && is_digit(text[at]); ++at)
    value = std::min(value * 10 + (text[at] - '0'), largest_exponent_read);
  return value;
}

std::optional<Significand> significand_of(std::string_view text) {
  Significand s;
  bool digit_seen = false, point_seen = false;
  int zeros = 0;  // held back: trailing zeros count only in the exponent
  std::size_t at = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && !point_seen) {
      point_seen = true;
      continue;
    }
    if (!is_digit(c)) break;
    digit_seen = true;
    if (point_seen) --s.exponent;
    if (c == '0') {
      zeros += s.count > 0;
      continue;
    }
    if (s.count + zeros + 1 > most_significant_digits) return std::nullopt;
    for (; zeros > 0; --zeros) s.digits[static_cast<std::size_t>(s.count++)] = '0';
    s.digits[static_cast<std::size_t>(s.count++)] = c;
  }
  if (!digit_seen) return std::nullopt;
  s.exponent += zeros;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    const bool negative = ++at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t first = at;
    const int written = exponent_digits(text, at);
    if (at == first) return std::nullopt;
    s.exponent += negative ? -written : written;
  }
  if (at != text.size()) return std::nullopt;
  return s;
}

// Digits and power both exact as doubles: one division or multiplication,
// which rounds correctly.
std::optional<double> exactly_computed(const Significand& s) {
  if (s.count > std::numeric_limits<std::uint64_t>::digits10 || std::abs(s.exponent) > exact_powers_of_ten)
    return std::nullopt;
  std::uint64_t whole = 0;
  for (int i = 0; i < s.count; ++i)
    whole = whole * 10 + static_cast<std::uint64_t>(s.digits[static_cast<std::size_t>(i)] - '0');
  if (whole > exact_integers) return std::nullopt;
  double power = 1;
  for (int i = 0; i < std::abs(s.exponent); ++i) power *= 10;
  return s.exponent < 0 ? static_cast<double>(whole) / power : static_cast<double>(whole) * power;
}

// The nearest double to digits x 10^exponent, halves to even, in whole
// numbers: the quotient of num/den scaled by 2^-e to 53 bits (fewer below
// the smallest normal double), rounded by its remainder.
double nearest_double(const Significand& s) {
  BigInteger num, den(1);
  for (int i = 0; i < s.count; ++i)
    num.multiply_add(10, static_cast<std::uint32_t>(s.digits[static_cast<std::size_t>(i)] - '0'));
  if (s.exponent >= 0)
    num.multiply_power_of_ten(s.exponent);
  else
    den.multiply_power_of_ten(-s.exponent);
  int e = std::max(num.bit_length() - den.bit_length() - significand_bits, smallest_binary_exponent);
  if (e >= 0)
    den.shift_left(e);
  else
    num.shift_left(-e);
  BigInteger limit = den;
  limit.shift_left(significand_bits);
  if (compare(num, limit) >= 0) den.shift_left(1), ++e;
  std::uint64_t quotient = 0;
  for (int bit = significand_bits - 1; bit >= 0; --bit) {
    BigInteger part = den;
    part.shift_left(bit);
    if (compare(num, part) < 0) continue;
    num.subtract(part);
    quotient |= std::uint64_t{1} << bit;
  }
  num.shift_left(1);
  const int against_half = compare(num, den);
  if (against_half > 0 || (against_half == 0 && quotient % 2 == 1)) ++quotient;
  return std::ldexp(static_cast<double>(quotient), e);
}

}  // namespace

std::optional<double> decimal_value(std::string_view text) {
  const std::optional<Significand> s = significand_of(text);
  if (!s) return std::nullopt;
  if (s->count == 0 || s->count + s->exponent <= past_smallest_decimal_exponent) return 0.0;
  if (s->count + s->exponent > past_largest_decimal_exponent) return std::numeric_limits<double>::infinity();
  if (const std::optional<double> exact = exactly_computed(*s)) return exact;
  return nearest_double(*s);
}
