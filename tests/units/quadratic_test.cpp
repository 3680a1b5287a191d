// The quadratic-function unit: both exercises run from the unit menu with a
// fixed clock; the problem on screen comes from the unit's draw function and
// the screen is checked.
#include <cstdio>
#include <optional>
#include <string>

#include "activity.h"
#include "exercise_screen.h"
#include "gb2312.h"
#include "problems.h"
#include "program.h"
#include "textbook.h"
#include "units.h"

namespace {

using Parabola = QuadraticProblem;

Parabola parabola_at(long clock, QuadraticForm form) {
  ProblemRandom random(static_cast<std::uint64_t>(clock));
  return draw_quadratic_problem(random, form);
}

// Problem n (from 1) of a run begun at the clock: drawn one after another
// from the generator seeded at start, each unlike the one before.
Parabola nth_parabola(long clock, QuadraticForm form, int n) {
  ProblemRandom random(static_cast<std::uint64_t>(clock));
  std::optional<Parabola> previous;
  for (int i = 0; i < n; ++i) draw_unlike(previous, [&] { return draw_quadratic_problem(random, form); });
  return *previous;
}

long clock_for(QuadraticForm form, const std::function<bool(const Parabola&)>& wanted) {
  return clock_where([&](long clock) { return wanted(parabola_at(clock, form)); });
}

long clock_for(QuadraticForm form, float a, float p, float q) {
  return clock_for(form, [=](const Parabola& z) { return z.a == a && z.second == p && z.third == q; });
}

// The vertex in single precision, and exactly as the reveal writes it.
struct Vertex {
  float x, y;
  Exact exact_x = 0, exact_y = 0;
};

Exact exact(float shown) { return Exact::of(shown); }

Vertex vertex_of_vertex_form(const Parabola& z) { return {-z.second, z.third, -exact(z.second), exact(z.third)}; }
Vertex vertex_of_general_form(const Parabola& z) {
  const Exact a = exact(z.a), b = exact(z.second), c = exact(z.third);
  return {-z.second / (2 * z.a), (4 * z.a * z.third - z.second * z.second) / (4 * z.a), -b / (2 * a),
          (4 * a * c - b * b) / (4 * a)};
}

// A coordinate as the pupil types it: rounded to three decimals.
std::string typed_text(float v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

// "x=..." and "y=..." 23 characters apart, under the fields' labels.
std::string revealed(const std::string& x, const std::string& y) {
  std::string text = "x=" + x;
  text.resize(23, ' ');
  return text + "y=" + y;
}
std::string vertex_text(Vertex v) { return revealed(number_text(v.exact_x), number_text(v.exact_y)); }

// The graph viewport's pixel of a point in the quadratic frame (12 units
// across, 25 up, origin in the middle).
int pixel_x(float x) { return graph_area.left + static_cast<int>(169 * x / 12 + 84); }
int pixel_y(float y) { return graph_area.top + static_cast<int>(72 - 144 * y / 25); }

constexpr int count_x = 540, count_y = 102, problem_y = 86;
constexpr int x_field = 56, y_field = 248, fields_y = 328;

struct Exercise {
  const char* name;
  const char* menu_key;
  const char* title;
  const char* item;
  Vertex (*vertex)(const Parabola&);
  QuadraticForm form;
};

const Exercise basic = {"Basic", "1", "练习一"_gb, "１．基础题"_gb, vertex_of_vertex_form, QuadraticForm::vertex};
const Exercise advanced = {
    "Advanced", "2", "练习二"_gb, "２．提高题"_gb, vertex_of_general_form, QuadraticForm::general};

class QuadraticTest : public ExerciseTest {
 protected:
  bool run_unit() {
    return run([] { open_unit(1); });
  }

  // Starts the exercise on a problem whose vertex lies inside the graph and
  // off both axes.
  void start(const Exercise& exercise) {
    start(exercise, clock_for(exercise.form, [&](const Parabola& z) {
            const Vertex v = exercise.vertex(z);
            return v.x != 0 && v.y != 0 && v.x > -5 && v.x < 5 && v.y > -10 && v.y < 10;
          }));
  }
  void start(const Exercise& exercise, long clock) {
    current = &exercise;
    start_clock(clock);
    vertex = exercise.vertex(parabola_at(clock, exercise.form));
    backend->type(exercise.menu_key);
  }

  void answer_right() {
    enter(typed_text(vertex.x));
    enter(typed_text(vertex.y));
  }
  // Answers problem n of the run right.
  void answer_right(int n) {
    const Vertex v = current->vertex(nth_parabola(backend->clock(), current->form, n));
    enter(typed_text(v.x));
    enter(typed_text(v.y));
  }
  void answer_wrong() {
    enter(typed_text(vertex.x + 1));
    enter(typed_text(vertex.y));
  }

  const Exercise* current = nullptr;
  Vertex vertex{};
};

class QuadraticFlow : public QuadraticTest, public ::testing::WithParamInterface<Exercise> {};

}  // namespace

TEST_P(QuadraticFlow, RightFirstAnswerCountsAndThePageShowsTheParabola) {
  start(GetParam());
  answer_right();
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(hanzi_at(1, 16, yellow, GetParam().title));
  EXPECT_TRUE(hanzi_at(3, 15, yellow, GetParam().item));
  EXPECT_TRUE(hanzi_at(8, 29, yellow, "方程"_gb));
  EXPECT_TRUE(hanzi_at(19, 2, yellow, "其顶点坐标为："_gb));
  EXPECT_TRUE(hanzi_at(5, 32, yellow, "第　  题"_gb));
  EXPECT_TRUE(hanzi_at(6, 32, yellow, "对　  题"_gb));
  EXPECT_TRUE(text8_at(32, 328, white, "x="));
  EXPECT_TRUE(text8_at(224, 328, white, "y="));
  EXPECT_TRUE(text8_alone(count_x, problem_y, "1"));
  EXPECT_TRUE(text8_alone(count_x, count_y, "1"));
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
  EXPECT_TRUE(only_colour(32, 352, 636, 383, blue));  // no reveal, no hint
  EXPECT_TRUE(hanzi_at(24, 28, yellow, "ＥＳＣ返回，其它键继续！"_gb));
  EXPECT_TRUE(colour_near(pixel_x(vertex.x), pixel_y(vertex.y), white));
  EXPECT_TRUE(
      colour_near(pixel_x(vertex.x + 1), pixel_y(vertex.y + parabola_at(backend->clock(), current->form).a), white));
  EXPECT_EQ(screen_pixel(pixel_x(vertex.x + 1), pixel_y(vertex.y + 20)), blue);
}

TEST_P(QuadraticFlow, AnswerRightAfterACorrectionDoesNotCount) {
  start(GetParam());
  answer_wrong();
  backend->type("y");
  answer_right();
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
  EXPECT_TRUE(text8_alone(count_x, count_y, "0"));
  // Only the second attempt is in the fields.
  EXPECT_TRUE(field_shows(x_field, fields_y, typed_text(vertex.x) + "   "));
  EXPECT_TRUE(field_shows(y_field, fields_y, typed_text(vertex.y) + "   "));
  EXPECT_TRUE(colour_near(pixel_x(vertex.x), pixel_y(vertex.y), white));
}

TEST_P(QuadraticFlow, DecliningACorrectionRevealsTheVertex) {
  start(GetParam());
  answer_wrong();
  backend->type("n");
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(hanzi_at(22, 2, yellow, "正确答案为："_gb));
  EXPECT_TRUE(text8_alone(40, 376, vertex_text(vertex)));
  EXPECT_TRUE(only_colour(512, 304, 575, 319, blue));  // no mark left
  EXPECT_TRUE(text8_alone(count_x, count_y, "0"));
  EXPECT_TRUE(colour_near(pixel_x(vertex.x), pixel_y(vertex.y), white));
}

TEST_P(QuadraticFlow, AnotherKeyGoesOnToTheNextProblem) {
  start(GetParam());
  answer_right();
  backend->type("Space");
  answer_right(2);  // the next problem of the running sequence
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(text8_alone(count_x, problem_y, "2"));
  EXPECT_TRUE(text8_alone(count_x, count_y, "2"));
}

TEST_P(QuadraticFlow, EscReturnsToTheUnitMenu) {
  start(GetParam());
  answer_right();
  backend->type("Esc");
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(hanzi_at_pixel(433, 64, yellow, "二次函数练习"_gb));
  backend->type("3");
  EXPECT_TRUE(run_unit());
}

TEST_P(QuadraticFlow, EnteringAgainStartsAtProblemOneWithNoneRight) {
  start(GetParam());
  answer_right();
  backend->type("Space");
  answer_right(2);
  backend->type("Esc");
  backend->type(GetParam().menu_key);
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(hanzi_at(1, 16, yellow, GetParam().title));
  EXPECT_TRUE(text8_alone(count_x, problem_y, "1"));
  EXPECT_TRUE(text8_alone(count_x, count_y, "0"));
}

INSTANTIATE_TEST_SUITE_P(Exercises, QuadraticFlow, ::testing::Values(basic, advanced),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the equation ------------------------------------------------------------------

namespace {

struct EquationCase {
  const char* name;
  const Exercise* exercise;
  Parabola problem;
  const char* text;
  int exponent_x, exponent_y;
};

class QuadraticEquation : public QuadraticTest, public ::testing::WithParamInterface<EquationCase> {};

}  // namespace

TEST_P(QuadraticEquation, IsWrittenWithTheExponentInItsGap) {
  const EquationCase& c = GetParam();
  start(*c.exercise, clock_for(c.exercise->form, c.problem.a, c.problem.second, c.problem.third));
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(text8_alone(456, 168, c.text));
  EXPECT_TRUE(text8_alone(c.exponent_x, c.exponent_y, "2"));
}

INSTANTIATE_TEST_SUITE_P(
    Problems, QuadraticEquation,
    ::testing::Values(EquationCase{"VertexFormShiftLeft", &basic, {1.5f, -3, 2}, "y=1.5(x-3) +2", 536, 156},
                      EquationCase{"VertexFormNegative", &basic, {-0.5f, 4, 0}, "y=-0.5(x+4)", 544, 156},
                      EquationCase{"VertexFormNoShift", &basic, {0.5f, 0, 3}, "y=0.5x +3", 504, 156},
                      EquationCase{"GeneralFormNegativeB", &advanced, {1.5f, -3, 2}, "y=1.5x -3x+2", 504, 158},
                      EquationCase{"GeneralFormNegativeA", &advanced, {-0.5f, 3, 1}, "y=-0.5x +3x+1", 512, 158},
                      EquationCase{"GeneralFormNoB", &advanced, {0.5f, 0, 2}, "y=0.5x +2", 504, 158},
                      EquationCase{"GeneralFormUnitB", &advanced, {0.5f, -1, 0}, "y=0.5x -x", 504, 158}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- judging the vertex ---------------------------------------------------------------

namespace {

struct JudgeCase {
  const char* name;
  const Exercise* exercise;
  Parabola problem;
  const char* typed_x;
  const char* typed_y;
  bool right;
  const char* revealed_x = "";  // after a wrong answer and n
  const char* revealed_y = "";
};

class QuadraticJudging : public QuadraticTest, public ::testing::WithParamInterface<JudgeCase> {};

}  // namespace

TEST_P(QuadraticJudging, ComparesBothCoordinatesExactly) {
  const JudgeCase& c = GetParam();
  start(*c.exercise, clock_for(c.exercise->form, c.problem.a, c.problem.second, c.problem.third));
  enter(c.typed_x);
  enter(c.typed_y);
  if (!c.right) backend->type("n");
  EXPECT_FALSE(run_unit());
  if (c.right) {
    EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
    EXPECT_TRUE(text8_alone(count_x, count_y, "1"));
  } else {
    EXPECT_TRUE(hanzi_at(22, 2, yellow, "正确答案为："_gb));
    EXPECT_TRUE(text8_alone(40, 376, revealed(c.revealed_x, c.revealed_y)));
    EXPECT_TRUE(text8_alone(count_x, count_y, "0"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuadraticJudging,
    ::testing::Values(
        JudgeCase{"ShiftedVertex", &basic, {1.5f, -3, 2}, "3", "2", true},
        JudgeCase{"AHundredthOffIsWrong", &basic, {1.5f, -3, 2}, "3", "1.99", false, "3", "2"},
        JudgeCase{"TwoHundredthsIsWrong", &basic, {1.5f, -3, 2}, "2.98", "2", false, "3", "2"},
        JudgeCase{"ZeroShiftTypedZero", &basic, {0.5f, 0, 3}, "0", "3", true},
        JudgeCase{"ZeroShiftRevealedUnsigned", &basic, {0.5f, 0, 3}, "1", "3", false, "0", "3"},
        JudgeCase{"FirstCoordinateWrongSecondStillRead", &basic, {-1.5f, 2, 4}, "2", "4", false, "-2", "4"},
        JudgeCase{"GeneralFormWorkedVertex", &advanced, {1.5f, -3, 2}, "1", "0.5", true},
        JudgeCase{"ThirdsCorrectlyRounded", &advanced, {1.5f, 1, 0}, "-0.333", "-0.17", true},
        JudgeCase{"ThirdsWronglyRounded", &advanced, {1.5f, 1, 0}, "-0.33", "-0.16", false, "-1/3", "-1/6"},
        JudgeCase{"ThirdsToOneDecimal", &advanced, {1.5f, 1, 0}, "-0.3", "-0.17", false, "-1/3", "-1/6"},
        JudgeCase{"Fractions", &advanced, {1.5f, 1, 0}, "-1/3", "-1/6", true},
        JudgeCase{"NoPieceOfAMalformedText", &basic, {1.5f, -3, 2}, "3", "2:5", false, "3", "2"},
        JudgeCase{"NoLinearTermTypedZero", &advanced, {0.5f, 0, 2}, "0", "2", true},
        JudgeCase{"NoLinearTermRevealedUnsigned", &advanced, {0.5f, 0, 2}, "1", "2", false, "0", "2"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the vertex formula hint -------------------------------------------------------------

namespace {

struct HintCase {
  const char* name;
  const Exercise* exercise;
  // W a wrong answer, R a right one, X only a right x, y and n the replies.
  const char* script;
  bool shown;
};

class QuadraticHint : public QuadraticTest, public ::testing::WithParamInterface<HintCase> {};

constexpr const char* hint_lines[] = {
    "方程ｙ＝ａｘ＾２＋ｂｘ＋ｃ的顶点坐标公式："_gb,
    "ｘ＝－ｂ／（２ａ），ｙ＝（４ａｃ－ｂ＾２）／（４ａ）"_gb,
};

}  // namespace

TEST_P(QuadraticHint, ShowsOnlyAfterAWrongAnswerAndYUntilBothAnswersAreIn) {
  const HintCase& c = GetParam();
  start(*c.exercise);
  for (const char* s = c.script; *s; ++s) {
    if (*s == 'W')
      answer_wrong();
    else if (*s == 'R')
      answer_right();
    else if (*s == 'X')
      enter(typed_text(vertex.x));
    else
      backend->type(std::string(1, *s));
  }
  EXPECT_FALSE(run_unit());
  if (c.shown) {
    EXPECT_TRUE(hanzi_at(22, 2, yellow, hint_lines[0]));
    EXPECT_TRUE(hanzi_at(23, 2, yellow, hint_lines[1]));
  } else {
    // No yellow in the rows but the reveal's label ("正确答案为：", six cells).
    EXPECT_EQ(count_colour(128, 352, 636, 367, yellow), 0);
    EXPECT_EQ(count_colour(32, 368, 636, 383, yellow), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Attempts, QuadraticHint,
                         ::testing::Values(HintCase{"NotOnTheFirstAttempt", &advanced, "", false},
                                           HintCase{"NotWithTheRetryQuestion", &advanced, "W", false},
                                           HintCase{"AfterWrongAndYes", &advanced, "Wy", true},
                                           HintCase{"StaysWhileTheFirstIsTyped", &advanced, "WyX", true},
                                           HintCase{"GoneOnceBothAreInRight", &advanced, "WyR", false},
                                           HintCase{"GoneOnceBothAreInWrong", &advanced, "WyW", false},
                                           HintCase{"NotWhenDeclined", &advanced, "Wn", false},
                                           HintCase{"GoneAfterASecondCorrection", &advanced, "WyWn", false},
                                           HintCase{"NeverInTheBasicExercise", &basic, "Wy", false}),
                         [](const auto& info) { return std::string(info.param.name); });
