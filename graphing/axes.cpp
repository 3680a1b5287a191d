// The coordinate frame of the exercise pages and the pair of axes it shares
// with the thumbnails.
#include "graphing.h"
#include "layout.h"
#include "platform.h"
#include "plot_scale.h"

namespace {

// The graph viewport's inset from the graph panel.
constexpr int inset_left = 50, inset_top = 20, inset_right = 260, inset_bottom = 60;

constexpr int rule_y = 288;  // the rule above the bottom panel
constexpr int arrow_size = 3;
constexpr int label_offset = 8;      // labels sit this far right of or below an axis
constexpr int label_width = 10;      // "x" stands this far left of the arrow head
constexpr int x_unit_label_dx = 40;  // the "1" of x = 1, right of the origin

constexpr int half_glyph = 4;

// "1" where the unit lies on the axis: below x = 1 on the logarithmic frame,
// left of y = 1 on the exponential one, and centred on both units of the
// equal-unit frames, which thus show that the units are alike.
void draw_unit_label(const Frame& frame, ViewSize size, Origin origin) {
  if (frame.unit_labels == UnitLabels::x_one) outtextxy(origin.x + x_unit_label_dx, origin.y + label_offset, "1");
  if (frame.unit_labels == UnitLabels::y_one) outtextxy(origin.x - label_width, origin.y * 3 / 4, "1");
  if (frame.unit_labels == UnitLabels::both) {
    const FrameMap map = plot_frame(frame, size);
    const int unit = static_cast<int>(size.height / map.y_units);
    outtextxy(origin.x + unit - half_glyph, origin.y + label_offset, "1");
    outtextxy(origin.x - label_width, origin.y - unit - half_glyph, "1");
  }
}

}  // namespace

Rect graph_viewport(const ExercisePanels& panels) {
  const Rect& p = panels[graph_panel];
  return {p.left + inset_left, p.top + inset_top, p.right - inset_right, p.bottom - inset_bottom};
}

void set_graph_viewport(const ExercisePanels& panels) {
  const Rect r = graph_viewport(panels);
  setviewport(r.left, r.top, r.right, r.bottom, 1);
}

void draw_axis_pair(ViewSize size, Origin origin) {
  const int w = size.width, h = size.height;
  line(0, origin.y, w, origin.y);
  line(origin.x, 0, origin.x, h);
  outtextxy(w - label_width, origin.y + label_offset, "x");
  outtextxy(origin.x + label_offset, 0, "y");
  line(w, origin.y, w - arrow_size, origin.y - arrow_size);
  line(w, origin.y, w - arrow_size, origin.y + arrow_size);
  line(origin.x, 0, origin.x - arrow_size, arrow_size);
  line(origin.x, 0, origin.x + arrow_size, arrow_size);
}

void draw_axes(const Frame& frame) {
  full_screen_viewport();
  setcolor(frame_colour);
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  line(0, rule_y, getmaxx(), rule_y);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);

  set_graph_viewport(screen_layout.exercise_panels);
  const ViewSize size = current_view_size();
  const Origin origin = plot_origin(frame, size);
  draw_unit_label(frame, size, origin);
  draw_axis_pair(size, origin);
  outtextxy(origin.x - label_offset, origin.y + label_offset, "0");
  full_screen_viewport();
}
