// A page text with numbers put into it as printf puts them, for the
// directives the program's texts use: %d and %i (with "+" for a sign
// always), %c, %s, %g (with ".N" for N significant digits) and %%, each
// with "N$" to take the Nth value instead of the next. Numbers go through
// number_text.h. Other directives are written out as they stand.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// One value of a formatted text: an integer or character, a real number or
// a text.
struct FormatValue {
  FormatValue(int v) : kind(Kind::integer), integer(v) {}
  FormatValue(char c) : kind(Kind::integer), integer(c) {}
  FormatValue(double v) : kind(Kind::real), real(v) {}
  FormatValue(const char* t) : kind(Kind::text), text(t) {}

  enum class Kind { integer, real, text } kind;
  union {
    int integer;
    double real;
    const char* text;
  };
};

std::string formatted_text(std::string_view format, std::initializer_list<FormatValue> values);
