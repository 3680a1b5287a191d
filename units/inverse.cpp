// The inverse-function unit: an endless series of problems asking for the
// inverse of y = log_b x + m, typed as b^(x-m); afterwards the function, its
// inverse and the mirror line y = x are drawn. It has no menu.
#include <string>

#include "answering.h"
#include "exercise_page.h"
#include "graphing.h"
#include "gb2312.h"
#include "platform.h"
#include "units.h"

namespace {

// The base b, 2 to 4, and the shift m, -5 to 4 but never 0: a drawn 0
// becomes 2, so 2 comes twice as often as the other shifts.
struct Problem {
  int base, shift;
};

constexpr int shift_for_zero = 2;

Problem draw_problem() {
  reseed_from_clock();
  Problem problem{};
  problem.base = draw_below(3) + 2;
  problem.shift = draw_below(10) - 5;
  if (problem.shift == 0) problem.shift = shift_for_zero;
  return problem;
}

// b^(x-m), always seven characters: 3^(x-2), 2^(x+5).
constexpr std::size_t expected_length = 7;

std::string expected_inverse(const Problem& problem) {
  return problem.shift > 0 ? formatted("%i^(x-%i)", problem.base, problem.shift)
                           : formatted("%i^(x+%i)", problem.base, -problem.shift);
}

// The given function with a blank after "log" for the base, which is written
// lower down into it: "y=log x+3    x>0".
std::string given_function(const Problem& problem) {
  return formatted(problem.shift > 0 ? "y=log x+%i    x>0" : "y=log x%i    x>0", problem.shift);
}

// ---- the page --------------------------------------------------------------------

// The heading, the label of the given function and the prompt.
constexpr HanziText page_texts[] = {
    {2, 16, "反函数"_gb},
    {10, 30, "原函数"_gb},
    {19, 2, "反函数为："_gb},
};
constexpr int problem_row = 5, count_row = 8;

constexpr int function_x = 480, function_y = 192;
constexpr int base_x = 520, base_y = 198;  // six pixels below the formula, in the gap after "log"
constexpr int answer_prefix_x = 32, answer_prefix_y = 336;

constexpr int answer_x = 48, answer_y = 338, answer_len = 30;
constexpr int reveal_row = 22, reveal_x = 140, reveal_y = 360;

// The function_table entries of the curves: logarithm_fn for the function
// and its inverse, linear_fn for the mirror line.
constexpr std::size_t logarithm_curve = 4, line_curve = 0;
constexpr int mirror_colour = 4;  // red
// The curves are drawn a tenth of the shift up or down, so that the graph
// stays inside the logarithmic frame's five units of height.
constexpr double graph_shift_scale = 0.1;

void draw_problem_page(const Problem& problem, ExerciseRun& run) {
  compose_page(logarithmic_plot);
  draw_hanzi_texts(page_texts);
  run.draw_counters();
  setcolor(white);
  outtextxy(function_x, function_y, given_function(problem).c_str());
  outtextxy(base_x, base_y, formatted("%i", problem.base).c_str());
  outtextxy(answer_prefix_x, answer_prefix_y, "y=");
}

// y = log_b x + m/10, its inverse and the mirror line y = x.
void draw_graph(const Problem& problem) {
  const ExercisePanels& panels = screen_layout.exercise_panels;
  const double shift_y = problem.shift * graph_shift_scale;
  set_graph_viewport(panels);
  setcolor(white);
  plot_curve(function_table[logarithm_curve], logarithmic_plot, problem.base, 0, 0, 0, shift_y);
  plot_inverse(function_table[logarithm_curve], logarithmic_plot, problem.base, 0, 0, 0, shift_y);
  setcolor(mirror_colour);
  plot_curve(function_table[line_curve], logarithmic_plot, 1, 0, 0, 0, 0);
  setcolor(white);
  full_screen_viewport();
}

}  // namespace

void inverse_unit() {
  ExerciseRun run(problem_row, count_row);
  const int background = getbkcolor();
  AnswerField answer{answer_x, answer_y, answer_len};
  for (;; ++run.problem) {
    char retry = 'n';
    const Problem problem = draw_problem();
    const std::string expected = expected_inverse(problem);
    draw_problem_page(problem, run);
    answer_sequence({.fields = {&answer, 1},
                     .judge = judge_text(expected, expected_length),
                     .reveal = {reveal_row, expected, reveal_x, reveal_y}},
                    retry, run.right_count);
    run.redraw_count(background);
    draw_graph(problem);
    if (ask_leave()) return;
  }
}
