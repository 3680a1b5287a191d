// The inverse-function unit: an endless series of problems asking for the
// inverse of y = log_b x + m, typed as b^(x-m); a known wrong inverse is
// named, hints climb to the worked inverse; afterwards the function, its
// inverse, the mirror line y = x and the pupil's wrong inverse are drawn.
// It has no menu.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activity.h"
#include "answering.h"
#include "expression.h"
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

// ---- what a wrong answer teaches ------------------------------------------------------

// A known wrong inverse as the function of x it is (printf with the base,
// then the shift), its tag and its message.
struct InverseMistake {
  std::string_view tag;
  const char* format;
  const char* message;
};

// log_b x + m turned into its inverse b^(x-m) with the shift's sign, or with
// the steps' order, wrong; the exponential written as a power.
constexpr InverseMistake inverse_mistakes[] = {
    {"shift_sign", "%i^(x+(%i))", "移项时符号错了：log_b x=y-m，所以x=b^(y-m)"_gb},
    {"shift_outside_plus", "%i^x+(%i)", "m不能留在外面：先移项log_b x=y-m，再化成指数式"_gb},
    {"shift_outside_minus", "%i^x-(%i)", "m应在指数里：log_b x=y-m化成x=b^(y-m)"_gb},
    {"power_for_exp", "(x-(%2$i))^%1$i", "底数和指数颠倒了：底数是ｂ，ｘ－ｍ在指数上"_gb},
    {"exponent_turned", "%i^((%i)-x)", "指数写反了：由log_b x=y-m得指数是y-m，不是m-y"_gb},
};

std::vector<WrongForm> inverse_wrong_forms(const Problem& problem) {
  std::vector<WrongForm> forms;
  for (const InverseMistake& mistake : inverse_mistakes)
    forms.push_back(
        {mistake.tag, mistake.message, judge_function(format_text(mistake.format, problem.base, problem.shift))});
  return forms;
}

// The rule, the first step with the problem's numbers, the worked inverse.
HintLadder inverse_hints(const Problem& problem) {
  const std::string given = format_text("y=log_%i x%+i", problem.base, problem.shift);
  const std::string logarithm = format_text("log_%i x=y%+i", problem.base, -problem.shift);
  const std::string exponential = format_text("x=%i^(y%+i)", problem.base, -problem.shift);
  return {
      "求反函数：先由y=f(x)解出x，再把x、y互换；\n对数式log_b x=N化成指数式是x=b^N"_gb,
      "由"_gb + given + "移项得"_gb + logarithm + "，\n再把这个对数式化成指数式"_gb,
      "由"_gb + given + "移项得"_gb + logarithm + "，\n化成指数式"_gb + exponential + "，把x、y互换，\n反函数为y="_gb +
          expected_inverse(problem) + "（x∈R）"_gb,
  };
}

// ---- the page --------------------------------------------------------------------

constexpr int heading_row = 2, heading_col = 16;  // the row's title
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
  void draw_problem(ProblemRandom& random, int, const Steer& steer) override {
    problem_ = draw_unlike(previous_, [&] { return draw_inverse_problem(random, steer); });
  }

  Asked ask() override {
    draw_question(problem_);
    const std::string expected = expected_inverse(problem_);
    result_ =
        answer_sequence({.fields = {&answer_, 1},
                         .judge = judge_function(expected),
                         .reveal = {reveal_row, "y=" + expected + ", x" + notation_element + "R", reveal_x, reveal_y},
                         .wrong_forms = inverse_wrong_forms(problem_),
                         .hints = inverse_hints(problem_)});
    return asked_of(result_);
  }

  std::string problem_text() const override {
    return format_text(problem_.shift > 0 ? "y=log%i(x)+%i" : "y=log%i(x)%i", problem_.base, problem_.shift);
  }

  // The curves over the pupil's wrong inverse, drawn as its own curve, so
  // that the right ones stay whole.
  void complete() override {
    const auto typed = result_.right ? std::nullopt : Expression::read(answer_.text());
    if (typed) plot_pupil_curve(CurveFunction([typed = *typed](double x) { return typed.at(x); }), graph_frame);
    draw_graph(problem_);
  }

 private:
  AnswerField answer_{answer_x, answer_y, answer_len};
  Problem problem_{};
  std::optional<Problem> previous_;
  AnswerResult result_;
};

}  // namespace

namespace {

// The shift's sign is lost or kept as it stands most often where it is a
// minus: y = log_b x - 3 has the inverse b^(x+3).
constexpr TellingCase<Problem> inverse_cases[] = {
    {"shift_sign", [](const Problem& p) { return p.shift < 0; }},
};

}  // namespace

InverseProblem draw_inverse_problem(ProblemRandom& random, const Steer& steer) {
  return draw_steered<Problem>(steer, inverse_cases, [&] {
    InverseProblem problem{};
    problem.base = random.below(3) + 2;
    problem.shift = random.below(10) - 5;
    if (problem.shift == 0) problem.shift = shift_for_zero;
    return problem;
  });
}

const ExerciseKind inverse_exercise{graph_frame,
                                    heading_row,
                                    heading_col,
                                    ExerciseKind::no_subtitle,
                                    problem_row,
                                    count_row,
                                    make_exercise<InverseBody>};
