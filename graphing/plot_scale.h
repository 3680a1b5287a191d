// Pieces shared by the coordinate frame, the curve plotters and the
// thumbnails: viewport size, origin, the pair of axes and the sampling loop.
#pragma once

#include <optional>
#include <vector>

#include "graphing.h"

// Width and height of the current viewport (right - left, bottom - top).
struct ViewSize {
  int width, height;
};
ViewSize current_view_size();

// Pixel position of the frame's centre point in a viewport of the size (the
// origin, in a frame centred on (0, 0)): the middle, except in the frames
// whose y axis stands at a fifth of the width.
struct Origin {
  int x, y;
};
Origin plot_origin(const Frame& frame, ViewSize size);

// Where a frame puts its points: the units the viewport's width and height
// cover, the pixel of the centre point and the centre point. A point (x, y)
// lies at (W * (x - centre_x) / x_units + origin.x, origin.y - H * (y -
// centre_y) / y_units).
struct FrameMap {
  double x_units, y_units;
  Origin origin;
  double centre_x = 0, centre_y = 0;
};
// The map of a frame in a viewport of the size: x_units from the frame's
// sampled range, or as many pixels a unit across as up in the equal-unit
// frames.
FrameMap plot_frame(const Frame& frame, ViewSize size);
// Pixel coordinates (unrounded) of x across and y up in the map.
double pixel_across(const FrameMap& frame, ViewSize size, double x);
double pixel_up(const FrameMap& frame, ViewSize size, double y);

// The two axes through the origin across the whole viewport, with arrow heads
// and the labels "x" and "y", in the current colour.
void draw_axis_pair(ViewSize size, Origin origin);

// The marks at every multiple of the frame's tick step along the axes through
// `marks` (or along the edges where an axis lies outside), each with its
// number: below the x axis from numbers_y, left of the y axis. None when the
// frame has no tick step or more than one a pixel. Gives where the numbers
// went, in the viewport's coordinates.
std::vector<Rect> draw_numbered_ticks(const Frame& frame, Origin marks, int numbers_y);

// Which way a curve is laid into the frame: as its graph, or as its graph's
// pixels turned about the line through the origin at 45 degrees (the
// equal-scale frames).
enum class Orientation { graph, mirrored };

// The x values sampled: from `from`, kept in single precision, while x < to,
// adding step each time. Where the curve has no value at lead_in (an x
// before `from`, at the viewport's edge) but has one at `from`, it is drawn
// from the edge of its domain between them.
struct SampleRange {
  float from, to;
  double step;
  std::optional<double> lead_in = std::nullopt;
};

// Draws the polyline through the points of f(x) + shift_y for the
// sampled x; see plot_curve and plot_inverse. The pen is lifted where f has no
// value, across a pole and across a jump out of the viewport; where the curve
// ends at the edge of its domain the last defined point next to it is drawn
// too (a logarithm runs down beside its asymptote).
void trace_curve(const CurveFunction& f, const FrameMap& frame, ViewSize size, const SampleRange& range,
                 Orientation orientation, double shift_x, double shift_y);
