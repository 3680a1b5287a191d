// The comparison exercises: two or three powers or logarithms drawn at
// random, the pupil types the number of the relation that holds, the answer
// is judged at once, the curves are revealed, the next problem follows until
// Esc.
#include "comparison.h"

#include <optional>

#include "answering.h"
#include "hanzi.h"
#include "platform.h"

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
  for (int i = 0; i < exercise.choices.terms; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const Term& term = problem.terms[n];
    const float line_value = exercise.base_shown_small ? term.arg : term.base;
    const float small_value = exercise.base_shown_small ? term.base : term.arg;
    draw_text(exercise.term_at[n], format_text(exercise.term_format, term_letters[n], line_value).c_str());
    draw_text(exercise.small_at[n], format_text("%4.2f", small_value).c_str());
  }
}

// The values of the problem's terms, computed with the unit's curve function
// and held in single precision.
std::array<float, 3> comparison_values(const Comparison& exercise, const ComparisonProblem& problem) {
  const curve_fn f = function_of(exercise.curve);
  std::array<float, 3> values{};
  for (std::size_t i = 0; i < static_cast<std::size_t>(exercise.choices.terms); ++i)
    values[i] = to_single(f(problem.terms[i].arg, problem.terms[i].base, 0, 0));
  return values;
}

class ComparisonBody final : public Exercise {
 public:
  explicit ComparisonBody(const Comparison& exercise) : exercise_(exercise) {}

  void draw_problem(ProblemRandom& random, int problem_number) override {
    problem_ = draw_unlike(previous_, [&] { return exercise_.draw(random, problem_number); });
    const std::array<float, 3> values = comparison_values(exercise_, problem_);
    expected_ = exercise_.choices.expected(
        std::span<const float>(values).first(static_cast<std::size_t>(exercise_.choices.terms)));
  }

  bool ask() override {
    draw_terms(exercise_, problem_);
    draw_hanzi(choice_prompt_row, exercise_.choices.prompt_col, text_colour, choose_text);
    draw_texts(exercise_.choices.choices);
    draw_hanzi(answer_label_row, answer_label_col, text_colour, exercise_.choices.answer_label);
    return answer_sequence({.fields = {&answer_, 1},
                            .judge = judge_choice(expected_),
                            .reveal = {reveal_row, std::string(1, expected_), reveal_x, reveal_y},
                            })
        .counted;
  }

  std::string problem_text() const override {
    std::string text;
    for (int i = 0; i < exercise_.choices.terms; ++i) {
      const Term& term = problem_.terms[static_cast<std::size_t>(i)];
      if (!text.empty()) text += ' ';
      text += format_text(exercise_.curve == Curve::logarithm ? "%c=log%g(%g)" : "%c=%g^%g",
                          term_letters[static_cast<std::size_t>(i)], term.base, term.arg);
    }
    return text;
  }

  void complete() override {
    for (int i = 0; i < exercise_.curve_count; ++i)
      plot_in_graph({exercise_.curve, exercise_.frame, {problem_.curve_bases[static_cast<std::size_t>(i)], 0, 0}});
  }

 private:
  const Comparison& exercise_;
  AnswerField answer_{answer_x, answer_y, answer_len};
  ComparisonProblem problem_{};
  std::optional<ComparisonProblem> previous_;
  char expected_ = '1';
};

}  // namespace

const ChoiceSet two_values{2, 28, two_choices, "答案１－３："_gb, expected_of_two};
const ChoiceSet three_values{3, 26, three_choices, "答案１－６："_gb, expected_of_three};

void run_comparison(const Comparison& exercise, ItemList items) {
  const Label heading[] = {
      {heading_row, heading_col, items[0]},
      {subtitle_row, subtitle_col, items[static_cast<std::size_t>(exercise.subtitle_item)]},
  };
  ComparisonBody body(exercise);
  run_exercise({exercise.frame, heading, exercise.number_row, exercise.right_row}, body);
}
