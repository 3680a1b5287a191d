// The answer parser: atof-style numbers and the readings of kx+b.
#include "answer_parser.h"

#include <cstdlib>
#include <string>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_sign(char c) { return c == '+' || c == '-'; }
bool is_x(char c) { return c == 'x' || c == 'X'; }

// Returns i unchanged when no digit stands there, which is how read_number notices missing digits;
// an i at the end of the text is fine.
std::size_t skip_digits(std::string_view s, std::size_t i) {
  while (i < s.size() && is_digit(s[i])) ++i;
  return i;
}

// The characters of an answer expression: what the entry field takes, less
// the brackets.
bool is_expression_char(char c) { return (c >= '*' && c <= ';' && c != ',') || is_x(c) || c == '^'; }

double number_before(std::string_view text, std::size_t end) { return read_number(text.substr(0, end)); }
double number_after(std::string_view text, std::size_t at) { return read_number(text.substr(at + 1)); }

}  // namespace

double read_number(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && is_space(text[start])) ++start;
  std::size_t i = start;
  if (i < text.size() && is_sign(text[i])) ++i;
  const std::size_t int_end = skip_digits(text, i);
  std::size_t end = int_end;
  if (end < text.size() && text[end] == '.') end = skip_digits(text, end + 1);
  // Without integer digits, end must lie at least two past int_end: "." ends one past it and gives
  // 0, ".5" ends two past it and is read.
  if (int_end == i && end <= int_end + 1) return 0;  // no digit at all
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t e = end + 1;
    if (e < text.size() && is_sign(text[e])) ++e;
    const std::size_t exp_end = skip_digits(text, e);
    // An exponent counts only with a digit of its own, so "2e" and "2e+" both read as 2.
    if (exp_end > e) end = exp_end;
  }
  // Only the checked characters reach strtod, so it reads exactly them.
  return std::strtod(std::string(text.substr(start, end - start)).c_str(), nullptr);
}

void parse_linear_answer(std::string_view text, float& k, float& b) {
  constexpr std::size_t none = std::string_view::npos;
  std::size_t px = none, pe = none, ps = none;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_x(text[i])) px = i;
    // pe passes over a trailing space or bracket, so "2x)" still counts as ending in its x.
    if (is_expression_char(text[i])) pe = i;
    if (is_sign(text[i])) ps = i;
  }
  // A sign alone before the x: -x is -1, +x is +1.
  const bool signed_unit = px != none && px >= 1 && is_sign(text[0]) && is_x(text[1]);
  const double unit = text.empty() || text[0] != '-' ? 1.0 : -1.0;
  double kk = 0, bb = 0;
  if (px == none) {
    bb = read_number(text);
  } else if (px == 0) {
    kk = 1;
    bb = number_after(text, px);
  } else if (px == pe) {
    if (px == 1 && signed_unit) {
      kk = unit;
    } else if (ps == none || ps == 0) {
      // A sign at index 0 belongs to the coefficient: "-2x" has no constant and reads whole as -2.
      kk = number_before(text, px);
    } else {
      // For "3+2x" ps is 1 and px 3, so b is read from "3" and k from "+2"; in "3-x" the sign
      // touches the x, leaving no digits to read, so k comes from the sign alone.
      bb = number_before(text, ps);
      kk = ps + 1 == px ? (text[ps] == '-' ? -1.0 : 1.0) : read_number(text.substr(ps, px - ps));
    }
  } else {
    kk = signed_unit ? unit : number_before(text, px);
    bb = number_after(text, px);
  }
  k = static_cast<float>(kk);
  b = static_cast<float>(bb);
}
