// The graph-translation lessons, run headless and judged on the screen.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity_fixture.h"
#include "gb2312.h"
#include "graphing.h"
#include "layout.h"
#include "platform.h"
#include "program.h"
#include "screen.h"
#include "units.h"

namespace {

using LessonFn = UnitActivity;

constexpr int blue = 1, yellow = 14, white = 15;

// The graph viewport on 640x480 and the centre the markers are drawn around.
constexpr int graph_left = 50, graph_top = 84, graph_width = 169, graph_height = 144;
constexpr int centre_x = graph_left + 84, centre_y = graph_top + 72;

constexpr auto& items = translation_items;

class TranslationTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    setbkcolor(blue);
    backend->on_wait = [this](HeadlessBackend::Wait wait) {
      if (wait == HeadlessBackend::Wait::key) sleeps_at_key_waits.push_back(backend->sleeps());
    };
  }

  // The lesson as its menu item starts it.
  void run(LessonFn lesson) {
    for (const Activity& row : translation_activities)
      if (row.run == lesson) row.run(row);
  }

  // Runs the lesson with the keys until they run out at a key wait: the
  // screen is then as the pupil sees it at that wait.
  void run_to_wait(LessonFn lesson, std::string_view keys) {
    backend->type(keys);
    EXPECT_THROW(run(lesson), InputEnded);
  }

  void run_to_wait_in_unit(std::string_view keys) {
    backend->type(keys);
    EXPECT_THROW(open_unit(6), InputEnded);
  }

  // How many sleeps had passed at each key wait, in order.
  std::vector<int> sleeps_at_key_waits;
};

// ---- keys and timing ---------------------------------------------------------------

struct KeyCase {
  const char* name;
  LessonFn lesson;
  const char* keys;
  std::vector<int> sleeps_at_key_waits;
  int sleeps;
};

class LessonKeys : public TranslationTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(LessonKeys, RunsItsAnimationsAndLeavesWhereTheKeysSay) {
  const KeyCase& c = GetParam();
  backend->type(c.keys);
  run(c.lesson);  // returns to the unit menu, no key left over
  EXPECT_EQ(backend->keys_left(), 0u);
  EXPECT_FALSE(input_waiting());
  EXPECT_EQ(sleeps_at_key_waits, c.sleeps_at_key_waits);
  EXPECT_EQ(backend->sleeps(), c.sleeps);
}

INSTANTIATE_TEST_SUITE_P(
    Translation, LessonKeys,
    ::testing::Values(
        // rule page, example 1 (4 frames), Esc prompt, example 2 (4 frames), return prompt
        KeyCase{"horizontal_through", horizontal_shift_lesson, "Enter Enter Enter Enter Enter", {0, 0, 4, 4, 8}, 8},
        // Esc goes on at the rule page and before the animation; after example 1 it leaves
        KeyCase{"horizontal_esc", horizontal_shift_lesson, "Esc Esc Esc", {0, 0, 4}, 4},
        // a key typed during the animation answers the Esc prompt at once
        KeyCase{"horizontal_esc_typed_ahead", horizontal_shift_lesson, "Enter Enter ~Esc", {0, 0}, 4},
        // two keys typed ahead answer two prompts in order
        KeyCase{"horizontal_two_typed_ahead", horizontal_shift_lesson, "Enter Enter ~x ~y Enter", {0, 0, 8}, 8},
        KeyCase{"vertical_through", vertical_shift_lesson, "Enter Enter Enter Enter Enter", {0, 0, 5, 5, 10}, 10},
        KeyCase{"vertical_esc", vertical_shift_lesson, "Esc Esc Esc", {0, 0, 5}, 5},
        KeyCase{"vertical_typed_ahead", vertical_shift_lesson, "Enter Enter ~Enter Enter Enter", {0, 0, 5, 10}, 10},
        // one example in two stages of 3 and 4 frames; Esc never leaves
        KeyCase{"combined_through", combined_shift_lesson, "Enter Enter Enter Enter", {0, 0, 3, 7}, 7},
        KeyCase{"combined_esc", combined_shift_lesson, "Esc Esc Esc Esc", {0, 0, 3, 7}, 7},
        KeyCase{"combined_typed_ahead", combined_shift_lesson, "Enter Enter ~Esc Esc", {0, 0, 7}, 7}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The lessons behind the unit menu's items: each runs in full and the menu
// comes back; item 4 or Esc leaves the unit.
TEST_F(TranslationTest, UnitMenuRunsTheLessonsAndComesBack) {
  backend->type("1 Enter Enter Enter Enter Enter  2 Esc Esc Esc  Down Down Enter Esc Esc Esc Esc  4");
  open_unit(6);
  EXPECT_EQ(backend->keys_left(), 0u);
  EXPECT_EQ(backend->sleeps(), 8 + 5 + 7);

  SetUp();
  run_to_wait_in_unit("3 Enter Enter Enter Enter");
  EXPECT_TRUE(hanzi_at_pixel(327, 160, yellow, items[3]));  // the menu again, its long items moved left
  EXPECT_EQ(backend->sleeps(), 7);
}

// The window closed during a sleep ends the program from there: nothing in a
// lesson may swallow it.
class ClosedDuringSleep : public HeadlessBackend {
 public:
  void sleep(unsigned) override { throw InputEnded{InputEnded::Reason::window_closed}; }
};

TEST_F(TranslationTest, WindowClosedDuringAnAnimationEndsTheLesson) {
  for (LessonFn lesson : {horizontal_shift_lesson, vertical_shift_lesson, combined_shift_lesson}) {
    auto closing = std::make_unique<ClosedDuringSleep>();
    closing->type("Enter Enter Enter Enter");
    set_backend(std::move(closing));
    try {
      run(lesson);
      ADD_FAILURE() << "the lesson went on after the window was closed";
    } catch (const InputEnded& ended) {
      EXPECT_EQ(ended.reason, InputEnded::Reason::window_closed);
    }
  }
}

// ---- pages -----------------------------------------------------------------------------

struct Line {
  int row, col;
  const char* text;
};

struct RulePageCase {
  const char* name;
  LessonFn lesson;
  Line subtitle;
  std::vector<Line> rules;
};

class RulePage : public TranslationTest, public ::testing::WithParamInterface<RulePageCase> {};

TEST_P(RulePage, ShowsTitleSubtitleRulesAndPrompt) {
  const RulePageCase& c = GetParam();
  run_to_wait(c.lesson, "");
  EXPECT_EQ(screen_pixel(320, 0), white);  // the thick frame
  EXPECT_EQ(screen_pixel(320, 1), white);
  EXPECT_EQ(screen_pixel(600, 100), blue);
  EXPECT_TRUE(hanzi_at(2, 16, yellow, items[0]));
  EXPECT_TRUE(hanzi_at(c.subtitle.row, c.subtitle.col, yellow, c.subtitle.text));
  for (const Line& rule : c.rules) EXPECT_TRUE(hanzi_at(rule.row, rule.col, yellow, rule.text)) << rule.row;
  EXPECT_TRUE(hanzi_at(24, 25, yellow, "任意键继续！"_gb));
}

INSTANTIATE_TEST_SUITE_P(
    Translation, RulePage,
    ::testing::Values(RulePageCase{"horizontal",
                                   horizontal_shift_lesson,
                                   {5, 13, items[1]},
                                   {{9, 5, "函数ｙ＝ｆ（ｘ＋Ｍ）是把ｙ＝ｆ（ｘ）的图像平移Ｍ个单位．"_gb},
                                    {12, 5, "当Ｍ＞０时，图像向左平移Ｍ个单位．"_gb},
                                    {15, 5, "当Ｍ＜０时，图像向右平移｜Ｍ｜个单位．"_gb}}},
                      RulePageCase{"vertical",
                                   vertical_shift_lesson,
                                   {5, 13, items[2]},
                                   {{9, 5, "函数ｙ＝ｆ（ｘ）＋Ｍ是把ｙ＝ｆ（ｘ）的图像平移Ｍ个单位．"_gb},
                                    {12, 5, "当Ｍ＞０时，图像向上平移Ｍ个单位．"_gb},
                                    {15, 5, "当Ｍ＜０时，图像向下平移｜Ｍ｜个单位．"_gb}}},
                      RulePageCase{"combined",
                                   combined_shift_lesson,
                                   {5, 11, "３．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ＋Ｍ）＋Ｎ"_gb},
                                   {{9, 5, "函数ｙ＝ｆ（ｘ＋Ｍ）＋Ｎ是把ｙ＝ｆ（ｘ）的图像："_gb},
                                    {12, 5, "当Ｍ＞０时，图像先向左平移Ｍ个单位．"_gb},
                                    {14, 5, "当Ｍ＜０时，图像先向右平移｜Ｍ｜个单位．"_gb},
                                    {17, 5, "当Ｎ＞０时，图像再向上平移Ｎ个单位．"_gb},
                                    {19, 5, "当Ｎ＜０时，图像再向下平移｜Ｎ｜个单位．"_gb}}}),
    [](const ::testing::TestParamInfo<RulePageCase>& info) { return std::string(info.param.name); });

// The small "2" of a line: yellow, in the line's blank cell.
void expect_small_two(int x, int y) {
  EXPECT_TRUE(text8_at(x, y, yellow, "2")) << x << ", " << y;
  EXPECT_GT(count_colour(x, y, x + 7, y + 7, yellow), 0) << x << ", " << y;
}

TEST_F(TranslationTest, HorizontalExamplePageBeforeAndAfterTheAnimation) {
  run_to_wait(horizontal_shift_lesson, "Enter");
  EXPECT_TRUE(hanzi_at(4, 13, yellow, items[1]));
  EXPECT_TRUE(hanzi_at(5, 32, yellow, "例"_gb));
  EXPECT_TRUE(text8_at(536, 86, white, "1"));
  EXPECT_TRUE(hanzi_at(7, 28, yellow, "ｙ＝（ｘ－２）　的图像："_gb));
  expect_small_two(560, 106);
  EXPECT_TRUE(hanzi_at(24, 25, yellow, "任意键继续！"_gb));
  EXPECT_EQ(screen_pixel(300, 288), white);                   // the rule above the bottom panel
  EXPECT_EQ(screen_pixel(graph_left + 20, centre_y), white);  // the x axis
  EXPECT_EQ(count_colour(0, 160, 639, 208, yellow), 0);       // nothing of the next steps yet

  SetUp();
  run_to_wait(horizontal_shift_lesson, "Enter Enter");
  EXPECT_EQ(count_colour(400, 384, 447, 399, yellow), 0);  // the first prompt erased
  EXPECT_TRUE(hanzi_at(10, 28, yellow, "是把ｙ＝ｘ　的图像"_gb));
  expect_small_two(528, 154);
  EXPECT_TRUE(hanzi_at(12, 28, yellow, "向右平移２个单位．"_gb));
  EXPECT_TRUE(hanzi_at(24, 28, yellow, "ＥＳＣ返回，其它键继续！"_gb));
}

TEST_F(TranslationTest, HorizontalSecondExampleMovesLeftAndOffersReturn) {
  run_to_wait(horizontal_shift_lesson, "Enter Enter Enter Enter");
  EXPECT_TRUE(text8_at(536, 86, white, "2"));
  EXPECT_TRUE(hanzi_at(7, 28, yellow, "ｙ＝（ｘ＋２）　的图像："_gb));
  EXPECT_TRUE(hanzi_at(12, 28, yellow, "向左平移２个单位．"_gb));
  EXPECT_TRUE(hanzi_at(24, 28, yellow, "任何键返回！"_gb));
  EXPECT_EQ(count_colour(400, 384, 447, 399, yellow), 0);
}

TEST_F(TranslationTest, VerticalExamplePages) {
  run_to_wait(vertical_shift_lesson, "Enter Enter");
  EXPECT_TRUE(hanzi_at(4, 13, yellow, items[2]));
  EXPECT_TRUE(hanzi_at(7, 28, yellow, "ｙ＝ｘ　＋２的图像："_gb));
  expect_small_two(496, 106);
  expect_small_two(528, 154);
  EXPECT_TRUE(hanzi_at(12, 28, yellow, "向上平移２个单位．"_gb));
  EXPECT_TRUE(hanzi_at(24, 28, yellow, "ＥＳＣ返回，其它键继续！"_gb));

  SetUp();
  run_to_wait(vertical_shift_lesson, "Enter Enter Enter Enter");
  EXPECT_TRUE(hanzi_at(7, 28, yellow, "ｙ＝ｘ　－２的图像："_gb));
  EXPECT_TRUE(hanzi_at(12, 28, yellow, "向下平移２个单位．"_gb));
  EXPECT_TRUE(hanzi_at(24, 28, yellow, "任何键返回！"_gb));
}

TEST_F(TranslationTest, CombinedExamplePageInTwoStages) {
  run_to_wait(combined_shift_lesson, "Enter");
  EXPECT_TRUE(hanzi_at(4, 11, yellow, "３．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ＋Ｍ）＋Ｎ"_gb));
  EXPECT_EQ(count_colour(512, 80, 575, 95, yellow) + count_colour(512, 80, 575, 95, white), 0);  // no "例 1"
  EXPECT_TRUE(hanzi_at(7, 22, yellow, "ｙ＝ｌｏｇ　（ｘ－２）＋２的图像："_gb));
  expect_small_two(440, 124);
  // The logarithm lesson's frame: "1" below x = 1 and left of y = 1, 20.6
  // pixels from the origin (33, 72) either way.
  EXPECT_TRUE(text8_at(graph_left + 33 + 20 - 4, centre_y + 8, white, "1"));
  EXPECT_TRUE(text8_at(graph_left + 33 - 10, centre_y - 20 - 4, white, "1"));

  SetUp();
  run_to_wait(combined_shift_lesson, "Enter Enter");
  EXPECT_TRUE(hanzi_at(10, 22, yellow, "是把ｙ＝ｌｏｇ　ｘ的图像"_gb));
  expect_small_two(472, 172);
  EXPECT_TRUE(hanzi_at(12, 22, yellow, "先向右平移２个单位．"_gb));
  EXPECT_TRUE(hanzi_at(24, 25, yellow, "任意键继续！"_gb));
  EXPECT_EQ(count_colour(0, 224, 639, 271, yellow), 0);  // the second stage not yet

  SetUp();
  run_to_wait(combined_shift_lesson, "Enter Enter Enter");
  EXPECT_TRUE(hanzi_at(14, 22, yellow, "再把ｙ＝ｌｏｇ　（ｘ－２）的图像"_gb));
  expect_small_two(472, 236);
  EXPECT_TRUE(hanzi_at(16, 22, yellow, "向上平移２个单位．"_gb));
  EXPECT_TRUE(hanzi_at(24, 25, yellow, "任意键返回！"_gb));
}

// ---- curves and markers -----------------------------------------------------------------

// A lesson's frame as the test sees it: pixels a unit across and up, and the
// origin in the graph viewport.
struct Frame {
  double across, up;
  int origin_x, origin_y;
};
// y = x^2: x -6..6 over 169 pixels, y -5..5 over 144, origin in the middle.
constexpr Frame parabola_frame{169.0 / 12, 144.0 / 10, 84, 72};
// y = log2 x: 144 / 7 pixels a unit both ways, the y axis at a fifth.
constexpr Frame logarithm_frame{144.0 / 7, 144.0 / 7, 33, 72};

double parabola(double x) { return x * x; }
double log2_of(double x) { return std::log(x) / std::log(2.0); }

// Screen pixels of the curve, shifted, at x steps of 0.03 across the graph
// viewport, where it has a value and lies inside: where its polyline runs.
std::vector<std::pair<int, int>> curve_samples(double (*f)(double), const Frame& frame, double shift_x,
                                               double shift_y) {
  std::vector<std::pair<int, int>> points;
  for (double px = 0; px <= graph_width; px += 0.03 * frame.across) {
    const double x = (px - frame.origin_x) / frame.across - shift_x;
    const double y = f(x) + shift_y;
    if (std::isnan(y)) continue;
    const double py = frame.origin_y - frame.up * y;
    if (py >= 0 && py <= graph_height)
      points.emplace_back(graph_left + static_cast<int>(px), graph_top + static_cast<int>(py));
  }
  return points;
}

// The share of samples with a white pixel at or right next to them.
double white_share(const std::vector<std::pair<int, int>>& points) {
  int white_points = 0;
  for (auto [x, y] : points) white_points += count_colour(x - 1, y - 1, x + 1, y + 1, white) > 0;
  return points.empty() ? 0 : static_cast<double>(white_points) / static_cast<double>(points.size());
}

int exactly_white(const std::vector<std::pair<int, int>>& points) {
  int n = 0;
  for (auto [x, y] : points) n += screen_pixel(x, y) == white;
  return n;
}

struct FinalCurveCase {
  const char* name;
  LessonFn lesson;
  const char* keys;
  double (*f)(double);
  const Frame* frame;
  double shift_x, shift_y;  // the shift the words name
  double frame_x, frame_y;  // one animation frame's, erased again
};

class FinalCurve : public TranslationTest, public ::testing::WithParamInterface<FinalCurveCase> {};

// At the end of each example the curve stands at the shift its words name, in
// the frame's own units; the frames in between are erased, and the starting
// curve stays, with gaps where the frames crossed it.
TEST_P(FinalCurve, StandsAtTheNamedShift) {
  const FinalCurveCase& c = GetParam();
  run_to_wait(c.lesson, c.keys);
  EXPECT_EQ(white_share(curve_samples(c.f, *c.frame, c.shift_x, c.shift_y)), 1.0);
  EXPECT_LT(white_share(curve_samples(c.f, *c.frame, c.frame_x, c.frame_y)), 0.5);
  const auto start = curve_samples(c.f, *c.frame, 0, 0);
  EXPECT_GT(exactly_white(start), static_cast<int>(start.size()) / 2);
  EXPECT_LT(exactly_white(start), static_cast<int>(start.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Translation, FinalCurve,
    ::testing::Values(FinalCurveCase{"right", horizontal_shift_lesson, "Enter Enter", parabola, &parabola_frame, 2, 0,
                                     1, 0},
                      FinalCurveCase{"left", horizontal_shift_lesson, "Enter Enter Enter Enter", parabola,
                                     &parabola_frame, -2, 0, -1, 0},
                      FinalCurveCase{"up", vertical_shift_lesson, "Enter Enter", parabola, &parabola_frame, 0, 2, 0, 1},
                      FinalCurveCase{"down", vertical_shift_lesson, "Enter Enter Enter Enter", parabola,
                                     &parabola_frame, 0, -2, 0, -1},
                      FinalCurveCase{"right_then_up", combined_shift_lesson, "Enter Enter Enter", log2_of,
                                     &logarithm_frame, 2, 2, 2, 1.2}),
    [](const ::testing::TestParamInfo<FinalCurveCase>& info) { return std::string(info.param.name); });

// The vertices of the final parabolas, 2 units from the origin: 28 pixels
// across, 28.8 up.
TEST_F(TranslationTest, ParabolaVerticesStandTwoUnitsFromTheOrigin) {
  run_to_wait(horizontal_shift_lesson, "Enter Enter");
  EXPECT_EQ(screen_pixel(centre_x + 28, centre_y - 1), white);
  SetUp();
  run_to_wait(vertical_shift_lesson, "Enter Enter");
  EXPECT_EQ(screen_pixel(centre_x + 1, graph_top + 43), white);  // 72 - 28.8
  EXPECT_EQ(screen_pixel(centre_x + 1, graph_top + 44), blue);
}

// y = log2(x-2) + 2 crosses the x axis at 2.25, not at 2 where it has no
// value, and runs down beside its asymptote x = 2 to the frame's bottom edge.
TEST_F(TranslationTest, CombinedFinalCurveCrossesAtTwoAndAQuarterAndRunsDownItsAsymptote) {
  run_to_wait(combined_shift_lesson, "Enter Enter Enter");
  const int asymptote = graph_left + 33 + 41;  // x = 2
  EXPECT_TRUE(std::ranges::any_of(std::array{-1, 0, 1}, [&](int d) {
    return screen_pixel(graph_left + 33 + 46 + d, centre_y - 1) == white;  // x = 2.25
  }));
  EXPECT_GT(count_colour(asymptote, graph_top + graph_height - 2, asymptote + 2, graph_top + graph_height, white), 0);
  // The sideways copy y = log2(x-2) crosses at x = 3, 20.6 pixels on.
  EXPECT_GT(count_colour(asymptote + 19, centre_y - 3, asymptote + 22, centre_y - 1, white), 0);
}

struct MarkerCase {
  const char* name;
  LessonFn lesson;
  const char* keys;
  int origin_x;  // the frame's origin in the graph viewport
  // From the origin: the measuring line in two pieces a-b and c-d round the
  // gap of its label, and the line e-f back to the axis at its end.
  int a_x, a_y, b_x, b_y, c_x, c_y, d_x, d_y, e_x, e_y, f_x, f_y;
  int label_x, label_y;  // the label "2", from the origin
};

class Marker : public TranslationTest, public ::testing::WithParamInterface<MarkerCase> {};

// Every pixel of the straight line from (x1, y1) to (x2, y2) is white.
bool white_line(int x1, int y1, int x2, int y2) {
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  for (int i = 0; i <= steps; ++i)
    if (screen_pixel(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps) != white) return false;
  return true;
}

// Each marker runs from the origin as far as the shift: 2 units of the frame,
// 28 pixels right, 29 left, 29 up and 28 down in the parabola frame (origin
// (84, 72); pixels truncate toward zero as the curve's do), 41 right and 42 up
// in the logarithm frame (origin (33, 72)). Its label stands alone in the
// gap at its middle: below the x axis's labels (which end 16 below the axis)
// or 20 right of the y axis, where no tick label stands.
TEST_P(Marker, IsAsLongAsTheShiftWithItsLabelAtItsMiddle) {
  const MarkerCase& c = GetParam();
  run_to_wait(c.lesson, c.keys);
  const int ox = graph_left + c.origin_x, oy = centre_y;
  EXPECT_TRUE(white_line(ox + c.a_x, oy + c.a_y, ox + c.b_x, oy + c.b_y));
  EXPECT_TRUE(white_line(ox + c.c_x, oy + c.c_y, ox + c.d_x, oy + c.d_y));
  EXPECT_TRUE(white_line(ox + c.e_x, oy + c.e_y, ox + c.f_x, oy + c.f_y));
  if (c.a_y == c.b_y) {  // nothing of a sideways line beyond its end
    EXPECT_NE(screen_pixel(ox + c.d_x + (c.d_x > 0 ? 1 : -1), oy + c.d_y), white);
  }
  EXPECT_TRUE(number_alone_at(ox + c.label_x, oy + c.label_y, "2", 1));
}

INSTANTIATE_TEST_SUITE_P(Translation, Marker,
                         ::testing::Values(MarkerCase{"right", horizontal_shift_lesson, "Enter Enter", 84, 0, 26, 8, 26,
                                                      20, 26, 28, 26, 28, 0, 28, 26, 10, 22},
                                           MarkerCase{"left", horizontal_shift_lesson, "Enter Enter Enter Enter", 84, 0,
                                                      26, -9, 26, -21, 26, -29, 26, -29, 0, -29, 26, -19, 22},
                                           MarkerCase{"up", vertical_shift_lesson, "Enter Enter", 84, 24, 0, 24, -9, 24,
                                                      -21, 24, -29, 0, -29, 24, -29, 20, -19},
                                           MarkerCase{"down", vertical_shift_lesson, "Enter Enter Enter Enter", 84, 24,
                                                      0, 24, 8, 24, 20, 24, 28, 0, 28, 24, 28, 20, 10},
                                           MarkerCase{"right_by_two", combined_shift_lesson, "Enter Enter", 33, 0, 26,
                                                      14, 26, 26, 26, 41, 26, 41, 0, 41, 26, 16, 22},
                                           MarkerCase{"up_by_two", combined_shift_lesson, "Enter Enter Enter", 33, 24,
                                                      0, 24, -15, 24, -27, 24, -42, 0, -42, 24, -42, 20, -25}),
                         [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

}  // namespace
