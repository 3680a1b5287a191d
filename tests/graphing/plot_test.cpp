#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "graph_fixture.h"
#include "platform.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The calls the plotters make, recorded by a curve that then answers as
// `inner` does.
struct Call {
  double x, p1, p2, p3;
};
std::vector<Call> calls;
curve_fn inner = linear_fn;

double recording(double x, double p1, double p2, double p3) {
  calls.push_back({x, p1, p2, p3});
  return inner(x, p1, p2, p3);
}

// Defined at the single sample x = dot_x only: the plot is one dot there.
float dot_x = 0;
double dot_value = 0;
double dot(double x, double, double, double) { return static_cast<float>(x) == dot_x ? dot_value : nan; }

double nowhere(double, double, double, double) { return nan; }

// Cycles through values far outside any frame and undefined ones.
double wild(double, double, double, double) {
  static int n = 0;
  constexpr double values[] = {inf, -inf, 1e300, -1e300, nan, 0.5, 1e12, -3e9};
  return values[n++ % 8];
}

using Plotter = void (*)(const CurveFunction&, const Frame&, double, double);

class PlotTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    set_graph_viewport(screen_layout.exercise_panels);
    calls.clear();
    inner = linear_fn;
  }
  // Every lit pixel of the screen, as (x, y) relative to the graph viewport.
  static std::vector<std::pair<int, int>> lit_in_graph() {
    std::vector<std::pair<int, int>> lit;
    for (int y = 0; y < screen_height; ++y)
      for (int x = 0; x < screen_width; ++x)
        if (screen_pixel(x, y) != 0) lit.emplace_back(x - graph_left, y - graph_top);
    return lit;
  }
};

TEST_F(PlotTest, LinearFrameRunsCornerToCorner) {
  inner = linear_fn;
  plot_curve({recording, 1}, Frame::linear);
  EXPECT_EQ(screen_pixel(graph_left + 0, graph_top + 144), 15);  // first point
  // The current position is the last point: a line from it starts there.
  setcolor(4);
  lineto(168, 10);
  EXPECT_EQ(screen_pixel(graph_left + 168, graph_top + 0), 4);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().x, -5.0);
  EXPECT_NEAR(calls.back().x, 4.99, 1e-4);
  // Stepping in single precision drifts off the exact multiples.
  EXPECT_NE(calls[100].x, -2.0);
  EXPECT_NEAR(calls[100].x, -2.0, 1e-4);
  // Ten tick marks along each axis, the first at the edge.
  EXPECT_TRUE(text8_at(graph_left - 2, graph_top + 72 - 4, 15, "|"));
  EXPECT_TRUE(text8_at(graph_left + 84 - 4, graph_top + 9 * 144 / 10 - 2, 15, "-"));
}

struct RangeCase {
  const char* name;
  std::function<void()> draw;
  double first, bound, step;
};

TEST_F(PlotTest, SamplesTheRangeOfEachPlotter) {
  // A curve inside every frame, so that nothing but the samples is asked.
  inner = [](double, double, double, double) { return 0.0; };
  const RangeCase cases[] = {
      {"curve, linear", [] { plot_curve({recording}, Frame::linear); }, -5, 5, 0.03},
      {"curve, logarithmic",
       [] {
         plot_curve({recording, 2}, Frame::logarithmic);
       },
       0.125, 4.6, 0.03},
      {"thumbnail, logarithmic",
       [] {
         draw_thumbnail({recording, 2, 0, 0}, Frame::logarithmic, 15);
       },
       0.125, 4, 0.015},
      {"thumbnail, exponential",
       [] {
         draw_thumbnail({recording, 2, 0, 0}, Frame::exponential, 15);
       },
       -2, 0.5, 0.015},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    c.draw();
    // The logarithmic frame looks first at the viewport's left edge, left of
    // its range, for a curve that goes on down to its domain's edge there.
    if (!calls.empty() && calls.front().x < c.first) calls.erase(calls.begin());
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front().x, c.first);
    for (std::size_t i = 1; i < calls.size(); ++i) ASSERT_NEAR(calls[i].x - calls[i - 1].x, c.step, 1e-5);
    EXPECT_LT(calls.back().x, c.bound);
    EXPECT_GE(calls.back().x + c.step, c.bound - 1e-5);
  }
}

TEST_F(PlotTest, CoefficientsReachTheCurve) {
  plot_curve({recording, 0.1, 0.2, 0.3}, Frame::linear);
  EXPECT_EQ(calls.front().p1, 0.1);  // unchanged
  EXPECT_EQ(calls.front().p3, 0.3);
  calls.clear();
  draw_thumbnail({recording, 0.1f, 0.2f, 0.3f}, Frame::linear, 15);
  EXPECT_EQ(calls.front().p1, static_cast<double>(0.1f));  // single precision
  EXPECT_EQ(calls.front().p2, static_cast<double>(0.2f));
  EXPECT_EQ(calls.front().p3, static_cast<double>(0.3f));
}

struct DotCase {
  const char* name;
  std::size_t sample;  // which sample carries the dot
  double shift_x, shift_y;
  int x, y;  // the dot in the graph viewport
};

// The quadratic frame (no tick marks): x from -6 to 6 over 169 pixels, 25 y
// units over 144, origin (84, 72). A curve with the value 0 at one sample:
// sample 0 is x = -6, sample 100 about -3.
TEST_F(PlotTest, ShiftsMoveTheSample) {
  plot_curve({recording}, Frame::quadratic);
  dot_value = 0;
  const DotCase cases[] = {
      {"curve", 0, 0, 0, 0, 72},            // 169 * -6 / 12 + 84 = -0.5
      {"curve, 1 right", 0, 1, 0, 13, 72},  // 169 * -5 / 12 + 84 = 13.6
      {"curve, 1 up", 0, 0, 1, 0, 66},      // 72 - 144 / 25 = 66.2
      {"curve at -3", 100, 0, 0, 41, 72},   // 169 * -3 / 12 + 84 = 41.75
      {"curve at -3, 1 right", 100, 1, 0, 55, 72},
      {"curve at -3, 1 up", 100, 0, 1, 41, 66},
  };
  for (const DotCase& c : cases) {
    SCOPED_TRACE(c.name);
    dot_x = static_cast<float>(calls.at(c.sample).x);
    reset_graphics_state();
    set_graph_viewport(screen_layout.exercise_panels);
    plot_curve({dot}, Frame::quadratic, c.shift_x, c.shift_y);
    EXPECT_EQ(lit_in_graph(), (std::vector<std::pair<int, int>>{{c.x, c.y}}));
  }
}

TEST_F(PlotTest, LeavesColourViewportAndLineStyleAlone) {
  setcolor(4);
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  plot_curve({linear_fn}, Frame::quadratic);  // y = 0: the x axis
  EXPECT_EQ(getcolor(), 4);
  viewporttype vp{};
  getviewsettings(&vp);
  EXPECT_EQ(vp.left, graph_left);
  EXPECT_EQ(vp.bottom, graph_bottom);
  EXPECT_EQ(count_colour(graph_left, graph_top + 71, graph_right, graph_top + 73, 4), 3 * 169);
}

struct WildCase {
  const char* name;
  curve_fn f;
  Frame frame;
  double p1;
  bool left_half_empty;  // undefined left of the y axis, no stray line up to the top there
};

// Curves through poles, infinities and undefined values draw only inside the
// viewport, and where they have no value they draw nothing.
TEST_F(PlotTest, UndefinedAndInfiniteValuesStayOutOfTheFrame) {
  const WildCase cases[] = {
      {"x^-2", power_fn, Frame::power, -2, false},
      {"x^-1", power_fn, Frame::quadratic, -1, false},
      {"x^0.5", power_fn, Frame::power, 0.5, true},
      {"log base 2 over negative x", logarithm_fn, Frame::power, 2, true},
      {"log base 1", logarithm_fn, Frame::logarithmic, 1, false},
      {"log base -2", logarithm_fn, Frame::logarithmic, -2, false},
      {"far and undefined", wild, Frame::quadratic, 0, false},
  };
  for (const WildCase& c : cases) {
    // The inverse only where it has a mirror line.
    for (Plotter plot : {plot_curve, plot_inverse}) {
      SCOPED_TRACE(c.name);
      reset_graphics_state();
      set_graph_viewport(screen_layout.exercise_panels);
      plot({c.f, c.p1}, plot == plot_curve ? c.frame : Frame::mirror, 0, 0);
      EXPECT_TRUE(blank_outside(graph_left, graph_top, graph_right, graph_bottom));
      if (c.left_half_empty && plot == plot_curve) {
        EXPECT_TRUE(only_colour(graph_left, graph_top, graph_left + 83, graph_bottom, 0));
        EXPECT_TRUE(only_colour(graph_left + 84, graph_top, graph_left + 84, graph_top + 60, 0));
      }
    }
  }
}

double step_up_at_one(double x, double, double, double) { return x < 1 ? 0 : 100; }

struct BreakCase {
  const char* name;
  curve_fn f;
  double p1;
};

// Across a pole or a jump out of the frame the pen is lifted. In the power
// frame (origin (84, 72), 12.07 pixels a unit across, 7.2 up) nothing of 1/x
// or 1/x^3 lies in the y axis's column or the one left of it, and nothing of
// the step on its way up at x = 1 (column 96). The inverse, turned about
// y = x in the mirror frame (origin (84, 72), 12 pixels a unit), has nothing
// on the x axis's row (nor, for the step, right of its foot on row 60, x = 1).
// Both branches are still drawn.
TEST_F(PlotTest, PenLiftsAcrossPolesAndJumpsOutOfTheFrame) {
  struct Case {
    const char* name;
    curve_fn f;
    double p1;
    int first_column, last_column, row, first_empty_in_row;
  };
  const Case cases[] = {{"x^-1", power_fn, -1, 83, 84, 72, 1},
                        {"x^-3", power_fn, -3, 83, 84, 72, 1},
                        {"step", step_up_at_one, 0, 95, 97, 60, 86}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_graphics_state();
    set_graph_viewport(screen_layout.exercise_panels);
    plot_curve({c.f, c.p1}, Frame::power);
    EXPECT_TRUE(only_colour(graph_left + c.first_column, graph_top, graph_left + c.last_column, graph_top + 70, 0));
    EXPECT_TRUE(only_colour(graph_left + c.first_column, graph_top + 74, graph_left + c.last_column, graph_bottom, 0));
    EXPECT_GT(count_colour(graph_left, graph_top, graph_left + 80, graph_bottom, 15), 30);  // left branch
    if (c.f != step_up_at_one) {
      EXPECT_GT(count_colour(graph_left + 98, graph_top, graph_right, graph_bottom, 15), 0);  // right branch
    }

    reset_graphics_state();
    set_graph_viewport(screen_layout.exercise_panels);
    plot_inverse({c.f, c.p1}, Frame::mirror);
    EXPECT_TRUE(
        only_colour(graph_left + c.first_empty_in_row, graph_top + c.row, graph_right - 1, graph_top + c.row, 0));
  }
}

// A logarithm runs down (or up) beside its asymptote to the frame's edge
// instead of stopping at its first sample: within a pixel or two of the y
// axis it reaches the bottom (or top) row, and nothing lies left of the axis.
// The logarithmic frame samples from x = 0.125, where log10 is only -0.9.
TEST_F(PlotTest, CurveRunsToTheEdgeOfItsDomain) {
  struct Case {
    const char* name;
    Frame frame;
    double base, shift_y;
    int axis;
    bool down;
  };
  const Case cases[] = {{"log2 x + 4, mirror frame", Frame::mirror, 2, 4, 84, true},
                        {"log10 x, logarithmic frame", Frame::logarithmic, 10, 0, 33, true},
                        {"log0.5 x - 3, logarithmic frame", Frame::logarithmic, 0.5, -3, 33, false},
                        {"log2 x, lesson frame", Frame::logarithm_lesson, 2, 0, 33, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_graphics_state();
    set_graph_viewport(screen_layout.exercise_panels);
    plot_curve({logarithm_fn, c.base}, c.frame, 0, c.shift_y);
    const int row = c.down ? graph_bottom : graph_top;
    EXPECT_GT(count_colour(graph_left + c.axis, row, graph_left + c.axis + 2, row, 15), 0);
    EXPECT_TRUE(only_colour(graph_left, graph_top, graph_left + c.axis - 1, graph_bottom, 0));  // nothing for x < 0
  }
}

// The equal-scale frames: as many pixels a unit across as up, the curves
// sampled across the whole viewport however they are shifted.
TEST_F(PlotTest, EqualScaleFramesPutYEqualsXAtFortyFiveDegrees) {
  struct Case {
    Frame frame;
    int ox, oy;
  };
  for (const Case& c : {Case{Frame::mirror, 84, 72}, Case{Frame::logarithm_lesson, 33, 72}}) {
    SCOPED_TRACE(c.frame.scale.y_span);
    reset_graphics_state();
    set_graph_viewport(screen_layout.exercise_panels);
    plot_curve({linear_fn, 1}, c.frame);
    const auto lit = lit_in_graph();
    ASSERT_GT(lit.size(), 100u);
    for (auto [x, y] : lit) ASSERT_NEAR((x - c.ox) + (y - c.oy), 0, 1) << x << ", " << y;
    // From edge to edge of the viewport.
    EXPECT_TRUE(std::ranges::any_of(lit, [](auto p) { return p.first <= 1 || p.second >= 143; }));
    EXPECT_TRUE(std::ranges::any_of(lit, [](auto p) { return p.second <= 1 || p.first >= 168; }));
    // A shifted line is drawn across the whole viewport too.
    reset_graphics_state();
    set_graph_viewport(screen_layout.exercise_panels);
    plot_curve({linear_fn}, c.frame, 100);  // y = 0 moved far right: the x axis
    EXPECT_EQ(count_colour(graph_left, graph_top + c.oy, graph_right, graph_top + c.oy, 15), 170);
  }
  EXPECT_EQ(plot_pixel(Frame::mirror, 1, 1).x, 96);
  EXPECT_EQ(plot_pixel(Frame::mirror, 1, 1).y, 60);
  EXPECT_EQ(plot_pixel(Frame::logarithm_lesson, 2, 2).x, 33 + 41);  // 144 / 7 = 20.6 pixels a unit
  EXPECT_EQ(plot_pixel(Frame::logarithm_lesson, 2, 2).y, 30);       // 72 - 41.1, truncated
}

// In an equal-scale frame the inverse is the curve mirrored in y = x: each of
// its pixels lies within a pixel of a mirrored pixel of the curve, and the
// other way round, where both lie in the viewport.
TEST_F(PlotTest, InverseIsTheMirrorImageInAnEqualScaleFrame) {
  struct Case {
    const char* name;
    curve_fn f;
    double p1, shift_y;
  };
  const Case cases[] = {{"log_3 x - 2", logarithm_fn, 3, -2}, {"2^x", exponential_fn, 2, 0}, {"x^3", power_fn, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_graphics_state();
    set_graph_viewport(screen_layout.exercise_panels);
    plot_curve({c.f, c.p1}, Frame::mirror, 0, c.shift_y);
    const auto curve = lit_in_graph();
    reset_graphics_state();
    set_graph_viewport(screen_layout.exercise_panels);
    plot_inverse({c.f, c.p1}, Frame::mirror, 0, c.shift_y);
    const auto inverse = lit_in_graph();
    // (x, y) mirrored about the line through (84, 72) at 45 degrees.
    auto mirrored = [](std::pair<int, int> p) { return std::pair{84 + 72 - p.second, 72 + 84 - p.first}; };
    auto near_one_of = [](std::pair<int, int> p, const std::vector<std::pair<int, int>>& set) {
      return std::ranges::any_of(
          set, [p](auto q) { return std::abs(p.first - q.first) <= 1 && std::abs(p.second - q.second) <= 1; });
    };
    auto in_both_views = [](std::pair<int, int> p) { return p.first >= 12 && p.first <= 156 && p.second <= 144; };
    int compared = 0;
    for (auto p : inverse) {
      const auto m = mirrored(p);
      if (!in_both_views(p) || !in_both_views(m)) continue;
      ++compared;
      EXPECT_TRUE(near_one_of(m, curve)) << p.first << ", " << p.second;
    }
    for (auto p : curve) {
      const auto m = mirrored(p);
      if (in_both_views(p) && in_both_views(m)) {
        EXPECT_TRUE(near_one_of(m, inverse)) << p.first << ", " << p.second;
      }
    }
    EXPECT_GT(compared, 60);
  }
}

// A curve given as any function of x is drawn pixel for pixel as the same
// curve given by its kind and coefficients, poles and domain edges included.
TEST_F(PlotTest, AnyFunctionOfXDrawsAsItsKind) {
  struct Case {
    const char* name;
    curve_fn f;
    double p1, p2, p3;
    Frame frame;
  };
  const Case cases[] = {
      {"line", linear_fn, 2, 1, 0, Frame::linear},
      {"parabola", quadratic_fn, -1, 0.5, 3, Frame::quadratic},
      {"pole", power_fn, -1, 0, 0, Frame::power},
      {"logarithm", logarithm_fn, 2, 0, 0, Frame::logarithmic},
      {"logarithm, equal units", logarithm_fn, 0.5, 0, 0, Frame::mirror},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_graphics_state();
    set_graph_viewport(screen_layout.exercise_panels);
    plot_curve({c.f, c.p1, c.p2, c.p3}, c.frame);
    const auto by_kind = lit_in_graph();
    reset_graphics_state();
    set_graph_viewport(screen_layout.exercise_panels);
    plot_curve(CurveFunction([&c](double x) { return c.f(x, c.p1, c.p2, c.p3); }), c.frame);
    EXPECT_GT(by_kind.size(), 100u);
    EXPECT_EQ(lit_in_graph(), by_kind);
  }
}

// A frame with equal units can show any part of the plane: its centre point
// stands in the middle of the viewport and the curves move with it.
TEST_F(PlotTest, ACentredViewShowsThePlaneAroundItsCentre) {
  const Frame view = Frame::centred_view(3, -2, 12, 1);
  EXPECT_EQ(plot_pixel(view, 3, -2).x, 84);
  EXPECT_EQ(plot_pixel(view, 3, -2).y, 72);
  EXPECT_EQ(plot_pixel(view, 4, -1).x, 96);  // 12 pixels a unit both ways
  EXPECT_EQ(plot_pixel(view, 4, -1).y, 60);
  const PlotWindow window = frame_window(view, 169, 144);
  EXPECT_DOUBLE_EQ(window.left, 3 - 84 / 12.0);
  EXPECT_DOUBLE_EQ(window.top, -2 + 6.0);
  // y = -2 runs through the middle row from edge to edge.
  plot_curve({linear_fn, 0, -2}, view);
  EXPECT_EQ(count_colour(graph_left, graph_top + 72, graph_right, graph_top + 72, 15), 170);
  EXPECT_EQ(lit_in_graph().size(), 170u);
  // No mirror line where y = x does not run through the middle.
  reset_graphics_state();
  set_graph_viewport(screen_layout.exercise_panels);
  plot_inverse({linear_fn, 1}, view);
  EXPECT_TRUE(lit_in_graph().empty());
}

TEST_F(PlotTest, NothingDrawnWhereTheCurveHasNoValue) {
  plot_curve({nowhere}, Frame::quadratic);
  plot_inverse({nowhere}, Frame::mirror);
  EXPECT_TRUE(lit_in_graph().empty());
}

TEST_F(PlotTest, FramesWithoutThumbnailScalesDrawNoThumbnail) {
  for (const Frame& frame : {Frame::parabola_lesson, Frame::mirror, Frame::logarithm_lesson})
    draw_thumbnail({linear_fn, 1, 0, 0}, frame, 15);
  EXPECT_TRUE(lit_in_graph().empty());
}

}  // namespace
