// Curve functions, the coordinate frame, the curve plotters and thumbnails.
#pragma once

#include <array>
#include <cmath>
#include <limits>

#include "layout.h"

// ---- curve functions ---------------------------------------------------------------

// y for x and up to three coefficients; coefficients a curve does not use are
// ignored.
using curve_fn = double (*)(double x, double p1, double p2, double p3);

// The curves the program teaches. Arguments are rounded to single precision
// first where noted and the arithmetic is done in double; pow and log give
// NaN or infinities where undefined.
double linear_fn(double x, double p1, double p2, double p3);       // p1*x + p2 (x, p1, p2 single)
double quadratic_fn(double x, double p1, double p2, double p3);    // ((p1*x)*x + p2*x) + p3 (all single)
double power_fn(double x, double p1, double p2, double p3);        // x^p1 (x, p1 single)
double exponential_fn(double x, double p1, double p2, double p3);  // p1^x (x, p1 single)
double logarithm_fn(double x, double p1, double p2, double p3);    // ln x / ln p1 (not rounded)

// The coefficients (p1, p2, p3) of one curve.
struct Coefficients {
  float p1, p2, p3;
};

// The curves, named, and the function of each.
enum class Curve { linear, quadratic, power, exponential, logarithm };
inline constexpr std::array<curve_fn, 5> function_table = {linear_fn, quadratic_fn, power_fn, exponential_fn,
                                                           logarithm_fn};
constexpr curve_fn function_of(Curve curve) { return function_table[static_cast<std::size_t>(curve)]; }

// v rounded to single precision, also where a plain conversion would be
// undefined: beyond the float range it becomes an infinity, NaN stays NaN.
float single_out_of_range(double v);
inline float to_single(double v) {
  if (std::fabs(v) <= std::numeric_limits<float>::max()) return static_cast<float>(v);
  return single_out_of_range(v);
}

// ---- frames --------------------------------------------------------------------------

// The frame a curve is plotted in: x range, y span and origin. The mirror and
// logarithm-lesson frames have as many pixels per unit across as up, so that
// y = x stands at 45 degrees and a shift looks as long across as up; their
// curves are sampled across the whole viewport.
enum class Frame {
  linear,
  quadratic,
  power,
  exponential,
  logarithmic,
  parabola_lesson,   // x -6..6, y -5..5: about 14 pixels a unit both ways
  mirror,            // origin in the middle, 12 y units: x -7..7, y -6..6
  logarithm_lesson,  // y axis at a fifth, 7 y units: x -1.6..6.6, y -3.5..3.5
};

// A curve as the plotters draw it: its function in its frame with its
// coefficients.
struct PlottedCurve {
  Curve curve;
  Frame frame;
  Coefficients c;
};

// ---- the exercise coordinate frame ------------------------------------------------

// The rectangle of every exercise graph: the graph panel inset by 50 on the
// left, 20 at the top, 260 on the right and 60 at the bottom; (50, 84)-(219,
// 228) on 640x480.
Rect graph_viewport(const ExercisePanels& panels);
// Makes graph_viewport(panels) the viewport, clipping on.
void set_graph_viewport(const ExercisePanels& panels);

// The thick white rule above the bottom panel at y 288, then the axes of the
// frame in the graph viewport of screen_layout: the axes through the frame's
// origin with arrow heads, "x", "y" and "0", and the "1" on
// the axis of the exponential (y = 1) and logarithmic (x = 1) frames. Leaves
// colour 15, a thin solid line and the whole screen as the viewport. Nothing
// is cleared first.
void draw_axes(Frame frame);

// ---- curve plotters ------------------------------------------------------------------

// Draws y = f(x - shift_x) + shift_y as a polyline into the current viewport,
// with the x range, y span and origin of the frame scaled to the viewport,
// in the current colour and line style, sampling x from the frame's x min in
// steps of 0.03 (single precision) while x < x max. The linear frame also
// writes a "|" and a "-" tick mark per unit along the axes. Samples where
// f has no value (NaN) are left out and lift the pen, which also lifts across
// a pole or a jump that leaves the viewport; where the curve reaches the edge
// of its domain between two samples, its last point there is drawn (a
// logarithm runs on down beside its asymptote). Infinite and huge values lie
// far outside and are clipped. The current position ends on the last point
// drawn.
void plot_curve(curve_fn f, Frame frame, double p1, double p2, double p3, double shift_x, double shift_y);
// The same curve with x and y exchanged, the graph of the inverse function in
// the same frame: the pixels plot_curve would draw, turned about y = x. Only
// the frames with as long a unit across as up (equal_scale) have a mirror
// line; in the others nothing is drawn. No tick marks.
void plot_inverse(curve_fn f, Frame frame, double p1, double p2, double p3, double shift_x, double shift_y);

// The pixel of the point (x, y) of the frame in the current viewport, where
// plot_curve puts a sample there.
struct PlotPixel {
  int x, y;
};
PlotPixel plot_pixel(Frame frame, double x, double y);

// The part of the plane the graph viewport shows in the frame: x from left
// to right, y from bottom to top.
struct PlotWindow {
  double left, right, bottom, top;
  // (x, y) lies inside, off the edges.
  constexpr bool shows(double x, double y) const { return x > left && x < right && y > bottom && y < top; }
  // Some stretch of the line y = kx + b lies inside.
  constexpr bool shows_line(double k, double b) const {
    const double at_left = k * left + b, at_right = k * right + b;
    return (at_left > bottom || at_right > bottom) && (at_left < top || at_right < top);
  }
};
PlotWindow graph_window(Frame frame);

// ---- thumbnails --------------------------------------------------------------------------

// A small picture for the menus: axes filling the current viewport (with
// arrow heads, "x" and "y", no "0") and the curve, scaled for small boxes and sampled in steps of 0.015,
// all in the colour, which stays set. The frames from linear to logarithmic
// have thumbnail scales; any other draws nothing.
void draw_thumbnail(curve_fn f, Frame frame, Coefficients c, int colour);
