// The comparison exercises: two or three powers or logarithms drawn at
// random, the pupil types the number of the relation that holds, the answer
// is judged at once, the curves are revealed, the next problem follows until
// Esc.
#include <cstdio>

#include "answering.h"
#include "exercise_page.h"
#include "hanzi.h"
#include "platform.h"
#include "shared_activities.h"

namespace {

constexpr int heading_row = 1, heading_col = 16;
constexpr int subtitle_row = 3, subtitle_col = 14;
constexpr int choice_prompt_row = 12;
constexpr int answer_label_row = 19, answer_label_col = 2;
constexpr int answer_x = 128, answer_y = 308, answer_len = 30;
constexpr int reveal_row = 22, reveal_x = 134, reveal_y = 360;
constexpr const char* choose_text = "请选择："_gb;
constexpr char term_letters[] = {'A', 'B', 'C'};

char expected_of_two(std::span<const float> v) {
  if (v[0] < v[1]) return '1';
  if (v[0] == v[1]) return '2';
  return '3';
}

// The six orderings, tested in order; the draws never give two equal values.
char expected_of_three(std::span<const float> v) {
  const float a = v[0], b = v[1], c = v[2];
  char expected = '1';
  if (a > b && b > c) expected = '1';
  if (c > a && a > b) expected = '2';
  if (a > c && c > b) expected = '3';
  if (b > c && c > a) expected = '4';
  if (b > a && a > c) expected = '5';
  if (c > b && b > a) expected = '6';
  return expected;
}

constexpr Text8 two_choices[] = {
    {448, 216, "1. A<B "},
    {448, 232, "2. A=B "},
    {448, 248, "3. A>B "},
};
constexpr Text8 three_choices[] = {
    {416, 216, "1. A>B>C "}, {416, 232, "2. C>A>B "}, {416, 248, "3. A>C>B "},
    {512, 216, "4. B>C>A "}, {512, 232, "5. B>A>C "}, {512, 248, "6. C>B>A "},
};

void draw_terms(const Comparison& exercise, const ComparisonProblem& problem) {
  setcolor(white);
  for (int i = 0; i < exercise.choices.terms; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const Term& term = problem.terms[n];
    const float line_value = exercise.base_shown_small ? term.arg : term.base;
    const float small_value = exercise.base_shown_small ? term.base : term.arg;
    char line[20], small[20];
    std::snprintf(line, sizeof line, exercise.term_format, term_letters[n], line_value);
    std::snprintf(small, sizeof small, "%4.2f", small_value);
    outtextxy(exercise.term_at[n].x, exercise.term_at[n].y, line);
    outtextxy(exercise.small_at[n].x, exercise.small_at[n].y, small);
  }
}

void compose_screen(const Comparison& exercise, const ComparisonProblem& problem, ItemList items, ExerciseRun& run) {
  compose_page(exercise.curve);
  draw_hanzi(heading_row, heading_col, hanzi_colour, items[0]);
  draw_hanzi(subtitle_row, subtitle_col, hanzi_colour, items[static_cast<std::size_t>(exercise.subtitle_item)]);
  run.draw_counters();
  draw_terms(exercise, problem);
  draw_hanzi(choice_prompt_row, exercise.choices.prompt_col, hanzi_colour, choose_text);
  draw_texts(exercise.choices.choices);
  draw_hanzi(answer_label_row, answer_label_col, hanzi_colour, exercise.choices.answer_label);
}

// The values of the problem's terms, computed with the unit's curve function
// and held in single precision.
std::array<float, 3> comparison_values(const Comparison& exercise, const ComparisonProblem& problem) {
  const curve_fn f = function_table[static_cast<std::size_t>(exercise.curve)];
  std::array<float, 3> values{};
  for (std::size_t i = 0; i < static_cast<std::size_t>(exercise.choices.terms); ++i)
    values[i] = to_single(f(problem.terms[i].arg, problem.terms[i].base, 0, 0));
  return values;
}

}  // namespace

const ChoiceSet two_values{2, 28, two_choices, "答案１－３："_gb, expected_of_two};
const ChoiceSet three_values{3, 26, three_choices, "答案１－６："_gb, expected_of_three};

float draw_value(int n, double offset, double divisor) {
  return static_cast<float>(static_cast<double>(draw_below(n)) / divisor + offset);
}

void run_comparison(const Comparison& exercise, const ExercisePanels& panels, ItemList items) {
  const int background = getbkcolor();
  ExerciseRun run{exercise.number_row, exercise.right_row};
  AnswerField answer{answer_x, answer_y, answer_len};
  for (;;) {
    reseed_from_clock();
    const ComparisonProblem problem = exercise.draw(run.problem);
    const std::array<float, 3> values = comparison_values(exercise, problem);
    const char expected = exercise.choices.expected(
        std::span<const float>(values).first(static_cast<std::size_t>(exercise.choices.terms)));
    compose_screen(exercise, problem, items, run);

    char retry = 'n';
    answer_sequence({.fields = {&answer, 1},
                     .judge = judge_choice(expected),
                     .reveal = {reveal_row, std::string(1, expected), reveal_x, reveal_y},
                     .offers_correction = false},
                    retry, run.right_count);
    run.redraw_count(background);

    for (int i = 0; i < exercise.curve_count; ++i)
      plot_unit_curve(panels, exercise.curve, problem.curve_bases[static_cast<std::size_t>(i)]);
    if (ask_leave()) return;
    ++run.problem;
  }
}
