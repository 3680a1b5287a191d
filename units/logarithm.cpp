// The logarithmic-function unit: its menu, the demonstration of y = log_a x
// with its two summary pages, and the exercises comparing two logarithms and
// ordering three.
#include <cmath>

#include "comparison.h"
#include "demonstration.h"
#include "units.h"

namespace {

// ---- the demonstration -------------------------------------------------------------

// The slash falls on the "=" of "a=1", so that the condition reads a ≠ 1.
constexpr Text8 formula[] = {
    {464, 112, "y=log  x:(a>0,a=1)"},
    {508, 118, "a"},  // the base, lowered into the gap after "log"
    {584, 112, "/"},
};

constexpr Label growing_texts[] = {
    {2, 12, logarithm_title},
    {5, 4, "当ａ＞１时，ｙ＝ｌｏｇ　ｘ有下列性质："_gb},
    {7, 4, "１）ｘ＞０；"_gb},
    {9, 4, "２）当ｘ＝１时，ｙ＝０；"_gb},
    {11, 4, "３）当ｘ＞１时，ｙ＞０；"_gb},
    {13, 6, "当０＜ｘ＜１时，ｙ＜０；"_gb},
    {16, 4, "４）在（０，＋∞）上是增函数．"_gb},
    any_key_line,
};
constexpr Label shrinking_texts[] = {
    {2, 12, logarithm_title},
    {5, 4, "当０＜ａ＜１时，ｙ＝ｌｏｇ　ｘ有下列性质："_gb},
    {7, 4, "１）ｘ＞０；"_gb},
    {9, 4, "２）当ｘ＝１时，ｙ＝０；"_gb},
    {11, 4, "３）当ｘ＞１时，ｙ＜０；"_gb},
    {13, 6, "当０＜ｘ＜１时，ｙ＞０；"_gb},
    {16, 4, "４）在（０，＋∞）上是减函数．"_gb},
    any_key_line,
};

// The "a" of each page is the base of the "ｌｏｇ" on the line at (5, 4),
// 10 pixels below the row's top. The labels stand beyond the curves' ends
// at the graph's right edge (x = 3.6), where the curves are furthest apart;
// of the two closest ends the upper label goes above, the lower below.
const SummaryPage pages[] = {
    {true,
     {2, 4, 10},
     {{{"a=2", 3.6, Beside::right}, {"a=4", 3.6, Beside::above_right}, {"a=10", 3.6, Beside::below_right}}},
     growing_texts,
     {240, 90, "a"}},
    {true,
     {0.5, 1.0 / 3.0, 0.25},
     {{{"a=1/2", 3.6, Beside::right}, {"a=1/3", 3.6, Beside::below_right}, {"a=1/4", 3.6, Beside::above_right}}},
     shrinking_texts,
     {272, 90, "a"}},
};

const Demonstration demonstration{
    .curve = Curve::logarithm,
    .frame = Frame::logarithmic,
    .formula = formula,
    .prompt = {8, 29, "请输入ａ值："_gb},
    .label = "a=",
    .label_x = 464,
    .field_x = 488,
    .accepts = accepts_exponential_base,
    .key_prompt = {24, 16, demo_key_text},
    .cursor_x = 610,
    .erases_cursor = true,
    .pages = pages,
};

// ---- the comparisons ---------------------------------------------------------------

// A logarithm's bridges: log_a 1 = 0 and log_a a = 1.
std::string logarithm_bridge(const Term& term, int bridge) {
  return bridge == 0 ? format_text("log_%g 1", term.base) : format_text("log_%g %g", term.base, term.base);
}

// B and C of one argument and two bases on one side of 1: for an argument
// above 1 the larger base gives the smaller logarithm, below 1 the larger.
// (On either side of 1, the bridges 0 and 1 compare them.)
std::string logarithm_b_against_c(const ComparisonProblem& problem, const char* relation) {
  const Term &b = problem.terms[1], &c = problem.terms[2];
  return format_text(b.arg > 1 ? "真数%g>1，底数大的对数小："_gb : "真数%g<1，底数大的对数大："_gb, b.arg) +
         format_text("%g%s%g，所以B%sC"_gb, b.base, b.base < c.base ? "<" : ">", c.base, relation);
}

// What a wrong order teaches about logarithms of one base.
constexpr ComparisonWords logarithm_words{
    .function_name = "y=log_a x",
    .function_format = "y=log_%g x",
    .argument = "真数"_gb,
    .value = "对数"_gb,
    .decreasing_message = "底数在０与１之间，对数函数是减函数：真数大的对数反而小"_gb,
    .increasing_message = "底数大于１，对数函数是增函数：真数大的对数也大"_gb,
    .base_message = "Ｂ与Ｃ真数相同、底数不同：借助０和１比较，或看底数的大小"_gb,
    .b_against_c = logarithm_b_against_c,
    .bridges_b_and_c = true,
    .bridge = logarithm_bridge,
};

// "A=log", the base lowered after it, the argument next to the base.
const Comparison compare_two{
    .curve = Curve::logarithm,
    .frame = Frame::logarithmic,
    .number_row = 5,
    .right_row = 7,
    .term_at = {{{448, 144}, {448, 166}, {}}},
    .choices = two_values,
    .curve_count = 1,
    .draw = draw_logarithm_pair,
    .words = logarithm_words,
};

const Comparison compare_three{
    .curve = Curve::logarithm,
    .frame = Frame::logarithmic,
    .number_row = 4,
    .right_row = 5,
    .term_at = {{{448, 112}, {448, 144}, {448, 176}}},
    .choices = three_values,
    .curve_count = 2,
    .draw = draw_logarithm_triple,
    .words = logarithm_words,
};

}  // namespace

ComparisonProblem draw_logarithm_pair(ProblemRandom& random, int problem_number, const Steer& steer) {
  return draw_steered<ComparisonProblem>(steer, comparison_cases<Curve::logarithm>, [&] {
    const float base = random.value(10, 0.22);
    const float x1 = random.value(50, 0.15, 10);
    float x2 = random.value(50, 0.15, 10);
    if (problem_number % 5 == 0) x2 = x1;
    return ComparisonProblem{{{{base, x1}, {base, x2}, {}}}, {base, 0}};
  });
}

ComparisonProblem draw_logarithm_triple(ProblemRandom& random, int, const Steer& steer) {
  return draw_steered<ComparisonProblem>(steer, comparison_cases<Curve::logarithm>, [&] {
    for (;;) {
      const float b1 = random.value(10, 0.22);
      const float b2 = random.value(10, 0.24);
      const float x1 = random.value(5, 1.5);
      const float x2 = random.value(5, 1.4);
      const ComparisonProblem problem{{{{b1, x1}, {b1, x2}, {b2, x2}}}, {b1, b2}};
      if (ordered_by_hand(term_values(Curve::logarithm, problem, 3))) return problem;
    }
  });
}

void logarithm_demo(const Activity& activity) { run_demonstration(demonstration, activity); }

const ExerciseKind logarithm_compare_two = comparison_kind<compare_two>();

const ExerciseKind logarithm_compare_three = comparison_kind<compare_three>();
