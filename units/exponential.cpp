// The exponential-function unit: its menu, the demonstration of y = a^x with
// its two summary pages, and the exercises comparing two powers and ordering
// three.
#include "comparison.h"
#include "demonstration.h"
#include "units.h"

namespace {

// ---- the demonstration -------------------------------------------------------------

// The exponent raised into the gap after "a"; the slash falls on the "="
// of "a=1", so that the condition reads a ≠ 1: y = 1^x is no exponential.
constexpr Text8 formula[] = {
    {480, 112, "y=a  :(a>0,a=1)"}, {508, 106, "x"}, {576, 112, "/"},  // over the "=" of "a=1", cell 12 of the line
};

constexpr Label growing_texts[] = {
    {2, 12, exponential_title},
    {5, 4, "当ａ＞１时，ｙ＝ａ　有下列性质："_gb},
    {7, 4, "１）ｙ＞０；"_gb},
    {9, 4, "２）当ｘ＝０时，ｙ＝１；"_gb},
    {11, 4, "３）当ｘ＞０时，ｙ＞１；"_gb},
    {13, 6, "当ｘ＜０时，０＜ｙ＜１；"_gb},
    {16, 4, "４）在Ｒ上是增函数．"_gb},
    any_key_line,
};
constexpr Label shrinking_texts[] = {
    {2, 12, exponential_title},
    {5, 4, "当０＜ａ＜１时，ｙ＝ａ　有下列性质："_gb},
    {7, 4, "１）ｙ＞０；"_gb},
    {9, 4, "２）当ｘ＝０时，ｙ＝１；"_gb},
    {11, 4, "３）当ｘ＞０时，０＜ｙ＜１；"_gb},
    {13, 6, "当ｘ＜０时，ｙ＞１；"_gb},
    {16, 4, "４）在Ｒ上是减函数．"_gb},
    any_key_line,
};

// The "x" of each page is the exponent of the "ａ" on the line at (5, 4).
// The steep curves leave the graph through its top (y = 5: 4^1.16 and
// 3^1.46), 12 pixels apart, so their labels stand on either side of the two
// ends; the third leaves through the side (x = 2 or -2) and its label stands
// beyond that.
const SummaryPage pages[] = {
    {true,
     {2, 3, 4},
     {{{"a=2", 2.0, Beside::right}, {"a=3", 1.46, Beside::above_right}, {"a=4", 1.16, Beside::above_left}}},
     growing_texts,
     {208, 74, "x"}},
    {true,
     {0.5, 1.0 / 3.0, 0.25},
     {{{"a=1/2", -2.0, Beside::left}, {"a=1/3", -1.46, Beside::above_left}, {"a=1/4", -1.16, Beside::above_right}}},
     shrinking_texts,
     {236, 74, "x"}},
};

const Demonstration demonstration{
    .curve = Curve::exponential,
    .frame = Frame::exponential,
    .formula = formula,
    .prompt = {8, 30, "请输入ａ值："_gb},
    .label = "a=",
    .label_x = 480,
    .field_x = 504,
    .accepts = accepts_exponential_base,
    .key_prompt = {24, 16, demo_key_text},
    .cursor_x = 610,
    .erases_cursor = true,
    .pages = pages,
};

// ---- the comparisons ---------------------------------------------------------------

// B and C of one exponent: the larger base gives the larger power when the
// exponent is positive, the smaller when it is negative.
std::string power_b_against_c(const ComparisonProblem& problem, const char* relation) {
  const Term &b = problem.terms[1], &c = problem.terms[2];
  return format_text(b.arg > 0 ? "指数%g>0，底数大的幂大："_gb : "指数%g<0，底数大的幂小："_gb, b.arg) +
         format_text("%g%s%g，所以B%sC"_gb, b.base, b.base < c.base ? "<" : ">", c.base, relation);
}

// A power's bridge is 1 = a^0 (a power is never 0 or below).
std::string power_bridge(const Term& term, int) { return format_text("%g^0", term.base); }

// What a wrong order teaches about powers of one base.
constexpr ComparisonWords power_words{
    .function_name = "y=a^x",
    .function_format = "y=%g^x",
    .argument = "指数"_gb,
    .value = "幂"_gb,
    .decreasing_message = "底数在０与１之间，指数函数是减函数：指数大的幂反而小"_gb,
    .increasing_message = "底数大于１，指数函数是增函数：指数大的幂也大"_gb,
    .base_message = "Ｂ与Ｃ指数相同：指数为正时底数大的幂大，为负时底数大的幂小"_gb,
    .b_against_c = power_b_against_c,
    .bridges_b_and_c = false,
    .bridge = power_bridge,
};

// "A=3.22" with its exponent raised after it.
const Comparison compare_two{
    .curve = Curve::exponential,
    .frame = Frame::exponential,
    .number_row = 5,
    .right_row = 7,
    .term_at = {{{448, 144}, {448, 160}, {}}},
    .choices = two_values,
    .curve_count = 1,
    .draw = draw_power_pair,
    .words = power_words,
};

const Comparison compare_three{
    .curve = Curve::exponential,
    .frame = Frame::exponential,
    .number_row = 5,
    .right_row = 7,
    .term_at = {{{448, 144}, {448, 160}, {448, 176}}},
    .choices = three_values,
    .curve_count = 2,
    .draw = draw_power_triple,
    .words = power_words,
};

}  // namespace

ComparisonProblem draw_power_pair(ProblemRandom& random, int problem_number, const Steer& steer) {
  return draw_steered<ComparisonProblem>(steer, comparison_cases<Curve::exponential>, [&] {
    const float base = random.value(10, 0.22);
    const float e1 = random.value(20, -10.5);
    float e2 = random.value(22, -10.5);
    if (problem_number % 5 == 0) e2 = e1;
    return ComparisonProblem{{{{base, e1}, {base, e2}, {}}}, {base, 0}};
  });
}

ComparisonProblem draw_power_triple(ProblemRandom& random, int, const Steer& steer) {
  return draw_steered<ComparisonProblem>(steer, comparison_cases<Curve::exponential>, [&] {
    for (;;) {
      const float b1 = random.value(10, 0.22);
      const float b2 = random.value(10, 0.24);
      const float e1 = random.value(20, -10.5);
      const float e2 = random.value(22, -10.4);
      const ComparisonProblem problem{{{{b1, e1}, {b1, e2}, {b2, e2}}}, {b1, b2}};
      if (ordered_by_hand(term_values(Curve::exponential, problem, 3))) return problem;
    }
  });
}

void exponential_demo(const Activity& activity) { run_demonstration(demonstration, activity); }

const ExerciseKind exponential_compare_two = comparison_kind<compare_two>();

const ExerciseKind exponential_compare_three = comparison_kind<compare_three>();
