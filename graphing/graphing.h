// Curve functions, the coordinate frame, the curve plotters and thumbnails.
#pragma once

#include <array>

// y for x and up to three coefficients; coefficients a curve does not use are
// ignored.
using curve_fn = double (*)(double x, double p1, double p2, double p3);

// One curve per main-menu entry, filled at start and never changed.
using FunctionTable = std::array<curve_fn, 8>;
extern FunctionTable function_table;
void fill_function_table();
