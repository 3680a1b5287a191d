// libFuzzer target: the answer parser on any bytes. No crash, no sanitizer
// report; read_number gives what strtod gives for the same characters
// (except the hexadecimal, infinity and NaN forms it does not take, which
// read as 0 or as far as they are decimal); parse_linear_answer writes k
// and b, each 0, +-1 or the reading of a piece of the text, so never NaN,
// and infinite only where a piece's number is beyond single precision.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "answer_parser.h"

namespace {

// Longer texts are parsed too; the readings are checked piece by piece up
// to this length (the entry fields hold at most 31 characters).
constexpr std::size_t checked_length = 64;

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// What atof reads from the text up to its first NUL, as far as read_number
// takes the same forms: leading white space, sign, decimal digits, point,
// exponent. Hexadecimal, "inf" and "nan" read as their decimal start.
double atof_like(std::string_view text) {
  std::string s(text.substr(0, text.find('\0')));
  std::size_t i = 0;
  while (i < s.size() && is_space(s[i])) ++i;
  std::size_t j = i;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  // Cut the text before any letter strtod would take as hexadecimal,
  // infinity or NaN: only the decimal form stays.
  std::size_t end = j;
  while (end < s.size() && ((s[end] >= '0' && s[end] <= '9') || s[end] == '.')) ++end;
  if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
    std::size_t e = end + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    while (e < s.size() && s[e] >= '0' && s[e] <= '9') ++e;
    end = e;
  }
  s.resize(end);
  return std::strtod(s.c_str(), nullptr);
}

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// v is 0, 1, -1 or the single-precision reading of some piece of the text.
bool is_a_reading(std::string_view text, float v) {
  if (v == 0 || v == 1 || v == -1) return true;
  for (std::size_t i = 0; i < text.size(); ++i)
    for (std::size_t n = 1; i + n <= text.size(); ++n)
      if (static_cast<float>(read_number(text.substr(i, n))) == v) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double number = read_number(text);
  if (!same(number, atof_like(text))) std::abort();
  if (std::isnan(number)) std::abort();

  float k = 12345, b = 12345;
  parse_linear_answer(text, k, b);
  if (std::isnan(k) || std::isnan(b)) std::abort();
  if (size <= checked_length && (!is_a_reading(text, k) || !is_a_reading(text, b))) std::abort();
  return 0;
}
