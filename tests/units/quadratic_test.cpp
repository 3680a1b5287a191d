// The quadratic-function unit: both exercises run from the unit menu with a
// fixed clock; the problem on screen comes from the unit's draw function and
// the screen is checked.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "activity.h"
#include "exercise_screen.h"
#include "gb2312.h"
#include "problems.h"
#include "program.h"
#include "teaching.h"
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

// ---- what a wrong answer teaches -----------------------------------------------------

namespace {

struct MistakeCase {
  const char* name;
  const Exercise* exercise;
  Parabola problem;
  const char* typed_x;
  const char* typed_y;
  const char* tag;  // "" for a right answer or no known mistake
};

class QuadraticMistake : public QuadraticTest, public ::testing::WithParamInterface<MistakeCase> {};

}  // namespace

// The first attempt's known mistake is its tag on the attempt and a message
// on row 25 that ends before the screen's border; a right answer and an
// unknown wrong one show none.
TEST_P(QuadraticMistake, IsNamedByItsWrongForm) {
  const MistakeCase& c = GetParam();
  AttemptLog log;
  start(*c.exercise, clock_for(c.exercise->form, c.problem.a, c.problem.second, c.problem.third));
  enter(c.typed_x);
  enter(c.typed_y);
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(named_mistake(log, c.tag));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuadraticMistake,
    ::testing::Values(MistakeCase{"VertexRight", &basic, {1.5f, -3, 2}, "3", "2", ""},
                      MistakeCase{"InsideSignKept", &basic, {1.5f, -3, 2}, "-3", "2", "vertex_x_sign"},
                      MistakeCase{"OutsideSignTurned", &basic, {1.5f, -3, 2}, "3", "-2", "vertex_y_sign"},
                      MistakeCase{"BothSigns", &basic, {1.5f, -3, 2}, "-3", "-2", "vertex_both_signs"},
                      MistakeCase{"CoordinatesSwapped", &basic, {1.5f, -3, 2}, "2", "3", "vertex_swapped"},
                      MistakeCase{"NoKnownForm", &basic, {1.5f, -3, 2}, "4", "4", ""},
                      MistakeCase{"ZeroShiftRightNotASignMistake", &basic, {0.5f, 0, 3}, "0", "3", ""},
                      MistakeCase{"GeneralRight", &advanced, {1.5f, -3, 2}, "1", "1/2", ""},
                      MistakeCase{"MinusOfTheFormulaLost", &advanced, {1.5f, -3, 2}, "-1", "0.5", "vertex_x_sign_lost"},
                      MistakeCase{"YOfTheWrongX", &advanced, {1.5f, -3, 2}, "-1", "6.5", "vertex_y_of_wrong_x"},
                      MistakeCase{"FormulaYSign", &advanced, {1.5f, -3, 2}, "1", "-0.5", "vertex_y_sign"},
                      MistakeCase{"GeneralSwapped", &advanced, {1.5f, -3, 2}, "0.5", "1", "vertex_swapped"},
                      MistakeCase{"TwoOfTheFormulaLost", &advanced, {1.5f, -3, 2}, "2", "0.5", "vertex_x_half_lost"},
                      MistakeCase{"YOfTheHalfLostX", &advanced, {1.5f, -3, 2}, "2", "2", "vertex_x_half_lost"},
                      MistakeCase{"RoundedToOneDecimal", &advanced, {1.5f, 1, 0}, "-0.3", "-0.17", "rounded_early"},
                      MistakeCase{"RoundedToWholes", &advanced, {1.5f, 1, 0}, "0", "0", "rounded_early"},
                      MistakeCase{"GeneralNoKnownForm", &advanced, {1.5f, -3, 2}, "3", "3", ""},
                      MistakeCase{"NoLinearTermRightNotASignMistake", &advanced, {0.5f, 0, 2}, "0", "2", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// H climbs the ladder: the vertex formula, x with the problem's numbers,
// the worked solution ending with the vertex. A right answer after the
// formula counts; one after the worked solution does not. The rungs shown
// go with the attempt.
TEST_F(QuadraticTest, HintLadderOfTheGeneralForm) {
  const long clock = clock_for(advanced.form, 1.5f, -3, 2);
  const std::string formula = "x=-b/(2a)，y=(4ac-b^2)/(4a)"_gb;  // b² raised
  for (const int rungs : {1, 3}) {
    SCOPED_TRACE(rungs);
    AttemptLog log;
    start(advanced, clock);
    for (int i = 0; i < rungs; ++i) backend->type("h");
    answer_right();
    EXPECT_FALSE(run_unit());
    if (rungs == 1) {
      EXPECT_TRUE(teaching_text_at(hint_first_row + 1, teaching_col, 11, formula));
    } else {
      EXPECT_TRUE(teaching_text_at(hint_first_row, teaching_col, 11, "解：x=-b/(2a)=3/3=1"_gb));
      EXPECT_TRUE(teaching_text_at(hint_first_row + 1, teaching_col, 11, "y=(4ac-b^2)/(4a)=3/6=0.5"));
      EXPECT_TRUE(teaching_text_at(hint_first_row + 2, teaching_col, 11, "顶点坐标为(1，0.5)"_gb));
    }
    EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
    EXPECT_TRUE(text8_alone(count_x, count_y, rungs == 1 ? "1" : "0"));
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0].hints, rungs);
  }
}

// After a decline the worked solution stands below the reveal; in the basic
// exercise it works the vertex out of the bracket.
TEST_F(QuadraticTest, WorkedSolutionShownWithTheReveal) {
  start(basic, clock_for(basic.form, 1.5f, -3, 2));
  enter("9");
  enter("9");
  backend->type("n");
  EXPECT_FALSE(run_unit());
  EXPECT_TRUE(hanzi_at(22, 2, yellow, "正确答案为："_gb));
  EXPECT_TRUE(teaching_text_at(hint_first_row, teaching_col, 11, "解：对照y=a(x-h)^2+k，"_gb));
  EXPECT_TRUE(teaching_text_at(hint_first_row + 1, teaching_col, 11, "y=1.5(x-3)^2+2中h=3，k=2，"_gb));
  EXPECT_TRUE(teaching_text_at(hint_first_row + 2, teaching_col, 11, "顶点坐标为(3，2)"_gb));
  EXPECT_TRUE(only_colour(32, 16 * hint_key_row, 111, 16 * hint_key_row + 15, blue));  // no more hints
}

// The pupil's last wrong vertex is a light red cross beside the parabola,
// with "你的答案" below the graph; a right answer, or a vertex the frame
// does not show, draws neither.
TEST_F(QuadraticTest, PupilsWrongVertexIsMarked) {
  constexpr int light_red = 12;
  const long clock = clock_for(basic.form, 1.5f, -3, 2);
  struct Case {
    const char *x, *y;
    bool right, marked;
  };
  for (const Case c : {Case{"-3", "2", false, true}, Case{"9", "2", false, false}, Case{"3", "2", true, false}}) {
    SCOPED_TRACE(std::string(c.x) + ", " + c.y);
    start(basic, clock);
    enter(c.x);
    enter(c.y);
    if (!c.right) backend->type("n");
    EXPECT_FALSE(run_unit());
    EXPECT_EQ(hanzi_at(15, 3, light_red, "你的答案"_gb), c.marked);
    const int px = pixel_x(std::strtof(c.x, nullptr)), py = pixel_y(std::strtof(c.y, nullptr));
    EXPECT_EQ(count_colour(px - 4, py - 4, px + 4, py + 4, light_red) >= 9, c.marked);
    EXPECT_EQ(count_colour(0, 0, 639, 287, light_red) > 0, c.marked);
  }
}

// Of every problem the exercises draw, the worked solution fits its rows
// and ends with the vertex on its last row.
namespace {

// The test's own names, where activity.h has its own too.
using ExerciseCase = Exercise;
using VertexCase = Vertex;

}  // namespace

TEST_F(QuadraticTest, EveryWorkedSolutionEndsWithTheVertex) {
  for (const ExerciseCase* exercise : {&basic, &advanced}) {
    std::vector<Parabola> seen;
    for (long clock = 1000; clock < 4000; ++clock) {
      const Parabola z = parabola_at(clock, exercise->form);
      if (std::find(seen.begin(), seen.end(), z) != seen.end()) continue;
      seen.push_back(z);
      const VertexCase v = exercise->vertex(z);
      const std::string answer =
          "顶点坐标为("_gb + number_text(v.exact_x) + "，"_gb + number_text(v.exact_y) + ")";  // -1/3, not -0.333333
      SCOPED_TRACE(answer);
      start(*exercise, clock);
      enter("99");
      enter("99");
      backend->type("n");
      EXPECT_FALSE(run_unit());
      const int last_row = hint_first_row + 2;
      EXPECT_TRUE(teaching_text_at(last_row, teaching_col, 11, answer.c_str()));
    }
    EXPECT_GT(seen.size(), 150u) << exercise->name;  // nearly every problem of the draw
  }
}
