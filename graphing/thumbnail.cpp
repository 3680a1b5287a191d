// The small curve pictures of the menus.
#include "graphing.h"
#include "platform.h"
#include "plot_scale.h"

namespace {

constexpr double thumbnail_step = 0.015;

}  // namespace

void draw_thumbnail(const CurveFunction& f, const Frame& frame, int colour) {
  if (!frame.thumbnail) return;
  const PlotScale& scale = *frame.thumbnail;
  const ViewSize size = current_view_size();
  const Origin origin = plot_origin(frame, size);
  setcolor(colour);
  draw_axis_pair(size, origin);
  // The picture uses its own scale in place of the frame's: the viewport's width covers x_max -
  // x_min units and its height y_span, while the centre point keeps its default (0, 0).
  const FrameMap map{static_cast<double>(scale.x_max - scale.x_min), scale.y_span, origin};
  trace_curve(f, map, size, {scale.x_min, scale.x_max, thumbnail_step}, Orientation::graph, 0.0, 0.0);
}
