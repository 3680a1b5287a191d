// Pieces shared by the coordinate frame, the curve plotters and the
// thumbnails: viewport size, origin, the pair of axes and the sampling loop.
#pragma once

#include "graphing.h"

// A plot type's scales: the y units the viewport's height covers and the x
// range sampled, whose length the viewport's width covers.
struct PlotScale {
  float y_span;
  float x_min;
  float x_max;
};

// Width and height of the current viewport (right - left, bottom - top).
struct ViewSize {
  int width, height;
};
ViewSize current_view_size();

// Pixel position of the point (0, 0) in a viewport of the size: the middle,
// except for the logarithmic type, whose y axis stands at a fifth of the
// width.
struct Origin {
  int x, y;
};
Origin plot_origin(int plot_type, ViewSize size);

// The two axes through the origin across the whole viewport, with arrow heads
// and the labels "x" and "y", in the current colour.
void draw_axis_pair(ViewSize size, Origin origin);

// Which way a curve is laid into the frame.
enum class Orientation { graph, inverse };

// Samples x from scale.x_min, kept in single precision, while x < x_max, adding
// step each time, and draws the polyline through the points of
// f(x, p1, p2, p3) + shift_y; see plot_curve and plot_inverse.
void trace_curve(curve_fn f, const PlotScale& scale, Origin origin, ViewSize size, Orientation orientation, double p1,
                 double p2, double p3, double shift_x, double shift_y, double step);
