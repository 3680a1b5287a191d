#include <vector>

#include "graph_fixture.h"
#include "platform.h"

namespace {

constexpr int white = 15, black = 0;

std::vector<std::uint8_t> screen() { return {framebuffer(), framebuffer() + screen_width * screen_height}; }

TEST_F(GraphTest, GraphViewportIsTheInsetGraphPanel) {
  const Rect r = graph_viewport(screen_layout.exercise_panels);
  EXPECT_EQ(r.left, graph_left);
  EXPECT_EQ(r.top, graph_top);
  EXPECT_EQ(r.right, graph_right);
  EXPECT_EQ(r.bottom, graph_bottom);
}

struct FrameCase {
  Frame frame;
  int ox, oy;                              // the origin on the screen
  int one_x, one_y;                        // the "1" on the screen, if any
  int other_one_x = -1, other_one_y = -1;  // a second "1", on the y axis
};

TEST_F(GraphTest, AxesThroughTheOriginOfTheFrameType) {
  const FrameCase cases[] = {
      {Frame::linear, 134, 156, -1, -1},
      {Frame::exponential, 134, 156, graph_left + 74, graph_top + 54},  // left of y = 1
      {Frame::logarithmic, 83, 156, graph_left + 73, graph_top + 80},   // below x = 1
      // The equal-scale frames: centred below x = 1 and left of y = 1.
      {Frame::mirror, 134, 156, graph_left + 84 + 12 - 4, graph_top + 80, graph_left + 74, graph_top + 72 - 12 - 4},
      {Frame::logarithm_lesson, 83, 156, graph_left + 33 + 20 - 4, graph_top + 80, graph_left + 23,
       graph_top + 72 - 20 - 4},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(&c - cases);
    reset_graphics_state();
    setcolor(4);
    setviewport(10, 10, 20, 20, 1);
    draw_axes(c.frame);

    EXPECT_TRUE(only_colour(0, 287, screen_width - 1, 289, white));  // the thick rule
    EXPECT_TRUE(only_colour(graph_left, c.oy, graph_right, c.oy, white));
    EXPECT_TRUE(only_colour(c.ox, graph_top, c.ox, graph_bottom, white));
    EXPECT_EQ(screen_pixel(c.ox, c.oy - 1), white);
    EXPECT_EQ(screen_pixel(c.ox - 1, c.oy - 1), black);  // thin axes
    EXPECT_TRUE(text8_at(graph_right - 10, c.oy + 8, white, "x"));
    EXPECT_TRUE(text8_at(c.ox + 8, graph_top, white, "y"));
    EXPECT_TRUE(text8_at(c.ox - 8, c.oy + 8, white, "0"));
    EXPECT_EQ(screen_pixel(graph_right - 3, c.oy - 3), white);  // arrow heads
    EXPECT_EQ(screen_pixel(graph_right - 3, c.oy + 3), white);
    EXPECT_EQ(screen_pixel(c.ox - 3, graph_top + 3), white);
    EXPECT_EQ(screen_pixel(c.ox + 3, graph_top + 3), white);
    if (c.one_x >= 0) {
      EXPECT_TRUE(text8_at(c.one_x, c.one_y, white, "1"));
    }
    if (c.other_one_x >= 0) {
      EXPECT_TRUE(text8_at(c.other_one_x, c.other_one_y, white, "1"));
    }
    // Nothing else above the rule outside the graph viewport.
    EXPECT_TRUE(only_colour(0, 0, screen_width - 1, graph_top - 1, black));
    EXPECT_TRUE(only_colour(graph_right + 1, graph_top, screen_width - 1, 286, black));

    EXPECT_EQ(getcolor(), white);
    viewporttype vp{};
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 0);
    EXPECT_EQ(vp.top, 0);
    EXPECT_EQ(vp.right, getmaxx());
    EXPECT_EQ(vp.bottom, getmaxy());
    EXPECT_TRUE(vp.clip);
    line(0, 400, 10, 400);  // thin again
    EXPECT_EQ(screen_pixel(5, 401), black);
  }
}

TEST_F(GraphTest, OtherFramesDrawTheLinearFrame) {
  draw_axes(Frame::linear);
  const auto linear = screen();
  EXPECT_TRUE(only_colour(graph_left + 74, graph_top + 54, graph_left + 81, graph_top + 61, black));  // no "1"
  for (const Frame& frame : {Frame::power, Frame::parabola_lesson}) {
    reset_graphics_state();
    draw_axes(frame);
    EXPECT_EQ(screen(), linear) << frame.scale.y_span;
  }
}

// The quadratic frame adds a mark at every unit along both axes (12 across,
// 25 up) and numbers every second one, none on the x axis's row of numbers
// or under the labels "x" and "y": its vertex can be read off.
TEST_F(GraphTest, QuadraticFrameMarksEveryUnitAndNumbersEverySecond) {
  draw_axes(Frame::quadratic);
  const int ox = 84, oy = 72;  // the origin in the graph viewport
  const double across = 169 / 12.0, up = 144 / 25.0;
  for (int x = -5; x <= 5; ++x) {
    if (x == 0) continue;
    const int px = graph_left + static_cast<int>(ox + x * across);
    EXPECT_EQ(screen_pixel(px, graph_top + oy - 2), 15) << x;  // the mark across the axis
    EXPECT_EQ(screen_pixel(px, graph_top + oy + 2), 15) << x;
  }
  for (int y = -12; y <= 12; ++y) {
    if (y == 0) continue;
    const int py = graph_top + static_cast<int>(oy - y * up + (y < 0 ? 1 : 0));
    EXPECT_GT(count_colour(graph_left + ox - 2, py - 1, graph_left + ox - 2, py + 1, 15), 0) << y;
  }
  const struct {
    const char* text;
    int x, y;  // in the graph viewport
  } numbers[] = {{"2", ox + 28 - 4, oy + 8},     {"4", ox + 56 - 4, oy + 8},       {"-4", ox - 56 - 8, oy + 8},
                 {"2", ox - 4 - 8, oy - 12 - 4}, {"10", ox - 4 - 16, oy - 58 - 4}, {"-10", ox - 4 - 24, oy + 57 - 4}};
  for (const auto& n : numbers) {
    bool found = false;  // to a pixel across or up
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        found = found || text8_at(graph_left + n.x + dx, graph_top + n.y + dy, 15, n.text);
    EXPECT_TRUE(found) << n.text << " at " << n.x << "," << n.y;
  }
  // No number on the row of the x axis's numbers beside the origin: the y
  // axis's -1 and -2 would stand there.
  EXPECT_TRUE(only_colour(graph_left + ox - 4 - 16, graph_top + oy + 14, graph_left + ox - 9, graph_top + oy + 16, 0));
}

}  // namespace

// The free graphing page's frame moved far or zoomed in: however long the
// numbers grow, no two of them touch, and enough of them stay.
TEST_F(GraphTest, NumberedAxesKeepTheirNumbersApart) {
  struct View {
    const char* name;
    double x, y, span;
  };
  const View views[] = {
      {"home", 0, 0, 20},
      {"moved to 9990..10010", 10000, 0, 20},
      {"zoomed in at 59.95", 59.95, 0, 20.0 / 128},
      {"far up and right", 9990, 9990, 20},
      {"zoomed out", 0, 0, 2560},
      {"negative, zoomed in", -59.95, -0.3, 20.0 / 64},
  };
  constexpr int size = 352;
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    setviewport(16, 16, 16 + size, 16 + size, 1);
    clearviewport();
    const Frame frame = Frame::centred_view(v.x, v.y, static_cast<float>(v.span), round_tick_step(v.span, size, 32));
    const std::vector<Rect> numbers = draw_numbered_axes(frame, 7);
    EXPECT_GE(numbers.size(), 6u);
    for (std::size_t i = 0; i < numbers.size(); ++i)
      for (std::size_t j = i + 1; j < numbers.size(); ++j) {
        const Rect &a = numbers[i], &b = numbers[j];
        const bool apart =
            a.right + 2 <= b.left || b.right + 2 <= a.left || a.bottom + 2 <= b.top || b.bottom + 2 <= a.top;
        EXPECT_TRUE(apart) << "(" << a.left << "," << a.top << ")-(" << a.right << "," << a.bottom << ") and ("
                           << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
      }
  }
  full_screen_viewport();
}
