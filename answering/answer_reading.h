// Reading typed answers for judging, one function for each kind of answer
// the program asks for. Every one reads the field's text with the one
// expression reader (expression.h). A text that is malformed, or has no
// finite value, reads as nothing: a wrong answer in the exercises, a refused
// value in the demonstrations, never a value taken from a piece of the text.
#pragma once

#include <optional>
#include <string_view>

// A line y = kx + b in single precision, as the exercises hold their lines.
struct LineAnswer {
  float k, b;
};

// The text written linear in x, in any form: 2x+3, 3+2x, (2x+3), 2(x+1.5),
// 2/3x-1.5, x/2, 7/2+2x. A plain number is the line with k = 0. Nothing for
// x^2, xx, 1/x, 2^x and every other expression not linear in x, and when k
// or b lies beyond single precision.
std::optional<LineAnswer> read_linear_answer(std::string_view text);

// The value of an expression without x: -1/3, 2^3, (1+2)/4. Nothing when it
// holds an x or has no finite single-precision value.
std::optional<float> read_number_answer(std::string_view text);

// A number answer whose value is a whole number (2, 2.0, 4/2), in the range
// of int; nothing for 0.5 or 2.7.
std::optional<int> read_integer_answer(std::string_view text);

// The digit of a choice: the text is that one digit and nothing else.
std::optional<char> read_choice_answer(std::string_view text);

// True when typed and expected, both read as expressions in x, have the
// same value at each of a few points spread over -3 to 5, within a relative
// 1e-9: 3^(-4+x), 3^x/81 and (3)^(x-4) are the same function as 3^(x-4).
// The expected expression must have a value at every one of those points.
bool same_function(std::string_view typed, std::string_view expected);
