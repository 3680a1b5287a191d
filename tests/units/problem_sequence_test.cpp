// The problems of a run: drawn one after another from the generator seeded
// when the program starts, never the same twice in a row, and always such
// that their answer can be seen in the frame.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "exercise_screen.h"
#include "graphing.h"
#include "problems.h"

namespace {

struct SequenceCase {
  const char* name;
  std::function<void()> run;
  std::string one_problem;  // keys through one problem to the next, wrong answer declined
  int waits_per_problem;
  Rect question;  // where the problem's numbers stand
};

class ProblemSequence : public ExerciseTest, public ::testing::WithParamInterface<SequenceCase> {};

// Under a clock that stands still, twenty problems in one run: each shows
// other numbers than the one before.
TEST_P(ProblemSequence, ConsecutiveProblemsDifferUnderAFixedClock) {
  const SequenceCase& c = GetParam();
  constexpr int problems = 20;
  for (int i = 0; i < problems; ++i) backend->type(c.one_problem);
  std::vector<std::vector<int>> shown;
  at_each_wait([&](int wait) {
    if ((wait - 1) % c.waits_per_problem != 0) return;  // the first wait of a problem
    std::vector<int>& pixels = shown.emplace_back();
    for (int y = c.question.top; y <= c.question.bottom; ++y)
      for (int x = c.question.left; x <= c.question.right; ++x) pixels.push_back(screen_pixel(x, y));
  });
  start_clock(1'800'000'000);
  EXPECT_FALSE(run(c.run));
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(problems) + 1);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "problem " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Exercises, ProblemSequence,
                         ::testing::Values(
                             // y=log x+m and its base
                             SequenceCase{"inverse",
                                          [] { run_of_problems(activity_row("inverse_exercise")); },
                                          "1 Enter n Space",
                                          4,
                                          {480, 192, 639, 205}},
                             // the equation y=a(x+p) +q
                             SequenceCase{"quadratic",
                                          [] { run_of_problems(activity_row("quadratic_basic")); },
                                          "9 Enter 9 Enter n Space",
                                          6,
                                          {456, 150, 637, 176}},
                             // " k=..." and "b=..."
                             SequenceCase{"slope_intercept",
                                          [] { run_of_problems(activity_row("line_from_slope_intercept")); },
                                          "9 Enter n Space",
                                          4,
                                          {64, 312, 400, 319}}),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) {
                           return std::string(info.param.name);
                         });

// Every problem the draws give can be answered by looking at its frame: the
// lines cross the frame, the points a linear problem names or asks for (its
// given points, the intercept given or read off, the intersection) lie
// inside the frame, off its edges, and the advanced exercise's vertex lies
// inside it. The draws keep their ranges otherwise.
TEST(ProblemDraws, EveryAnswerCanBeSeenInItsFrame) {
  const PlotWindow lines = graph_window(Frame::linear);
  const PlotWindow parabolas = graph_window(Frame::quadratic);
  // Inside the linear frame (x about -5.9 to 5.9, y -5 to 5), not on its edge.
  const auto inside = [&](double x, double y) { return lines.shows(x, y); };
  // The lowest and highest values each named point's coordinate took.
  struct Span {
    float low = 99, high = -99;
    void add(float v) {
      low = std::min(low, v);
      high = std::max(high, v);
    }
  };
  Span given_b, read_b, point_y, first_y, second_y, second_x;
  for (std::uint64_t seed = 0; seed < 3000; ++seed) {
    ProblemRandom random(seed);
    const TwoPoints t = draw_two_points(random);
    const float k = (t.y2 - t.y1) / (t.x2 - t.x1);
    EXPECT_TRUE(lines.shows_line(k, t.y1 - k * t.x1)) << seed;
    EXPECT_TRUE(inside(t.x1, t.y1) && inside(t.x2, t.y2)) << seed;
    first_y.add(t.y1);
    second_y.add(t.y2);
    second_x.add(t.x2);

    for (int n = 1; n <= 5; ++n) {
      const TwoLines two = draw_two_lines(random, n);
      EXPECT_TRUE(lines.shows_line(two.first.k, two.first.b)) << seed;
      EXPECT_TRUE(lines.shows_line(two.second.k, two.second.b)) << seed;
      if (two.first.k != two.second.k) {
        const float x = (two.second.b - two.first.b) / (two.first.k - two.second.k);
        EXPECT_TRUE(inside(x, two.first.k * x + two.first.b)) << seed;
      }
    }
    const Line read_off = draw_line_to_read_off(random);
    EXPECT_TRUE(lines.shows_line(read_off.k, read_off.b)) << seed;
    EXPECT_TRUE(inside(0, read_off.b)) << seed;
    read_b.add(read_off.b);
    const Line given = draw_slope_intercept(random);
    EXPECT_TRUE(inside(0, given.b)) << seed;
    given_b.add(given.b);
    const PointSlope point = draw_point_slope(random);
    EXPECT_TRUE(inside(point.px, point.py)) << seed;
    point_y.add(point.py);

    for (QuadraticForm form : {QuadraticForm::vertex, QuadraticForm::general}) {
      const Vertex v = quadratic_vertex(draw_quadratic_problem(random, form), form);
      EXPECT_TRUE(parabolas.shows(v.x.value(), v.y.value())) << seed;
    }
  }
  // The frames themselves: y -5..5 for lines with as many pixels a unit
  // across (x -5.83..5.9), x -6..6 and y -12.5..12.5 for parabolas (to a pixel).
  EXPECT_NEAR(lines.top, 5, 0.1);
  EXPECT_NEAR(lines.bottom, -5, 0.1);
  EXPECT_NEAR(lines.left, -84 / 14.4, 0.01);
  EXPECT_NEAR(lines.right, 85 / 14.4, 0.01);
  EXPECT_NEAR(parabolas.top, 12.5, 0.2);
  EXPECT_NEAR(parabolas.right, 6, 0.1);
  EXPECT_FALSE(lines.shows_line(0, 5.5));
  // What stays of the ranges: only the values off the frame's edges go.
  const auto span_is = [](const Span& s, float low, float high) { return s.low == low && s.high == high; };
  EXPECT_TRUE(span_is(given_b, -4.5f, 3.5f));
  EXPECT_TRUE(span_is(read_b, -4, 4));
  EXPECT_TRUE(span_is(point_y, -4.5f, 3.5f));
  EXPECT_TRUE(span_is(first_y, -3.5f, 4.5f));
  EXPECT_TRUE(span_is(second_y, -2.5f, 4.5f));
  EXPECT_TRUE(span_is(second_x, -1.5f, 4));
}

}  // namespace
