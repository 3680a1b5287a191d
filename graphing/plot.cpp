// The curve plotters: where a frame puts its points, the sampling loop shared
// with the thumbnails, and the edge ticks of the linear frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "graphing.h"
#include "platform.h"
#include "plot_scale.h"
#include "screen_texts.h"

namespace {

// Halving a sample step this often reaches the last double before a domain's
// edge or a jump.
constexpr int bisection_limit = 64;
// Points between a domain's edge and the first sample inside it.
constexpr int lead_in_halvings = 40;

// "|" along the x axis and "-" along the y axis dividing the viewport into
// `count` parts, the first at the viewport's edge; in an equal-unit frame at
// every whole unit instead, as far as the viewport reaches (its width holds
// more units than its height).
void draw_edge_ticks(const Frame& frame, ViewSize size, const FrameMap& map) {
  const PictureTexts picture;  // the ticks are not read out
  const Origin origin = map.origin;
  const int count = frame.edge_ticks;
  if (!frame.equal_units) {
    for (int i = 0; i < count; ++i) {
      outtextxy(i * size.width / count - 2, origin.y - 4, "|");
      outtextxy(origin.x - 4, i * size.height / count - 2, "-");
    }
    return;
  }
  const PlotWindow window = frame_window(frame, size.width, size.height);
  for (double x = std::ceil(window.left); x < window.right; ++x)
    outtextxy(pixel_coord(pixel_across(map, size, x)) - 2, origin.y - 4, "|");
  for (double y = std::floor(window.top); y > window.bottom; --y)
    outtextxy(origin.x - 4, pixel_coord(pixel_up(map, size, y)) - 2, "-");
}

// The units of the frame between two pixel coordinates of the viewport,
// across or up, as sampled x; a step's worth beyond both so that the polyline
// runs to the viewport's edges.
SampleRange across_whole_view(double low_px, double high_px, double pixels, double units, int origin_px, double shift,
                              double step) {
  const double from = (low_px - origin_px) * units / pixels - shift - step;
  const double to = (high_px - origin_px) * units / pixels - shift + step;
  return {to_single(from), to_single(to), step};
}

// The sampling loop of one curve: values, pixels and the places where the
// polyline must not be drawn straight from one sample to the next.
class Tracer {
 public:
  Tracer(const CurveFunction& f, const FrameMap& frame, ViewSize size, Orientation orientation, double shift_x,
         double shift_y)
      : f_(f),
        frame_(frame),
        size_(size),
        orientation_(orientation),
        shift_x_(shift_x),
        shift_y_(shift_y),
        value_view_(value_view()) {}

  void run(const SampleRange& range) {
    if (range.lead_in) {
      const Sample lead{*range.lead_in, value(*range.lead_in)};
      if (std::isnan(lead.value)) previous_ = lead;
    }
    for (float x = range.from; x < range.to;) {
      step_to(x);
      const float next = to_single(x + range.step);
      if (!(next > x)) break;  // a step below the float's resolution there
      x = next;
    }
  }

 private:
  struct Sample {
    double x, value;
  };

  double value(double x) const { return to_single(f_(x) + shift_y_); }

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
    const double low = value_view_.first, high = value_view_.second;
    const bool a_inside = pa >= low && pa <= high, b_inside = pb >= low && pb <= high;
    if (a_inside && b_inside) return false;
    if ((pa < low && pb < low) || (pa > high && pb > high)) return false;  // wholly beyond one edge
    const double tolerance = value_pixel_units();
    // The jump left between two neighbouring x breaks the curve where it
    // crosses the viewport (a pole, a jump); beyond one edge it is the
    // steep wall of a continuous curve (x^1000 past its last float), which
    // is drawn.
    const auto jump_shows = [&] {
      const double ja = value_pixel(a.value), jb = value_pixel(b.value);
      return !((ja < low && jb < low) || (ja > high && jb > high));
    };
    for (int i = 0; i < bisection_limit; ++i) {
      if (std::fabs(b.value - a.value) <= tolerance) return false;
      const double mid = a.x + (b.x - a.x) / 2;
      if (mid == a.x || mid == b.x) return jump_shows();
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
    return jump_shows();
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

  const CurveFunction& f_;
  FrameMap frame_;
  ViewSize size_;
  Orientation orientation_;
  double shift_x_, shift_y_;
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

Origin plot_origin(const Frame& frame, ViewSize size) { return {size.width / frame.origin_divisor, size.height / 2}; }

FrameMap plot_frame(const Frame& frame, ViewSize size) {
  const double y_units = frame.scale.y_span;
  // Equal units: the width covers as many units as H / y_span pixels each.
  const double x_units = frame.equal_units ? y_units * size.width / size.height
                                           : static_cast<double>(frame.scale.x_max - frame.scale.x_min);
  return {x_units, y_units, plot_origin(frame, size), frame.centre_x, frame.centre_y};
}

double pixel_across(const FrameMap& frame, ViewSize size, double x) {
  return size.width * (x - frame.centre_x) / frame.x_units + frame.origin.x;
}
double pixel_up(const FrameMap& frame, ViewSize size, double y) {
  return frame.origin.y - size.height * (y - frame.centre_y) / frame.y_units;
}

void trace_curve(const CurveFunction& f, const FrameMap& frame, ViewSize size, const SampleRange& range,
                 Orientation orientation, double shift_x, double shift_y) {
  Tracer(f, frame, size, orientation, shift_x, shift_y).run(range);
}

PlotPixel plot_pixel(const Frame& frame, double x, double y) {
  const ViewSize size = current_view_size();
  const FrameMap map = plot_frame(frame, size);
  return {pixel_coord(pixel_across(map, size, x)), pixel_coord(pixel_up(map, size, y))};
}

PlotWindow frame_window(const Frame& frame, int width, int height) {
  const ViewSize size{width, height};
  const FrameMap map = plot_frame(frame, size);
  const double x_unit = map.x_units / size.width, y_unit = map.y_units / size.height;
  return {map.centre_x - map.origin.x * x_unit, map.centre_x + (size.width - map.origin.x) * x_unit,
          map.centre_y + (map.origin.y - size.height) * y_unit, map.centre_y + map.origin.y * y_unit};
}

PlotWindow graph_window(const Frame& frame) {
  const Rect r = graph_viewport(screen_layout.exercise_panels);
  return frame_window(frame, r.right - r.left, r.bottom - r.top);
}

void plot_curve(const CurveFunction& f, const Frame& frame, double shift_x, double shift_y) {
  const ViewSize size = current_view_size();
  const FrameMap map = plot_frame(frame, size);
  if (frame.edge_ticks > 0) draw_edge_ticks(frame, size, map);
  // Where the sampled range starts right of the viewport's left edge (the
  // logarithmic frame), the curve may go on left of it down to its domain's
  // edge: the x at the viewport's edge is looked at first.
  const double left_edge = -map.origin.x * map.x_units / size.width - shift_x;
  const double step = frame.sample_step;
  SampleRange range = frame.equal_units ? across_whole_view(0, size.width, size.width, map.x_units, map.origin.x,
                                                            shift_x - map.centre_x, step)
                                        : SampleRange{frame.scale.x_min, frame.scale.x_max, step};
  if (!frame.equal_units && left_edge < frame.scale.x_min) range.lead_in = left_edge;
  trace_curve(f, map, size, range, Orientation::graph, shift_x, shift_y);
}

void plot_inverse(const CurveFunction& f, const Frame& frame, double shift_x, double shift_y) {
  const ViewSize size = current_view_size();
  // Only where a unit is as long across as up and y = x runs through the
  // centre's pixel.
  if (!frame.equal_units || frame.centre_x != 0 || frame.centre_y != 0) return;
  const FrameMap map = plot_frame(frame, size);
  // The curve's own polyline turned about y = x, pixel for pixel: sampled
  // where its pixels land in the viewport once turned.
  const Origin o = map.origin;
  const SampleRange range =
      across_whole_view(o.x + o.y - size.height, o.x + o.y, size.width, map.x_units, o.x, shift_x, frame.sample_step);
  trace_curve(f, map, size, range, Orientation::mirrored, shift_x, shift_y);
}
