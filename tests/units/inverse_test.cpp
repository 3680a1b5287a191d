// The inverse-function unit with a fixed clock: the problem on screen comes
// from the unit's draw function and the screen is checked.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activity.h"
#include "exercise_screen.h"
#include "gb2312.h"
#include "problems.h"
#include "teaching.h"
#include "units.h"

namespace {

InverseProblem problem_at(long clock) {
  ProblemRandom random(static_cast<std::uint64_t>(clock));
  return draw_inverse_problem(random);
}

// The inverse of problem 2 of a run begun at the clock, as typed: the next
// draw of the generator unlike the first.
std::string second_inverse(long clock) {
  ProblemRandom random(static_cast<std::uint64_t>(clock));
  std::optional<InverseProblem> previous;
  draw_unlike(previous, [&] { return draw_inverse_problem(random); });
  const InverseProblem second = draw_unlike(previous, [&] { return draw_inverse_problem(random); });
  char text[16];
  std::snprintf(text, sizeof text, second.shift > 0 ? "%d^(x-%d)" : "%d^(x+%d)", second.base, std::abs(second.shift));
  return text;
}

long clock_for(int base, int shift) {
  return clock_where([=](long clock) {
    const InverseProblem p = problem_at(clock);
    return p.base == base && p.shift == shift;
  });
}

constexpr int count_x = 540, count_y = 134, problem_y = 86;
constexpr int answer_x = 48, answer_y = 338;

class InverseTest : public ExerciseTest {
 protected:
  bool run_unit() {
    return run([] { run_of_problems(activity_row("inverse_exercise")); });
  }
  // The problem b = 2, m = 3: y = log_2 x + 3, whose inverse is 2^(x-3).
  void start() { start_clock(clock_for(2, 3)); }
};

// The graph viewport's pixel of a point in the mirror frame: the origin in
// the middle, 12 pixels a unit across and up.
constexpr int origin_x = graph_area.left + 84, origin_y = graph_area.top + 72, unit = 12;
int pixel_x(double x) { return static_cast<int>(origin_x + unit * x); }
int pixel_y(double y) { return static_cast<int>(origin_y - unit * y); }

}  // namespace

// ---- the problem ---------------------------------------------------------------------

namespace {

struct ProblemCase {
  const char* name;
  int base, shift;
  const char* formula;
  const char* base_text;
  const char* expected;
};

class InverseProblemPage : public InverseTest, public ::testing::WithParamInterface<ProblemCase> {};

}  // namespace

// The revealed inverse at (140, 360) as a textbook writes it, with its
// domain: "y=2" on the line, "x-3" raised 5 pixels after it, then ", x∈R".
::testing::AssertionResult revealed_inverse(const std::string& expected) {
  const std::string base = expected.substr(0, expected.find('^'));
  const std::size_t open = expected.find('(');
  const std::string exponent = expected.substr(open + 1, expected.size() - open - 2);
  const int raised_x = 140 + 8 * static_cast<int>(2 + base.size());
  const int domain_x = raised_x + 8 * static_cast<int>(exponent.size());
  for (auto shown : {text8_at(140, 360, white, ("y=" + base).c_str()), text8_at(raised_x, 355, white, exponent.c_str()),
                     text8_at(domain_x, 360, white, ", x"), text8_at(domain_x + 32, 360, white, "R")})
    if (!shown) return shown;
  if (count_colour(domain_x + 24, 360, domain_x + 31, 367, white) == 0) return ::testing::AssertionFailure() << "no ∈";
  return ::testing::AssertionSuccess();
}

TEST_P(InverseProblemPage, ShowsTheFunctionAndRevealsItsInverse) {
  const ProblemCase& c = GetParam();
  start_clock(clock_for(c.base, c.shift));
  enter("1");
  backend->type("n");
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(hanzi_at(2, 16, yellow, "反函数"_gb));
  EXPECT_TRUE(hanzi_at(10, 30, yellow, "原函数"_gb));
  EXPECT_TRUE(hanzi_at(19, 2, yellow, "反函数为："_gb));
  EXPECT_TRUE(hanzi_at(5, 32, yellow, "第　  题"_gb));
  EXPECT_TRUE(hanzi_at(8, 32, yellow, "对　  题"_gb));
  EXPECT_TRUE(text8_at(32, 336, white, "y="));
  EXPECT_TRUE(text8_at(480, 192, white, c.formula));
  EXPECT_TRUE(text8_at(520, 198, white, c.base_text));  // below the gap after "log"
  EXPECT_TRUE(hanzi_at(22, 2, yellow, "正确答案为："_gb));
  EXPECT_TRUE(revealed_inverse(c.expected));
  EXPECT_TRUE(text8_alone(count_x, count_y, "0"));
}

INSTANTIATE_TEST_SUITE_P(Problems, InverseProblemPage,
                         ::testing::Values(ProblemCase{"MovedUp", 2, 3, "y=log x+3    x>0", "2", "2^(x-3)"},
                                           ProblemCase{"MovedDown", 3, -4, "y=log x-4    x>0", "3", "3^(x+4)"},
                                           ProblemCase{"BaseFour", 4, 2, "y=log x+2    x>0", "4", "4^(x-2)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over many problems: every base from 2 to 4 and every shift from -5 to 4 but
// 0, which is drawn as 2, so that 2 comes about twice as often as another.
TEST(InverseDraw, BasesAndShiftsWithoutZero) {
  std::map<int, int> bases, shifts;
  for (long clock = 0; clock < 20000; ++clock) {
    const InverseProblem p = problem_at(clock);
    ++bases[p.base];
    ++shifts[p.shift];
  }
  EXPECT_EQ(bases.size(), 3u);
  EXPECT_EQ(bases.begin()->first, 2);
  EXPECT_EQ(bases.rbegin()->first, 4);
  EXPECT_EQ(shifts.size(), 9u);
  EXPECT_EQ(shifts.count(0), 0u);
  EXPECT_EQ(shifts.begin()->first, -5);
  EXPECT_EQ(shifts.rbegin()->first, 4);
  for (const auto& [shift, count] : shifts)
    if (shift != 2) {
      EXPECT_NEAR(shifts[2], 2 * count, 400) << shift;
    }
}

// ---- judging the typed inverse -----------------------------------------------------------

namespace {

struct AnswerCase {
  const char* name;
  const char* typed;
  bool right;
};

class InverseAnswer : public InverseTest, public ::testing::WithParamInterface<AnswerCase> {};

}  // namespace

// Any form of the same function is right; the revealed text stays 2^(x-3).
TEST_P(InverseAnswer, JudgesTheTypedFunction) {
  start();
  enter(GetParam().typed);
  if (!GetParam().right) backend->type("n");
  EXPECT_FALSE(run_unit());
  if (GetParam().right) {
    EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
    EXPECT_TRUE(text8_alone(count_x, count_y, "1"));
  } else {
    EXPECT_TRUE(hanzi_at(22, 2, yellow, "正确答案为："_gb));
    EXPECT_TRUE(revealed_inverse("2^(x-3)"));
    EXPECT_TRUE(text8_alone(count_x, count_y, "0"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, InverseAnswer,
    ::testing::Values(AnswerCase{"Exact", "2^(x-3)", true}, AnswerCase{"CapitalX", "2^(X-3)", true},
                      AnswerCase{"TermsTurned", "2^(-3+x)", true}, AnswerCase{"Divided", "2^x/8", true},
                      AnswerCase{"BaseInBrackets", "(2)^(x-3)", true},
                      AnswerCase{"MoreAfterTheSeventh", "2^(x-3)+1", false},
                      AnswerCase{"TimesZero", "2^(x-3)*0", false}, AnswerCase{"SixCharacters", "2^(x-3", false},
                      AnswerCase{"SignTurned", "2^(x+3)", false}, AnswerCase{"OtherBase", "3^(x-3)", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what a wrong answer teaches -----------------------------------------------------

namespace {

struct MistakeCase {
  const char* name;
  int base, shift;
  const char* typed;
  const char* tag;  // "" for a right answer or no known mistake
};

class InverseMistake : public InverseTest, public ::testing::WithParamInterface<MistakeCase> {};

}  // namespace

// Every way of writing a known wrong inverse is named by its tag, with a
// message on row 25 that ends before the border.
TEST_P(InverseMistake, IsNamedByItsWrongForm) {
  const MistakeCase& c = GetParam();
  AttemptLog log;
  start_clock(clock_for(c.base, c.shift));
  enter(c.typed);
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(named_mistake(log, c.tag));
}

INSTANTIATE_TEST_SUITE_P(Typed, InverseMistake,
                         ::testing::Values(MistakeCase{"Right", 2, 3, "2^x/8", ""},
                                           MistakeCase{"ShiftSign", 2, 3, "2^(x+3)", "shift_sign"},
                                           MistakeCase{"ShiftSignWrittenAsAProduct", 3, -4, "3^x/81", "shift_sign"},
                                           MistakeCase{"ShiftAddedOutside", 2, 3, "2^x+3", "shift_outside_plus"},
                                           MistakeCase{"ShiftSubtractedOutside", 2, 3, "2^x-3", "shift_outside_minus"},
                                           MistakeCase{"PowerForExponential", 2, 3, "(x-3)^2", "power_for_exp"},
                                           MistakeCase{"ExponentTurned", 2, 3, "2^(3-x)", "exponent_turned"},
                                           MistakeCase{"ExponentTurnedAsAQuotient", 2, 3, "8/2^x", "exponent_turned"},
                                           MistakeCase{"NoKnownForm", 2, 3, "3^(x-3)", ""},
                                           MistakeCase{"Malformed", 2, 3, "2^(x-3", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the reveal the worked solution stands on rows 26 to 28, ending with
// the inverse; the pupil's last wrong inverse is a light red curve with
// "你的答案", not drawn when the text reads as nothing.
TEST_F(InverseTest, WorkedSolutionAndThePupilsCurve) {
  constexpr int light_red = 12;
  for (const bool drawn : {true, false}) {
    const char* typed = drawn ? "2^x+3" : "2^(x-";
    SCOPED_TRACE(typed);
    start();
    enter(typed);
    backend->type("n");
    EXPECT_FALSE(run_unit());
    EXPECT_TRUE(teaching_text_at(hint_first_row + 2, teaching_col, 11, "反函数为y=2^(x-3)"_gb));
    EXPECT_EQ(hanzi_at(15, 3, light_red, "你的答案"_gb), drawn);
    if (drawn) {
      EXPECT_TRUE(colour_near(pixel_x(0), pixel_y(4), light_red));  // 2^0 + 3
      EXPECT_TRUE(colour_near(pixel_x(1), pixel_y(5), light_red));
    }
    EXPECT_EQ(graph_pixels(light_red) > 50, drawn);
  }
}

// ---- the flow of problems -------------------------------------------------------------

TEST_F(InverseTest, AnswerRightAfterACorrectionDoesNotCount) {
  start();
  enter("2^(x+3)");
  backend->type("y");
  enter("2^(x-3)");
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
  EXPECT_TRUE(text8_alone(count_x, count_y, "0"));
  EXPECT_TRUE(field_shows(answer_x, answer_y, "2^(x-3)   "));  // only the second attempt
}

TEST_F(InverseTest, AnotherKeyGoesOnAndEscReturns) {
  start();
  enter("2^(x-3)");
  backend->type("Space");
  enter(second_inverse(backend->clock()));  // the next problem of the running sequence
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(text8_alone(count_x, problem_y, "2"));
  EXPECT_TRUE(text8_alone(count_x, count_y, "2"));
  EXPECT_TRUE(hanzi_at(24, 28, yellow, "ＥＳＣ返回，其它键继续！"_gb));

  // A new visit starts again at problem 1 with none right.
  start();
  enter("2^(x-3)");
  backend->type("Esc");
  EXPECT_TRUE(run_unit());
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(text8_alone(count_x, problem_y, "1"));
  EXPECT_TRUE(text8_alone(count_x, count_y, "0"));
}

TEST_F(InverseTest, CurvesAreDrawnOnlyAfterTheAnswer) {
  start();
  EXPECT_FALSE(run_unit());
  EXPECT_EQ(graph_pixels(red), 0);
  const int axes_only = graph_pixels(white);

  start();
  enter("1");
  backend->type("n");
  EXPECT_FALSE(run_unit());
  EXPECT_GT(graph_pixels(white), axes_only + 100);
}

namespace {

struct GraphCase {
  int base, shift;
};

class InverseGraph : public InverseTest, public ::testing::WithParamInterface<GraphCase> {
 protected:
  void SetUp() override {
    InverseTest::SetUp();
    start_clock(clock_for(GetParam().base, GetParam().shift));
    enter("1");
    backend->type("n");
    EXPECT_FALSE(run_unit());
  }
};

}  // namespace

// After the answer: y = log_b x + m, its inverse b^(x-m) and the red mirror
// line y = x in a frame with as many pixels a unit across as up.
TEST_P(InverseGraph, FunctionAndInverseAreMirrorImagesInTheLineAtFortyFiveDegrees) {
  const auto [base, shift] = GetParam();
  // The red line y = x at 45 degrees, corner to corner of the square part.
  int red_pixels = 0;
  for (int y = graph_area.top; y <= graph_area.bottom; ++y)
    for (int x = graph_area.left; x <= graph_area.right; ++x)
      if (screen_pixel(x, y) == red) {
        ++red_pixels;
        EXPECT_LE(std::abs((x - origin_x) + (y - origin_y)), 1) << x << ", " << y;
      }
  EXPECT_GT(red_pixels, 130);
  EXPECT_EQ(count_colour(0, 0, 639, 479, red), red_pixels);
  // The function through (1, m) and (b, m + 1), the inverse through (m, 1)
  // and (m + 1, b), in the frame's own units.
  EXPECT_TRUE(colour_near(pixel_x(1), pixel_y(shift), white));
  EXPECT_TRUE(colour_near(pixel_x(base), pixel_y(shift + 1), white));
  EXPECT_TRUE(colour_near(pixel_x(shift), pixel_y(1), white));
  EXPECT_TRUE(colour_near(pixel_x(shift + 1), pixel_y(base), white));
  // Every curve pixel has its mirror image in y = x within a pixel, wherever
  // that image lies in the graph. The frame alone, drawn again, tells the
  // axes and their labels from the curves.
  const std::vector<std::uint8_t> shown(framebuffer(), framebuffer() + screen_width * screen_height);
  auto shown_lit = [&](int x, int y) {
    const std::uint8_t c = shown[static_cast<std::size_t>(y * screen_width + x)];
    return c == white || c == red;
  };
  reset_graphics_state();
  draw_axes(Frame::mirror);
  int compared = 0;
  for (int y = graph_area.top + 1; y < graph_area.bottom; ++y)
    for (int x = graph_area.left + 1; x < graph_area.right; ++x) {
      if (!shown_lit(x, y) || screen_pixel(x, y) == white) continue;         // blank, or the frame
      const int mx = origin_x + origin_y - y, my = origin_y + origin_x - x;  // the mirror image
      if (mx <= graph_area.left || mx >= graph_area.right || my <= graph_area.top || my >= graph_area.bottom) continue;
      ++compared;
      bool near = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) near = near || shown_lit(mx + dx, my + dy);
      EXPECT_TRUE(near) << x << ", " << y;
    }
  EXPECT_GT(compared, 100);
}

// The worked solution shown with the reveal fits its rows and ends with
// the inverse.
TEST_P(InverseGraph, WorkedSolutionEndsWithTheInverse) {
  const auto [base, shift] = GetParam();
  char answer[32];
  std::snprintf(answer, sizeof answer, shift > 0 ? "反函数为y=%d^(x-%d)"_gb : "反函数为y=%d^(x+%d)"_gb, base,
                std::abs(shift));
  EXPECT_TRUE(teaching_text_at(hint_first_row + 2, teaching_col, 11, answer));
}

namespace {

// Every base 2 to 4 with every shift -5 to 4 but 0: the frame shows both
// curves for each problem the unit draws.
std::vector<GraphCase> every_problem() {
  std::vector<GraphCase> cases;
  for (int base = 2; base <= 4; ++base)
    for (int shift = -5; shift <= 4; ++shift)
      if (shift != 0) cases.push_back({base, shift});
  return cases;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Problems, InverseGraph, ::testing::ValuesIn(every_problem()), [](const auto& info) {
  return "Base" + std::to_string(info.param.base) + "Shift" +
         (info.param.shift < 0 ? "Minus" + std::to_string(-info.param.shift) : std::to_string(info.param.shift));
});
