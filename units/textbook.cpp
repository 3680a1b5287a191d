// The textbook writer of numbers and equations.
#include "textbook.h"

#include <cmath>
#include <cstdlib>

namespace {

// The decimal digits of a terminating fraction: num/den with den = 2^a 5^b.
std::string terminating_text(Exact v) {
  std::int64_t num = std::llabs(v.num()), den = v.den(), scale = 1;
  int places = 0;
  while ((num * scale) % den != 0) scale *= 10, ++places;
  const std::int64_t scaled = num * scale / den;
  std::string digits = std::to_string(scaled);
  if (places > 0) {
    if (static_cast<int>(digits.size()) <= places) digits.insert(0, std::size_t(places + 1 - digits.size()), '0');
    digits.insert(digits.size() - std::size_t(places), ".");
  }
  return (v.is_negative() ? "-" : "") + digits;
}

}  // namespace

std::string number_text(Exact v) {
  if (v.terminates()) return terminating_text(v);
  return std::to_string(v.num()) + "/" + std::to_string(v.den());
}

std::string decimal_text(double shown) { return number_text(Exact::of(shown)); }

std::string bracketed(Exact v) { return v.is_negative() ? "(" + number_text(v) + ")" : number_text(v); }

std::string sum_text(std::span<const SumTerm> terms) {
  std::string text;
  for (const SumTerm& term : terms) {
    if (term.coefficient.is_zero()) continue;
    const bool negative = term.coefficient.is_negative();
    if (negative) {
      text += '-';
    } else if (!text.empty()) {
      text += '+';
    }
    const Exact size = negative ? -term.coefficient : term.coefficient;
    if (!(size == Exact(1)) || term.factor.empty()) text += number_text(size);
    text += term.factor;
  }
  return text.empty() ? "0" : text;
}

std::string line_text(Exact k, Exact b) {
  const SumTerm terms[] = {{k, "x"}, {b, ""}};
  return sum_text(terms);
}

std::string vertex_form_text(Exact a, Exact m, Exact k) {
  const std::string square = m.is_zero() ? "x^2" : "(" + line_text(1, m) + ")^2";
  const SumTerm terms[] = {{a, square}, {k, ""}};
  return sum_text(terms);
}

std::string general_form_text(Exact a, Exact b, Exact c) {
  const SumTerm terms[] = {{a, "x^2"}, {b, "x"}, {c, ""}};
  return sum_text(terms);
}

std::string point_text(Exact x, Exact y) { return "(" + number_text(x) + "," + number_text(y) + ")"; }

RaisedText with_raised_squares(std::string_view text) {
  RaisedText raised;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == "^2") {
      raised.raised_cells.push_back(static_cast<int>(raised.line.size()));
      raised.line += ' ';
      ++i;
    } else {
      raised.line += text[i];
    }
  }
  return raised;
}
