// The curve plotters: the frames' scales, the sampling loop shared with
// the thumbnails, and the tick marks of the linear frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "graphing.h"
#include "platform.h"
#include "plot_scale.h"

namespace {

struct PlotType {
  PlotScale curve;  // plot_curve; x range unused in the equal-scale frames
  // As many pixels per unit across as up (the y span sets both), and curves
  // sampled across the whole viewport wherever they are shifted to.
  bool equal_scale = false;
  int origin_divisor = 2;  // the y axis stands at width / divisor
};

// By Frame, in its order.
constexpr std::array<PlotType, 8> plot_types{{
    {{10.0f, -5.0f, 5.0f}},            // linear
    {{25.0f, -6.0f, 6.0f}},            // quadratic
    {{20.0f, -7.0f, 7.0f}},            // power
    {{10.0f, -2.0f, 2.0f}},            // exponential
    {{5.0f, 0.125f, 4.6f}, false, 5},  // logarithmic
    {{10.0f, -6.0f, 6.0f}},            // parabola lessons
    {{12.0f, 0, 0}, true},             // mirror: 12 px a unit on 640x480
    {{7.0f, 0, 0}, true, 5},           // logarithm lesson: 20.6 px a unit
}};
static_assert(plot_types.size() == static_cast<std::size_t>(Frame::logarithm_lesson) + 1, "a row for every frame");

constexpr double plot_step = 0.03;
constexpr int tick_count = 10;
// Halving a sample step this often reaches the last double before a domain's
// edge or a jump.
constexpr int bisection_limit = 64;
// Points between a domain's edge and the first sample inside it.
constexpr int lead_in_halvings = 40;

const PlotType& type_of(Frame frame) { return plot_types[static_cast<std::size_t>(frame)]; }

// "|" along the x axis and "-" along the y axis, one per unit of the linear
// frame, the first at the viewport's edge.
void draw_ticks(ViewSize size, Origin origin) {
  for (int i = 0; i < tick_count; ++i) {
    outtextxy(i * size.width / tick_count - 2, origin.y - 4, "|");
    outtextxy(origin.x - 4, i * size.height / tick_count - 2, "-");
  }
}

double pixel_across(const FrameMap& frame, ViewSize size, double x) {
  return size.width * x / frame.x_units + frame.origin.x;
}
double pixel_up(const FrameMap& frame, ViewSize size, double y) {
  return frame.origin.y - size.height * y / frame.y_units;
}

// The units of the frame between two pixel coordinates of the viewport,
// across or up, as sampled x; a step's worth beyond both so that the polyline
// runs to the viewport's edges.
SampleRange across_whole_view(double low_px, double high_px, double pixels, double units, int origin_px, double shift) {
  const double from = (low_px - origin_px) * units / pixels - shift - plot_step;
  const double to = (high_px - origin_px) * units / pixels - shift + plot_step;
  return {to_single(from), to_single(to), plot_step};
}

// The sampling loop of one curve: values, pixels and the places where the
// polyline must not be drawn straight from one sample to the next.
class Tracer {
 public:
  Tracer(curve_fn f, const FrameMap& frame, ViewSize size, Orientation orientation, double p1, double p2, double p3,
         double shift_x, double shift_y)
      : f_(f),
        frame_(frame),
        size_(size),
        orientation_(orientation),
        p1_(p1),
        p2_(p2),
        p3_(p3),
        shift_x_(shift_x),
        shift_y_(shift_y),
        value_view_(value_view()) {}

  void run(const SampleRange& range) {
    if (range.lead_in) {
      const Sample lead{*range.lead_in, value(*range.lead_in)};
      if (std::isnan(lead.value)) previous_ = lead;
    }
    for (float x = range.from; x < range.to; x = to_single(x + range.step)) step_to(x);
  }

 private:
  struct Sample {
    double x, value;
  };

  double value(double x) const { return to_single(f_(x, p1_, p2_, p3_) + shift_y_); }

  // The pixel row at which the value is laid off, and the range of it that
  // lies in the viewport (once turned, for a mirrored curve).
  double value_pixel(double v) const { return pixel_up(frame_, size_, v); }
  std::pair<double, double> value_view() const {
    const Origin o = frame_.origin;
    if (orientation_ == Orientation::mirrored) return {o.x + o.y - size_.width, o.x + o.y};
    return {0, size_.height};
  }
  // One pixel along the value's axis, in units.
  double value_pixel_units() const { return frame_.y_units / size_.height; }

  void draw(const Sample& s, bool move) const {
    int px = pixel_coord(pixel_across(frame_, size_, s.x + shift_x_));
    int py = pixel_coord(pixel_up(frame_, size_, s.value));
    if (orientation_ == Orientation::mirrored) {
      // Turned about the line through the origin at 45 degrees.
      const Origin o = frame_.origin;
      const int turned_x = o.x + o.y - py;
      py = o.y + o.x - px;
      px = turned_x;
    }
    if (move) moveto(px, py);
    lineto(px, py);
  }

  // The last point with a value on the way from `defined` to `undefined`.
  Sample domain_edge(double defined, double undefined) const {
    double fd = value(defined);
    for (int i = 0; i < bisection_limit; ++i) {
      const double mid = defined + (undefined - defined) / 2;
      if (mid == defined || mid == undefined) break;
      const double fm = value(mid);
      if (std::isnan(fm)) {
        undefined = mid;
      } else {
        defined = mid;
        fd = fm;
      }
    }
    return {defined, fd};
  }

  // True when the curve between the two samples is not the straight segment
  // between them and the segment would show in the viewport: its value runs
  // beyond both ends (a pole) or keeps a jump however finely it is sampled.
  bool broken_between(Sample a, Sample b) const {
    const double pa = value_pixel(a.value), pb = value_pixel(b.value);
    const auto [low, high] = value_view_;
    const bool a_inside = pa >= low && pa <= high, b_inside = pb >= low && pb <= high;
    if (a_inside && b_inside) return false;
    if ((pa < low && pb < low) || (pa > high && pb > high)) return false;  // wholly beyond one edge
    const double tolerance = value_pixel_units();
    for (int i = 0; i < bisection_limit; ++i) {
      if (std::fabs(b.value - a.value) <= tolerance) return false;
      const double mid = a.x + (b.x - a.x) / 2;
      if (mid == a.x || mid == b.x) return true;
      const Sample m{mid, value(mid)};
      if (std::isnan(m.value)) return true;
      if (m.value < std::min(a.value, b.value) - tolerance || m.value > std::max(a.value, b.value) + tolerance)
        return true;
      if (std::fabs(m.value - a.value) >= std::fabs(b.value - m.value)) {
        b = m;
      } else {
        a = m;
      }
    }
    return true;
  }

  // From the domain's edge to the first sample inside it, through points
  // halving the distance to the edge: near its asymptote a logarithm changes
  // by the same amount with every halving, so the polyline follows it to the
  // frame's edge.
  void enter_domain(const Sample& edge, const Sample& first) {
    draw(edge, true);
    for (int k = lead_in_halvings; k >= 1; --k) {
      const double x = edge.x + std::ldexp(first.x - edge.x, -k);
      const double v = value(x);
      if (!std::isnan(v)) draw({x, v}, false);
    }
    draw(first, false);
  }

  void step_to(float x) {
    const Sample s{x, value(x)};
    if (std::isnan(s.value)) {
      if (previous_ && !pen_up_) draw(domain_edge(previous_->x, s.x), false);
      pen_up_ = true;
    } else if (previous_ && std::isnan(previous_->value)) {
      enter_domain(domain_edge(s.x, previous_->x), s);
      pen_up_ = false;
    } else {
      if (!pen_up_ && broken_between(*previous_, s)) pen_up_ = true;
      draw(s, pen_up_);
      pen_up_ = false;
    }
    previous_ = s;
  }

  curve_fn f_;
  FrameMap frame_;
  ViewSize size_;
  Orientation orientation_;
  double p1_, p2_, p3_, shift_x_, shift_y_;
  std::pair<double, double> value_view_;
  std::optional<Sample> previous_;
  bool pen_up_ = true;
};

}  // namespace

ViewSize current_view_size() {
  viewporttype vp{};
  getviewsettings(&vp);
  return {vp.right - vp.left, vp.bottom - vp.top};
}

Origin plot_origin(Frame frame, ViewSize size) { return {size.width / type_of(frame).origin_divisor, size.height / 2}; }

bool equal_scale(Frame frame) { return type_of(frame).equal_scale; }

FrameMap plot_frame(Frame frame, ViewSize size) {
  const PlotType& type = type_of(frame);
  const double y_units = type.curve.y_span;
  // Equal scale: the width covers as many units as H / y_span pixels each.
  const double x_units =
      type.equal_scale ? y_units * size.width / size.height : static_cast<double>(type.curve.x_max - type.curve.x_min);
  return {x_units, y_units, plot_origin(frame, size)};
}

void trace_curve(curve_fn f, const FrameMap& frame, ViewSize size, const SampleRange& range, Orientation orientation,
                 double p1, double p2, double p3, double shift_x, double shift_y) {
  Tracer(f, frame, size, orientation, p1, p2, p3, shift_x, shift_y).run(range);
}

PlotPixel plot_pixel(Frame frame, double x, double y) {
  const ViewSize size = current_view_size();
  const FrameMap map = plot_frame(frame, size);
  return {pixel_coord(pixel_across(map, size, x)), pixel_coord(pixel_up(map, size, y))};
}

PlotWindow graph_window(Frame frame) {
  const Rect r = graph_viewport(screen_layout.exercise_panels);
  const ViewSize size{r.right - r.left, r.bottom - r.top};
  const FrameMap map = plot_frame(frame, size);
  const double x_unit = map.x_units / size.width, y_unit = map.y_units / size.height;
  return {-map.origin.x * x_unit, (size.width - map.origin.x) * x_unit, (map.origin.y - size.height) * y_unit,
          map.origin.y * y_unit};
}

void plot_curve(curve_fn f, Frame frame, double p1, double p2, double p3, double shift_x, double shift_y) {
  const PlotType& type = type_of(frame);
  const ViewSize size = current_view_size();
  const FrameMap map = plot_frame(frame, size);
  if (frame == Frame::linear) draw_ticks(size, map.origin);
  // Where the sampled range starts right of the viewport's left edge (the
  // logarithmic frame), the curve may go on left of it down to its domain's
  // edge: the x at the viewport's edge is looked at first.
  const double left_edge = -map.origin.x * map.x_units / size.width - shift_x;
  SampleRange range = type.equal_scale
                          ? across_whole_view(0, size.width, size.width, map.x_units, map.origin.x, shift_x)
                          : SampleRange{type.curve.x_min, type.curve.x_max, plot_step};
  if (!type.equal_scale && left_edge < type.curve.x_min) range.lead_in = left_edge;
  trace_curve(f, map, size, range, Orientation::graph, p1, p2, p3, shift_x, shift_y);
}

void plot_inverse(curve_fn f, Frame frame_name, double p1, double p2, double p3, double shift_x, double shift_y) {
  const PlotType& type = type_of(frame_name);
  const ViewSize size = current_view_size();
  if (!type.equal_scale) return;  // only where a unit is as long across as up
  const FrameMap frame = plot_frame(frame_name, size);
  // The curve's own polyline turned about y = x, pixel for pixel: sampled
  // where its pixels land in the viewport once turned.
  const Origin o = frame.origin;
  const SampleRange range =
      across_whole_view(o.x + o.y - size.height, o.x + o.y, size.width, frame.x_units, o.x, shift_x);
  trace_curve(f, frame, size, range, Orientation::mirrored, p1, p2, p3, shift_x, shift_y);
}
