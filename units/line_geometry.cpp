/*
 * Works out where two lines meet and how they lie, and asks the linear frame's window what it
 * shows. Texts and exact points go through Exact, the rest stays in float.
 */
#include "line_geometry.h"

#include <cmath>

#include "activity.h"
#include "graphing.h"
#include "textbook.h"

std::string format_line(const char* prefix, Exact k, Exact b) { return prefix + line_text(k, b); }

Exact exact_k(const Line& l) { return Exact::of(l.k); }
Exact exact_b(const Line& l) { return Exact::of(l.b); }
ExactLine exact_line(const Line& l) { return {exact_k(l), exact_b(l)}; }

// Setting k1x+b1 equal to k2x+b2 gives x; y=2x+1 and y=-x+4 meet at x=3/3=1, y=3. The slopes must
// differ, or the divisor is zero.
ExactPoint exact_intersection(const Line& first, const Line& second) {
  const Exact x = (exact_b(second) - exact_b(first)) / (exact_k(first) - exact_k(second));
  return {x, exact_k(first) * x + exact_b(first)};
}

Crossing line_intersection(const Line& first, const Line& second) {
  const float x = (second.b - first.b) / (first.k - second.k);
  const float y = (second.b - first.b) * first.k / (first.k - second.k) + first.b;
  return {x, y};
}

Relation relation_of(const Line& first, const Line& second) {
  // Tested before parallel, because coinciding lines can have equal slopes too.
  if (std::fabs(first.k - second.k) < zero_limit && std::fabs(first.b - second.b) < zero_limit) return coinciding;
  return first.k == second.k ? parallel : intersecting;
}

int sign(float v) { return (v > 0) - (v < 0); }

bool line_seen(float k, float b) { return graph_window(Frame::linear).shows_line(k, b); }

namespace {

constexpr double point_margin = 0.25;  // of a unit, off the frame's edges

}  // namespace

bool point_seen(float x, float y) {
  const PlotWindow w = graph_window(Frame::linear);
  // Each edge moves inwards by the margin, so a bottom edge at -5 becomes -4.75.
  return PlotWindow{w.left + point_margin, w.right - point_margin, w.bottom + point_margin, w.top - point_margin}.shows(
      x, y);
}
