// Curve functions, the coordinate frame, the curve plotters and thumbnails.
#pragma once

#include <array>

// y for x and up to three coefficients; coefficients a curve does not use are
// ignored.
using curve_fn = double (*)(double x, double p1, double p2, double p3);

// The curves the program teaches. Arguments are rounded to single precision
// first where noted; pow and log give NaN or infinities where undefined.
double linear_fn(double x, double p1, double p2, double p3);     // p1*x + p2 (x, p1, p2 single)
double quadratic_fn(double x, double p1, double p2, double p3);  // ((p1*x)*x + p2*x) + p3 (all single)
double power_fn(double x, double p1, double p2, double p3);      // x^p1 (x, p1 single)
double exponential_fn(double x, double p1, double p2, double p3);  // p1^x (x, p1 single)
double logarithm_fn(double x, double p1, double p2, double p3);  // ln x / ln p1 (not rounded)

// One curve per main-menu entry, filled at start and never changed.
using FunctionTable = std::array<curve_fn, 8>;
extern FunctionTable function_table;
void fill_function_table();
