#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "big_integer.h"

namespace {

// A positive value written exactly: 0.digits x 10^point, the digits without
// leading or trailing zeros ("" for zero).
struct Decimal {
  std::string digits;
  int point = 0;
};

void drop_trailing_zeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
}

// Every double is m x 2^e exactly, m below 2^53; with e negative that is
// m x 5^-e / 10^-e, whose digits are those of the integer m x 5^-e.
Decimal exact_decimal(double magnitude) {
  constexpr int mantissa_bits = 52, exponent_bias = 1075;
  std::uint64_t bits = 0;  // (the web build's C++ library has no bit_cast)
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> mantissa_bits);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << mantissa_bits) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | std::uint64_t{1} << mantissa_bits;
  const int e = (biased == 0 ? 1 : biased) - exponent_bias;
  BigInteger exact(m);
  if (e >= 0)
    exact.shift_left(e);
  else
    exact.multiply_power_of_five(-e);
  Decimal d{exact.decimal_digits()};
  d.point = static_cast<int>(d.digits.size()) + (e < 0 ? e : 0);
  drop_trailing_zeros(d);
  return d;
}

// d rounded to its first kept digits (any number, even none or fewer),
// halves to even as printf rounds.
void round_digits(Decimal& d, int kept) {
  const int size = static_cast<int>(d.digits.size());
  if (kept >= size) return;
  if (kept < 0) {
    d = {};
    return;
  }
  const char first_dropped = d.digits[static_cast<std::size_t>(kept)];
  const bool above_half = first_dropped > '5' || (first_dropped == '5' && kept + 1 < size);
  const bool odd = kept > 0 && (d.digits[static_cast<std::size_t>(kept) - 1] - '0') % 2 == 1;
  const bool up = above_half || (first_dropped == '5' && kept + 1 == size && odd);
  d.digits.resize(static_cast<std::size_t>(kept));
  if (up) {
    int i = kept - 1;
    for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) d.digits[static_cast<std::size_t>(i)] = '0';
    if (i >= 0)
      ++d.digits[static_cast<std::size_t>(i)];
    else
      d.digits.insert(0, 1, '1'), ++d.point;
  }
  drop_trailing_zeros(d);
}

// Puts after text the digits d shows from the first of its integer part
// (or the "0" before the point) to places after the point, zeros added
// where d has none.
void put_positional(std::string& text, const Decimal& d, int places) {
  const auto digit = [&d](int i) { return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0'; };
  for (int i = 0; i < std::max(d.point, 1); ++i) text += d.point > 0 ? digit(i) : '0';
  if (places > 0) text += '.';
  for (int i = 0; i < places; ++i) text += digit(d.point + i);
}

// Puts after text d as d.ddde+XX, the exponent in two digits or three.
void put_exponent_form(std::string& text, const Decimal& d) {
  const int exponent = d.point - 1, size = std::abs(exponent);
  text += d.digits[0];
  if (d.digits.size() > 1) text.append(1, '.').append(d.digits, 1);
  text += exponent < 0 ? "e-" : "e+";
  if (size >= 100) text += static_cast<char>('0' + size / 100);
  text += static_cast<char>('0' + size / 10 % 10);
  text += static_cast<char>('0' + size % 10);
}

// printf's texts of the values with no digits.
std::string special_text(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

std::string sign_of(double value) { return std::signbit(value) ? "-" : ""; }

}  // namespace

std::string number_text(double value, int significant_digits) {
  if (!std::isfinite(value)) return special_text(value);
  if (value == 0) return "0";
  const int precision = std::max(significant_digits, 1);
  Decimal d = exact_decimal(std::fabs(value));
  round_digits(d, precision);  // a digit at least: never zero
  std::string text = sign_of(value);
  const int exponent = d.point - 1;
  if (exponent < -4 || exponent >= precision)
    put_exponent_form(text, d);
  else
    put_positional(text, d, std::max(static_cast<int>(d.digits.size()) - d.point, 0));
  return text;
}

std::string fixed_text(double value, int decimals) {
  if (!std::isfinite(value)) return special_text(value);
  Decimal d = exact_decimal(std::fabs(value));
  round_digits(d, d.point + decimals);
  std::string text = sign_of(value);
  put_positional(text, d, decimals);
  return text;
}
