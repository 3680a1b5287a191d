// The inverse-function unit with a fixed clock: the problem is worked out
// from the same srand/rand draws and the screen is checked.
#include <string>

#include "exercise_screen.h"
#include "gb2312.h"
#include "units.h"

namespace {

// b = 0..2 + 2, m = 0..9 - 5 with a drawn 0 taken as 2.
struct Logarithm {
  int base, shift;
  bool shift_drawn_zero;
};

Logarithm logarithm_at(long clock) {
  std::srand(static_cast<unsigned>(clock));
  const int base = std::rand() % 3 + 2;
  const int drawn = std::rand() % 10 - 5;
  return {base, drawn == 0 ? 2 : drawn, drawn == 0};
}

long clock_for(int base, int shift, bool shift_drawn_zero = false) {
  return clock_where([=](long clock) {
    const Logarithm l = logarithm_at(clock);
    return l.base == base && l.shift == shift && l.shift_drawn_zero == shift_drawn_zero;
  });
}

constexpr int count_x = 540, count_y = 134, problem_y = 86;
constexpr int answer_x = 48, answer_y = 338;

class InverseTest : public ExerciseTest {
 protected:
  static bool run_unit() { return run(inverse_unit); }
  // The problem b = 2, m = 3: y = log_2 x + 3, whose inverse is 2^(x-3).
  void start() { backend->set_clock(clock_for(2, 3)); }
};

// The graph viewport's pixel of a point in the logarithmic frame: the y axis
// at a fifth of the width, 5 units up; across, the 4.475 units of the range
// plot_curve samples (0.125 to 4.6) or the 3.875 of plot_inverse's (to 4).
constexpr double curve_range = 4.475, inverse_range = 3.875;
int pixel_x(double x, double range = curve_range) { return graph_area.left + static_cast<int>(169 * x / range + 33); }
int pixel_y(double y) { return graph_area.top + static_cast<int>(72 - 144 * y / 5); }

}  // namespace

// ---- the problem ---------------------------------------------------------------------

namespace {

struct ProblemCase {
  const char* name;
  int base, shift;
  bool shift_drawn_zero;
  const char* formula;
  const char* base_text;
  const char* expected;
};

class InverseProblem : public InverseTest, public ::testing::WithParamInterface<ProblemCase> {};

}  // namespace

TEST_P(InverseProblem, ShowsTheFunctionAndRevealsItsInverse) {
  const ProblemCase& c = GetParam();
  backend->set_clock(clock_for(c.base, c.shift, c.shift_drawn_zero));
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
  EXPECT_TRUE(text8_alone(140, 360, c.expected));
  EXPECT_TRUE(text8_alone(count_x, count_y, "0"));
}

INSTANTIATE_TEST_SUITE_P(
    Problems, InverseProblem,
    ::testing::Values(ProblemCase{"MovedUp", 2, 3, false, "y=log x+3    x>0", "2", "2^(x-3)"},
                      ProblemCase{"MovedDown", 3, -4, false, "y=log x-4    x>0", "3", "3^(x+4)"},
                      ProblemCase{"DrawnZeroMovesUpTwo", 4, 2, true, "y=log x+2    x>0", "4", "4^(x-2)"}),
    [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_TRUE(text8_alone(140, 360, "2^(x-3)"));
    EXPECT_TRUE(text8_alone(count_x, count_y, "0"));
  }
}

INSTANTIATE_TEST_SUITE_P(Typed, InverseAnswer,
                         ::testing::Values(AnswerCase{"Exact", "2^(x-3)", true},
                                           AnswerCase{"CapitalX", "2^(X-3)", true},
                                           AnswerCase{"TermsTurned", "2^(-3+x)", true},
                                           AnswerCase{"Divided", "2^x/8", true},
                                           AnswerCase{"BaseInBrackets", "(2)^(x-3)", true},
                                           AnswerCase{"MoreAfterTheSeventh", "2^(x-3)+1", false},
                                           AnswerCase{"TimesZero", "2^(x-3)*0", false},
                                           AnswerCase{"SixCharacters", "2^(x-3", false},
                                           AnswerCase{"SignTurned", "2^(x+3)", false},
                                           AnswerCase{"OtherBase", "3^(x-3)", false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
  enter("2^(x-3)");  // the same problem again: the clock has not moved on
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

TEST_F(InverseTest, GraphShowsTheFunctionItsInverseAndTheMirrorLineAfterTheAnswer) {
  start();
  EXPECT_FALSE(run_unit());
  EXPECT_EQ(graph_pixels(red), 0);  // nothing drawn while the pupil answers
  const int axes_only = graph_pixels(white);

  start();
  enter("1");
  backend->type("n");
  EXPECT_FALSE(run_unit());
  EXPECT_GT(graph_pixels(white), axes_only);
  // The red line y = x, clipped to the graph.
  for (double x : {0.5, 1.0, 2.0}) EXPECT_TRUE(colour_near(pixel_x(x), pixel_y(x), red)) << x;
  EXPECT_GT(graph_pixels(red), 80);
  EXPECT_EQ(count_colour(0, 0, 639, 479, red), graph_pixels(red));
  // y = log_2 x moved up a tenth of m = 3 passes (1, 0.3) and (2, 1.3); its
  // inverse passes (0.3, 1) and (1.3, 2).
  EXPECT_TRUE(colour_near(pixel_x(1), pixel_y(0.3), white));
  EXPECT_TRUE(colour_near(pixel_x(2), pixel_y(1.3), white));
  EXPECT_TRUE(colour_near(pixel_x(0.3, inverse_range), pixel_y(1), white));
  EXPECT_TRUE(colour_near(pixel_x(1.3, inverse_range), pixel_y(2), white));
  EXPECT_EQ(screen_pixel(pixel_x(2), pixel_y(1)), blue);  // where the unmoved curve would pass
}
