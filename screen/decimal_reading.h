// The one reader of decimals: an answer's numbers as the pupil types them
// ("12", "0.5", ".5", "5.") and a record's seconds as number_text wrote them
// ("2.5", "1e-05"), read into the double nearest to the decimal's exact
// value, as strtod reads it.
#pragma once

#include <optional>
#include <string_view>

// The value of the whole text: digits with at most one point and at least
// one digit, then an exponent ("e", "E", a sign or none, digits) or none.
// Nothing else: no sign, space, hexadecimal or "inf". Beyond the doubles'
// range it is infinity, below it zero. A text of more than 64 significant
// digits is no decimal (an entry field holds 31 characters, a record's
// seconds under 40).
std::optional<double> decimal_value(std::string_view text);
