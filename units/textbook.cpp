// The textbook writer of numbers and equations.
#include "textbook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "number_text.h"

namespace {

// The decimal digits of a terminating fraction: num/den with den = 2^a 5^b.
std::string terminating_text(Exact v) {
  // The sign is put back only at the end, so the digits come from the magnitude. The loop below
  // ends only when some power of ten clears the denominator, which is why number_text tests
  // terminates() first.
  std::int64_t num = std::llabs(v.num()), den = v.den(), scale = 1;
  int places = 0;
  while ((num * scale) % den != 0) scale *= 10, ++places;
  const std::int64_t scaled = num * scale / den;
  std::string digits = std::to_string(scaled);
  if (places > 0) {
    // Pads with zeros so that a digit is left before the point: 1/20 gives scaled 5 with 2 places,
    // padded to "005" and then written "0.05".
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
    // The sign is already written, so only the size is left. A size of 1 is dropped before a
    // factor but kept for a constant, which would otherwise vanish: -1 and 1 give "-x+1".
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
  // Kept in a named local because SumTerm holds only a view of its factor; the string must live
  // until sum_text returns.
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
      // The cell is counted in the shortened line, not in the text: each earlier "^2" has already
      // moved it one to the left.
      raised.raised_cells.push_back(static_cast<int>(raised.line.size()));
      raised.line += ' ';
      ++i;
    } else {
      raised.line += text[i];
    }
  }
  return raised;
}

namespace {

constexpr std::int64_t largest_computed_denominator = 100;
constexpr double computed_agreement = 1e-9, least_agreement = 1e-12;

// The first continued-fraction convergent of v within the agreement, or
// nothing when none with a small denominator is.
std::optional<Exact> fraction_near(double v) {
  // Relative below 1, absolute above; the small addend keeps the tolerance from shrinking to
  // nothing near 0, so a residue such as 1e-13 becomes 0.
  const double tolerance = computed_agreement * std::min(1.0, std::fabs(v)) + least_agreement;
  // Written as a negation so that NaN is turned away too; the bound keeps the first floor within
  // std::int64_t.
  if (!(std::fabs(v) < 1e15)) return std::nullopt;
  // Convergents p/q: p(n) = a p(n-1) + p(n-2), likewise q.
  double rest = v;
  // p0/q0 is the latest convergent and p1/q1 the one before it; these seeds make the first pass
  // give floor(v)/1. For 0.33333333333 the passes give 0/1, then 1/3, which agrees.
  std::int64_t p0 = 1, q0 = 0, p1 = 0, q1 = 1;
  for (int i = 0; i < 40; ++i) {
    const double a = std::floor(rest);
    const std::int64_t p = static_cast<std::int64_t>(a) * p0 + p1, q = static_cast<std::int64_t>(a) * q0 + q1;
    // For sqrt(2) the convergents reach 99/70, still too far off, and the next denominator, 169,
    // ends the search.
    if (q > largest_computed_denominator) return std::nullopt;
    if (std::fabs(v - static_cast<double>(p) / static_cast<double>(q)) <= tolerance) return Exact(p, q);
    p1 = p0, q1 = q0, p0 = p, q0 = q;
    // A whole rest ends the expansion; going on would divide by zero.
    if (rest - a == 0) return std::nullopt;
    rest = 1 / (rest - a);
  }
  return std::nullopt;
}

}  // namespace

std::string computed_number_text(double v) {
  if (const std::optional<Exact> exact = fraction_near(v)) return number_text(*exact);
  return number_text(v, 4);
}
