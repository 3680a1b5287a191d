// The small curve pictures of the menus.
#include <array>

#include "graphing.h"
#include "platform.h"
#include "plot_scale.h"

namespace {

// Scales tuned for small boxes: taller y spans for the powers, a short
// range for the exponential; the frames from linear to logarithmic.
constexpr std::array<PlotScale, 5> thumbnail_scales{{
    {10.0f, -6.0f, 6.0f},   // linear
    {25.0f, -6.0f, 6.0f},   // quadratic
    {100.0f, -6.0f, 6.0f},  // power
    {4.0f, -2.0f, 0.5f},    // exponential
    {5.0f, 0.125f, 4.0f},   // logarithmic
}};

constexpr double thumbnail_step = 0.015;

}  // namespace

void draw_thumbnail(curve_fn f, Frame frame, Coefficients c, int colour) {
  const auto row = static_cast<std::size_t>(frame);
  if (row >= thumbnail_scales.size()) return;
  const PlotScale& scale = thumbnail_scales[row];
  const ViewSize size = current_view_size();
  const Origin origin = plot_origin(frame, size);
  setcolor(colour);
  draw_axis_pair(size, origin);
  const FrameMap map{static_cast<double>(scale.x_max - scale.x_min), scale.y_span, origin};
  trace_curve(f, map, size, {scale.x_min, scale.x_max, thumbnail_step}, Orientation::graph, c.p1, c.p2, c.p3, 0.0, 0.0);
}
