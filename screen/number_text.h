// The one writer of numbers: a double as printf's "%.*g" and "%.*f" write it,
// the correctly rounded decimal of its binary value (ties to even), so that
// records and pages read as they always have. number_text never writes "-0":
// the numbers along the axes ("0.2", "-15", "1e+06"), the free graphing
// page's values, the record's seconds. (The exercises write their exact
// values as a textbook does: units/textbook.h.)
#pragma once

#include <string>

// "%.*g": significant_digits (0 counts as 1) without trailing zeros, in
// exponent form ("1e-05", "1.5e+20") below 0.0001 or from
// 10^significant_digits on; -0 as "0". "inf", "-inf", "nan" as printf.
std::string number_text(double value, int significant_digits);
// "%.*f": decimals digits after the point ("-0.0" for -0.04 with one).
std::string fixed_text(double value, int decimals);
