// The curve plotters: the plot types' scales, the sampling loop shared with
// the thumbnails, and the tick marks of the linear frame.
#include <array>
#include <cmath>

#include "graphing.h"
#include "platform.h"
#include "plot_scale.h"

namespace {

struct PlotType {
  PlotScale curve;      // plot_curve
  float inverse_x_max;  // plot_inverse samples up to this
};

constexpr std::array<PlotType, plot_type_count> plot_types{{
    {{10.0f, -5.0f, 5.0f}, 5.0f},     // linear
    {{25.0f, -6.0f, 6.0f}, 6.0f},     // quadratic
    {{20.0f, -7.0f, 7.0f}, 7.0f},     // power
    {{10.0f, -2.0f, 2.0f}, 2.0f},     // exponential
    {{5.0f, 0.125f, 4.6f}, 4.0f},     // logarithmic
    {{10.0f, -6.0f, 6.0f}, 6.0f},
    {{25.0f, -6.0f, 6.0f}, 6.0f},
}};

constexpr double plot_step = 0.03;
constexpr int tick_count = 10;
constexpr int logarithmic_origin_divisor = 5;

bool known_plot_type(int plot_type) { return plot_type >= 0 && plot_type < plot_type_count; }

// "|" along the x axis and "-" along the y axis, one per unit of the linear
// frame, the first at the viewport's edge.
void draw_ticks(ViewSize size, Origin origin) {
  for (int i = 0; i < tick_count; ++i) {
    outtextxy(i * size.width / tick_count - 2, origin.y - 4, "|");
    outtextxy(origin.x - 4, i * size.height / tick_count - 2, "-");
  }
}

}  // namespace

ViewSize current_view_size() {
  viewporttype vp{};
  getviewsettings(&vp);
  return {vp.right - vp.left, vp.bottom - vp.top};
}

Origin plot_origin(int plot_type, ViewSize size) {
  const int divisor = plot_type == logarithmic_plot ? logarithmic_origin_divisor : 2;
  return {size.width / divisor, size.height / 2};
}

void trace_curve(curve_fn f, const PlotScale& scale, Origin origin, ViewSize size, Orientation orientation, double p1,
                 double p2, double p3, double shift_x, double shift_y, double step) {
  const double x_units = static_cast<double>(scale.x_max - scale.x_min);
  const double y_units = scale.y_span;
  bool pen_up = true;
  for (float x = scale.x_min; x < scale.x_max; x = to_single(x + step)) {
    const float y = to_single(f(x, p1, p2, p3) + shift_y);
    if (std::isnan(y)) {
      pen_up = true;
      continue;
    }
    const double across = orientation == Orientation::graph ? x + shift_x : y;
    const double up = orientation == Orientation::graph ? y : x + shift_x;
    const int px = pixel_coord(size.width * across / x_units + origin.x);
    const int py = pixel_coord(origin.y - size.height * up / y_units);
    if (pen_up) moveto(px, py);
    pen_up = false;
    lineto(px, py);
  }
}

void plot_curve(curve_fn f, int plot_type, double p1, double p2, double p3, double shift_x, double shift_y) {
  if (!known_plot_type(plot_type)) return;
  const ViewSize size = current_view_size();
  const Origin origin = plot_origin(plot_type, size);
  if (plot_type == linear_plot) draw_ticks(size, origin);
  trace_curve(f, plot_types[static_cast<std::size_t>(plot_type)].curve, origin, size, Orientation::graph, p1, p2, p3,
              shift_x, shift_y, plot_step);
}

void plot_inverse(curve_fn f, int plot_type, double p1, double p2, double p3, double shift_x, double shift_y) {
  if (!known_plot_type(plot_type)) return;
  const PlotType& type = plot_types[static_cast<std::size_t>(plot_type)];
  PlotScale scale = type.curve;
  scale.x_max = type.inverse_x_max;
  const ViewSize size = current_view_size();
  trace_curve(f, scale, plot_origin(plot_type, size), size, Orientation::inverse, p1, p2, p3, shift_x, shift_y,
              plot_step);
}
