// The one writer of a number as printf's %g writes it, in a given number of
// significant digits, without trailing zeros and never as "-0": the numbers
// along the axes ("0.2", "-15", "1e+06"), the free graphing page's values,
// the record's seconds. (The exercises write their exact values as a
// textbook does: units/textbook.h.)
#pragma once

#include <string>

std::string number_text(double value, int significant_digits);
