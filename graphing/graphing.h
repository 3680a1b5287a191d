// Curve functions, the coordinate frame, the curve plotters and thumbnails.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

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

// A curve as a value: y at any x. Either a curve function with its three
// coefficients (a taught curve, evaluated exactly as its function rounds), or
// any function of x, such as a formula the pupil typed. Where it has no value
// it answers NaN.
class CurveFunction {
 public:
  // f(x, p1, p2, p3), the coefficients passed to f unchanged.
  CurveFunction(curve_fn f, double p1 = 0, double p2 = 0, double p3 = 0) : f_(f), p_{p1, p2, p3} {}
  CurveFunction(curve_fn f, Coefficients c) : CurveFunction(f, c.p1, c.p2, c.p3) {}
  CurveFunction(Curve curve, Coefficients c) : CurveFunction(function_of(curve), c) {}
  // y(x) for any callable y taking and giving a double.
  template <class Y>
  requires std::is_invocable_r_v<double, const Y&, double>
  explicit CurveFunction(Y y) : y_(std::move(y)) {}

  double operator()(double x) const { return f_ ? f_(x, p_[0], p_[1], p_[2]) : y_(x); }

 private:
  curve_fn f_ = nullptr;
  std::array<double, 3> p_{};
  std::function<double(double)> y_;
};

// ---- frames --------------------------------------------------------------------------

// The scales of a frame: the y units the viewport's height covers and the x
// range sampled, whose length the viewport's width covers.
struct PlotScale {
  float y_span;
  float x_min;
  float x_max;
};

// Where the "1" of a unit is written beside the axes.
enum class UnitLabels {
  none,
  x_one,  // below x = 1
  y_one,  // left of y = 1
  both,   // centred on both units (the equal-unit frames show that they are alike)
};

// The frame a curve is plotted in, as a value: its scales, where its origin
// stands, its ticks, and whether a unit is as long across as up. With equal
// units the y span sets both scales and curves are sampled across the whole
// viewport, wherever they are shifted to; the x range is then unused.
struct Frame {
  PlotScale scale;
  bool equal_units = false;
  int origin_divisor = 2;  // the point (centre_x, centre_y) stands at width / divisor, height / 2
  // The point of the plane shown where the origin would stand; (0, 0) puts
  // the axes there. Only the equal-unit frames move it (a view that moves).
  double centre_x = 0, centre_y = 0;
  // "|" along the x axis and "-" along the y axis dividing the viewport into
  // this many equal parts from its edge; in an equal-unit frame (the linear
  // one) any number of them puts one at every whole unit.
  int edge_ticks = 0;
  // Marks at the multiples of this many units along both axes, numbered
  // where the numbers keep apart (0: none).
  double tick_step = 0;
  UnitLabels unit_labels = UnitLabels::none;
  // x units between the curve's samples.
  double sample_step = 0.03;
  // The menus' small pictures of the frame's curves; none for frames no
  // menu shows.
  std::optional<PlotScale> thumbnail = std::nullopt;

  // The frames of the pages.
  static const Frame linear, quadratic, power, exponential, logarithmic;
  static const Frame parabola_lesson;   // x -6..6, y -5..5: about 14 pixels a unit both ways
  static const Frame mirror;            // origin in the middle, 12 y units: x -7..7, y -6..6
  static const Frame logarithm_lesson;  // y axis at a fifth, 7 y units: x -1.6..6.6, y -3.5..3.5
  // Equal units, y_span of them up the viewport, centred on (x, y), with
  // numbered ticks every tick_step units.
  static constexpr Frame centred_view(double x, double y, float y_span, double tick_step);
};

// The named frames. Their thumbnail scales are tuned for small boxes: taller
// y spans for the powers, a short range for the exponential. The linear
// frame has as long a unit across as up (14.4 pixels on 640x480), so that
// y = x stands at 45 degrees: y -5..5, x about -5.9..5.9.
inline constexpr Frame Frame::linear{
    .scale = {10.0f, 0, 0}, .equal_units = true, .edge_ticks = 10, .thumbnail = {{10.0f, -6.0f, 6.0f}}};
// The quadratic frame marks every unit along both axes and numbers every
// second one, so that a vertex can be read off the picture.
inline constexpr Frame Frame::quadratic{
    .scale = {25.0f, -6.0f, 6.0f}, .tick_step = 1, .thumbnail = {{25.0f, -6.0f, 6.0f}}};
inline constexpr Frame Frame::power{.scale = {20.0f, -7.0f, 7.0f}, .thumbnail = {{100.0f, -6.0f, 6.0f}}};
inline constexpr Frame Frame::exponential{
    .scale = {10.0f, -2.0f, 2.0f}, .unit_labels = UnitLabels::y_one, .thumbnail = {{4.0f, -2.0f, 0.5f}}};
inline constexpr Frame Frame::logarithmic{.scale = {5.0f, 0.125f, 4.6f},
                                          .origin_divisor = 5,
                                          .unit_labels = UnitLabels::x_one,
                                          .thumbnail = {{5.0f, 0.125f, 4.0f}}};
inline constexpr Frame Frame::parabola_lesson{.scale = {10.0f, -6.0f, 6.0f}};
// 12 pixels a unit on 640x480.
inline constexpr Frame Frame::mirror{.scale = {12.0f, 0, 0}, .equal_units = true, .unit_labels = UnitLabels::both};
// 20.6 pixels a unit.
inline constexpr Frame Frame::logarithm_lesson{
    .scale = {7.0f, 0, 0}, .equal_units = true, .origin_divisor = 5, .unit_labels = UnitLabels::both};
constexpr Frame Frame::centred_view(double x, double y, float y_span, double tick_step) {
  return {.scale = {y_span, 0, 0}, .equal_units = true, .centre_x = x, .centre_y = y, .tick_step = tick_step};
}

// A curve as the plotters draw it: its function in its frame with its
// coefficients.
struct PlottedCurve {
  Curve curve;
  Frame frame;
  Coefficients c;
};
// The curve's function with its coefficients.
inline CurveFunction curve_of(const PlottedCurve& curve) { return {curve.curve, curve.c}; }

// ---- the exercise coordinate frame ------------------------------------------------

// The rectangle of every exercise graph: the graph panel inset by 50 on the
// left, 20 at the top, 260 on the right and 60 at the bottom; (50, 84)-(219,
// 228) on 640x480.
Rect graph_viewport(const ExercisePanels& panels);
// Makes graph_viewport(panels) the viewport, clipping on.
void set_graph_viewport(const ExercisePanels& panels);

// The thick white rule above the bottom panel at y 288, then the axes of the
// frame in the graph viewport of screen_layout: the axes through the frame's
// origin with arrow heads, "x", "y" and "0", the "1"s of its unit labels,
// and the numbered marks of its tick step (the quadratic frame's). Leaves
// colour 15, a thin solid line and the whole screen as the viewport. Nothing
// is cleared first.
void draw_axes(const Frame& frame);
// The screen boxes of the texts draw_axes writes ("x", "y", "0" and the
// "1"s; not the quadratic frame's numbered marks): what a label drawn into
// the graph afterwards keeps off.
std::vector<Rect> axis_text_boxes(const Frame& frame);

// The axes of a frame with numbered ticks, in the current viewport and the
// colour: each axis where it crosses the viewport, with its arrow head and
// "x" or "y", a mark at every multiple of the frame's tick step with its
// number beside it (every n-th where they would touch), and "0" at the
// origin. Where an axis lies outside the viewport its numbers stand along
// the nearer edge instead. Numbers are left out evenly until the widest of
// them keeps apart from its neighbours. Gives the rectangles of every number
// and letter written, in the viewport's coordinates, so that labels can keep
// off them.
std::vector<Rect> draw_numbered_axes(const Frame& frame, int colour);
// A tick step of 1, 2 or 5 times a power of ten, the smallest whose ticks
// stand at least min_pixels apart when `pixels` pixels show `units` units.
double round_tick_step(double units, int pixels, int min_pixels);

// ---- curve plotters ------------------------------------------------------------------

// Draws y = f(x - shift_x) + shift_y as a polyline into the current viewport,
// with the x range, y span and origin of the frame scaled to the viewport,
// in the current colour and line style, sampling x from the frame's x min in
// steps of its sample step (0.03 in the named frames; single precision)
// while x < x max (across the whole viewport in the equal-unit frames). A frame with edge ticks also writes its
// "|" and "-" tick marks along the axes. Samples where f has no value (NaN)
// are left out and lift the pen, which also lifts across a pole or a jump
// that leaves the viewport; where the curve reaches the edge of its domain
// between two samples, its last point there is drawn (a logarithm runs on
// down beside its asymptote). Infinite and huge values lie far outside and
// are clipped. The current position ends on the last point drawn.
void plot_curve(const CurveFunction& f, const Frame& frame, double shift_x = 0, double shift_y = 0);
// The same curve with x and y exchanged, the graph of the inverse function in
// the same frame: the pixels plot_curve would draw, turned about y = x. Only
// the frames with as long a unit across as up and centred on (0, 0) have a
// mirror line; in the others nothing is drawn. No tick marks.
void plot_inverse(const CurveFunction& f, const Frame& frame, double shift_x = 0, double shift_y = 0);

// The pixel of the point (x, y) of the frame in the current viewport, where
// plot_curve puts a sample there.
struct PlotPixel {
  int x, y;
};
PlotPixel plot_pixel(const Frame& frame, double x, double y);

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
PlotWindow graph_window(const Frame& frame);
// The same for the frame in a viewport of the given size.
PlotWindow frame_window(const Frame& frame, int width, int height);

// ---- special points ------------------------------------------------------------------

enum class PointKind { zero, highest, lowest, crossing };
// A point of a curve worth marking: where it meets the x axis, where its
// slope changes sign, or where it meets another curve (curve < other).
struct SpecialPoint {
  double x, y;
  PointKind kind;
  std::size_t curve, other;  // other is curve itself but for a crossing
};
// Every such point of the curves with x inside the window and y inside or
// on its edges, found on a grid of `samples` steps across the window: a
// change of sign between two samples is a root (unless the values grow
// towards it: a pole), a change of direction a highest or lowest point
// refined where the slope changes sign, and such a point at 0 (within a
// billionth of the window's height) is also a root that only touches, as is
// a root at a domain's edge (sqrt(x) at 0). Roots are accurate to about the
// last double, turns to about 1e-11 of the window's width. Curve by curve:
// zeros, then turns (none at a zero); then crossings pair by pair.
std::vector<SpecialPoint> find_special_points(std::span<const CurveFunction> curves, const PlotWindow& window,
                                              int samples);

// ---- thumbnails --------------------------------------------------------------------------

// A small picture for the menus: axes filling the current viewport (with
// arrow heads, "x" and "y", no "0") and the curve, in the frame's thumbnail
// scale, sampled in steps of 0.015, all in the colour, which stays set. A
// frame without a thumbnail scale draws nothing.
void draw_thumbnail(const CurveFunction& f, const Frame& frame, int colour);
