// The inverse-function unit: an endless series of problems asking for the
// inverse of y = log_b x + m, typed as b^(x-m); afterwards the function, its
// inverse and the mirror line y = x are drawn. It has no menu.
#include <optional>
#include <string>

#include "activity.h"
#include "answering.h"
#include "graphing.h"
#include "platform.h"
#include "units.h"

namespace {

using Problem = InverseProblem;

constexpr int shift_for_zero = 2;

// b^(x-m), always seven characters: 3^(x-2), 2^(x+5). It is the revealed
// answer; any expression that is the same function of x is right.
std::string expected_inverse(const Problem& problem) {
  return problem.shift > 0 ? format_text("%i^(x-%i)", problem.base, problem.shift)
                           : format_text("%i^(x+%i)", problem.base, -problem.shift);
}

// The given function with a blank after "log" for the base, which is written
// lower down into it: "y=log x+3    x>0".
std::string given_function(const Problem& problem) {
  return format_text(problem.shift > 0 ? "y=log x+%i    x>0" : "y=log x%i    x>0", problem.shift);
}

// ---- the page --------------------------------------------------------------------

constexpr Label heading[] = {{2, 16, "反函数"_gb}};
// The label of the given function and the prompt.
constexpr Label page_labels[] = {
    {10, 30, "原函数"_gb},
    {19, 2, "反函数为："_gb},
};
constexpr int problem_row = 5, count_row = 8;

constexpr int function_x = 480, function_y = 192;
constexpr int base_x = 520, base_y = 198;  // six pixels below the formula, in the gap after "log"
constexpr int answer_prefix_x = 32, answer_prefix_y = 336;

constexpr int answer_x = 48, answer_y = 338, answer_len = 30;
constexpr int reveal_row = 22, reveal_x = 140, reveal_y = 360;

constexpr int mirror_colour = hint_colour;  // red
// The mirror frame has as many pixels a unit across as up, so that y = x
// stands at 45 degrees and the inverse is the function turned about it. Its
// x -7..7 and y -6..6 hold (1, m) and (m, 1) for every shift -5..4.
constexpr Frame graph_frame = Frame::mirror;

void draw_question(const Problem& problem) {
  draw_labels(page_labels);
  draw_text({function_x, function_y}, given_function(problem).c_str());
  draw_text({base_x, base_y}, format_text("%i", problem.base).c_str());
  draw_text({answer_prefix_x, answer_prefix_y}, "y=");
}

// y = log_b x + m, its inverse b^(x-m) and the mirror line y = x.
void draw_graph(const Problem& problem) {
  set_graph_viewport(screen_layout.exercise_panels);
  setcolor(value_colour);
  plot_curve(CurveFunction(logarithm_fn, problem.base), graph_frame, 0, problem.shift);
  plot_inverse(CurveFunction(logarithm_fn, problem.base), graph_frame, 0, problem.shift);
  setcolor(mirror_colour);
  plot_curve({linear_fn, 1}, graph_frame);
  setcolor(value_colour);
  full_screen_viewport();
}

class InverseBody final : public Exercise {
 public:
  void draw_problem(ProblemRandom& random, int) override {
    problem_ = draw_unlike(previous_, [&] { return draw_inverse_problem(random); });
  }

  bool ask() override {
    draw_question(problem_);
    const std::string expected = expected_inverse(problem_);
    return answer_sequence({.fields = {&answer_, 1},
                            .judge = judge_function(expected),
                            .reveal = {reveal_row, expected, reveal_x, reveal_y}})
        .counted;
  }

  std::string problem_text() const override {
    return format_text(problem_.shift > 0 ? "y=log%i(x)+%i" : "y=log%i(x)%i", problem_.base, problem_.shift);
  }

  void complete() override { draw_graph(problem_); }

 private:
  AnswerField answer_{answer_x, answer_y, answer_len};
  Problem problem_{};
  std::optional<Problem> previous_;
};

}  // namespace

InverseProblem draw_inverse_problem(ProblemRandom& random) {
  InverseProblem problem{};
  problem.base = random.below(3) + 2;
  problem.shift = random.below(10) - 5;
  if (problem.shift == 0) problem.shift = shift_for_zero;
  return problem;
}

void inverse_exercise(ItemList) {
  InverseBody body;
  run_exercise({graph_frame, heading, problem_row, count_row}, body);
}
