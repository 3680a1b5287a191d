// The small curve pictures of the menus.
#include <array>

#include "graphing.h"
#include "platform.h"
#include "plot_scale.h"

namespace {

// Scales tuned for small boxes: taller y spans for the powers, a short
// range for the exponential. The menus show the first seven plot types.
constexpr std::array<PlotScale, 7> thumbnail_scales{{
    {10.0f, -6.0f, 6.0f},   // linear
    {25.0f, -6.0f, 6.0f},   // quadratic
    {100.0f, -6.0f, 6.0f},  // power
    {4.0f, -2.0f, 0.5f},    // exponential
    {5.0f, 0.125f, 4.0f},   // logarithmic
    {10.0f, -6.0f, 6.0f},
    {25.0f, -6.0f, 6.0f},
}};

constexpr double thumbnail_step = 0.015;

}  // namespace

void draw_thumbnail(curve_fn f, int plot_type, double p1, double p2, double p3, int colour) {
  if (plot_type < 0 || plot_type >= static_cast<int>(thumbnail_scales.size())) return;
  const PlotScale& scale = thumbnail_scales[static_cast<std::size_t>(plot_type)];
  const ViewSize size = current_view_size();
  const Origin origin = plot_origin(plot_type, size);
  setcolor(colour);
  draw_axis_pair(size, origin);
  const FrameMap frame{static_cast<double>(scale.x_max - scale.x_min), scale.y_span, origin};
  trace_curve(f, frame, size, {scale.x_min, scale.x_max, thumbnail_step}, Orientation::graph, to_single(p1),
              to_single(p2), to_single(p3), 0.0, 0.0);
}
