/*
 * Copies the format through and replaces each directive by its value. A directive is parsed first,
 * then its value is looked up and its kind checked, and only then written. That order matters
 * because FormatValue is a union: only the member its kind names may be read. A directive with no
 * matching value is copied as it stands.
 */
#include "formatted_text.h"

#include <cstddef>
#include <optional>

#include "number_text.h"

namespace {

constexpr int general_digits = 6;  // printf's precision for %g

// A directive after its '%': the value's place ("N$") if given, "+",
// ".N", the conversion character.
struct Directive {
  // Counted from zero: "2$" is held as 1.
  std::optional<std::size_t> place;
  bool plus = false;
  int precision = general_digits;
  char conversion = '\0';
};

int number_at(std::string_view format, std::size_t& at) {
  int n = 0;
  for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at) n = n * 10 + (format[at] - '0');
  return n;
}

// Leading digits are a place only when "$" follows; otherwise reading goes back to them. So in
// "%5d" the conversion is '5', which fits nothing: "%5" is copied, then "d" as plain text. A "."
// without digits means precision 0.
Directive directive_at(std::string_view format, std::size_t& at) {
  Directive d;
  const std::size_t start = at;
  const int n = number_at(format, at);
  if (at < format.size() && format[at] == '$' && n > 0)
    d.place = static_cast<std::size_t>(n - 1), ++at;
  else
    at = start;
  if (at < format.size() && format[at] == '+') d.plus = true, ++at;
  if (at < format.size() && format[at] == '.') d.precision = number_at(format, ++at);
  if (at < format.size()) d.conversion = format[at++];
  return d;
}

std::string value_text(const Directive& d, const FormatValue& v) {
  switch (d.conversion) {
    case 'd':
    case 'i':
      // Zero gets the plus as well: "+0".
      return (d.plus && v.integer >= 0 ? "+" : "") + std::to_string(v.integer);
    case 'c':
      return std::string(1, static_cast<char>(v.integer));
    case 's':
      return v.text;
    default:  // 'g'
      return number_text(v.real, d.precision);
  }
}

// Whether the value is of the kind the conversion writes.
bool fits(char conversion, FormatValue::Kind kind) {
  switch (conversion) {
    case 'd':
    case 'i':
    case 'c':
      return kind == FormatValue::Kind::integer;
    case 's':
      return kind == FormatValue::Kind::text;
    case 'g':
      return kind == FormatValue::Kind::real;
    default:
      return false;
  }
}

}  // namespace

std::string formatted_text(std::string_view format, std::initializer_list<FormatValue> values) {
  std::string text;
  std::size_t next = 0;
  for (std::size_t at = 0; at < format.size();) {
    if (format[at] != '%') {
      text += format[at++];
      continue;
    }
    const std::size_t start = at++;
    if (at < format.size() && format[at] == '%') {
      text += '%', ++at;
      continue;
    }
    const Directive d = directive_at(format, at);
    // The counter moves on for a directive with a place too, as the argument is evaluated either
    // way: in "%1$d %d" the second directive takes the second value.
    const std::size_t place = d.place.value_or(next++);
    if (place < values.size() && fits(d.conversion, values.begin()[place].kind))
      text += value_text(d, values.begin()[place]);
    else
      text += format.substr(start, at - start);
  }
  return text;
}
