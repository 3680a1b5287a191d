// The quadratic-function unit: its menu and two exercises on the vertex of a
// parabola, shown in vertex form (the basic exercise) or in general form
// (the advanced exercise, which offers the vertex formula as a hint).
#include <optional>
#include <string>

#include "activity.h"
#include "answering.h"
#include "graphing.h"
#include "platform.h"
#include "units.h"

namespace {

using Problem = QuadraticProblem;

// The equation leaves a blank where the raised exponent "2" goes.
std::string vertex_form_equation(const Problem& problem) {
  const auto [a, m, k] = vertex_form(problem);
  return format_text(m < 0 ? "y=%3.2f(x%3.2f) +%3.2f" : "y=%3.2f(x+%3.2f) +%3.2f", a, m, k);
}

std::string general_form_equation(const Problem& problem) {
  const auto [a, b, c] = general_form(problem);
  return format_text(b < 0 ? "y=%3.2fx %3.2fx+%3.2f" : "y=%3.2fx +%3.2fx+%3.2f", a, b, c);
}

// The parabola's coefficients p1, p2, p3.
Coefficients vertex_form_curve(const Problem& problem) {
  const auto [a, m, k] = vertex_form(problem);
  return {a, 2 * a * m, a * m * m + k};
}

Coefficients general_form_curve(const Problem& problem) {
  const auto [a, b, c] = general_form(problem);
  return {a, b, c};
}

// What tells the two exercises apart.
struct QuadraticExercise {
  const char* title;
  int item;  // its entry in the unit's item list, shown as the subtitle
  QuadraticForm form;
  std::string (*equation)(const Problem&);
  // The raised "2", right after the equation's base: at exponent_x when a is
  // positive, one character further right when the minus sign of a is there.
  int exponent_x, exponent_y;
  Coefficients (*curve)(const Problem&);
  bool shows_formula_hint;
};

constexpr QuadraticExercise basic_exercise = {
    "练习一"_gb, 1, QuadraticForm::vertex, vertex_form_equation, 568, 156, vertex_form_curve, false,
};
constexpr QuadraticExercise advanced_exercise = {
    "练习二"_gb, 2, QuadraticForm::general, general_form_equation, 512, 158, general_form_curve, true,
};

// ---- the page --------------------------------------------------------------------

constexpr int title_row = 1, title_col = 16;
constexpr int item_row = 3, item_col = 15;
constexpr int problem_row = 5, count_row = 6;
// The labels of the equation and of the answer.
constexpr Label page_labels[] = {
    {8, 29, "方程"_gb},
    {19, 2, "其顶点坐标为："_gb},
};

constexpr int equation_x = 456, equation_y = 168;
constexpr int char_width = 8;

// The two answer fields, x and y of the vertex, each after its "x=" / "y=".
constexpr int field_len = 10;
constexpr int fields_y = 328;
constexpr int x_field_x = 56, y_field_x = 248;
constexpr int x_prefix_x = 32, y_prefix_x = 224;

constexpr double vertex_tolerance = usual_tolerance;

// The revealed vertex: "正确答案为：" on row 22, the coordinates below it.
constexpr int reveal_row = 22;
constexpr int reveal_x = 40, reveal_y = 376;

// The vertex formula, shown after a wrong answer when the pupil corrects it.
constexpr Label formula_hint[] = {
    {22, 2, "方程ｙ＝ａｘ＾２＋ｂｘ＋ｃ的顶点坐标公式："_gb},
    {23, 2, "ｘ＝－ｂ／（２ａ），ｙ＝（４ａｃ－ｂ＾２）／（４ａ）"_gb},
};

void write_equation(const QuadraticExercise& exercise, const Problem& problem) {
  draw_text({equation_x, equation_y}, exercise.equation(problem).c_str());
  const int exponent_x = exercise.exponent_x + (problem.a < 0 ? char_width : 0);
  draw_text({exponent_x, exercise.exponent_y}, "2");
}

// A zero worked out as -0 (from -m with m = 0, or -b/(2a) with b = 0) is
// shown without its sign, as format_text writes every number.
std::string vertex_text(Vertex vertex) { return format_text("x=%f            y=%f", vertex.x, vertex.y); }

class QuadraticBody final : public Exercise {
 public:
  explicit QuadraticBody(const QuadraticExercise& exercise) : exercise_(exercise) {}

  void draw_problem(ProblemRandom& random, int) override {
    problem_ = draw_unlike(previous_, [&] { return draw_quadratic_problem(random, exercise_.form); });
  }

  bool ask() override {
    draw_labels(page_labels);
    write_equation(exercise_, problem_);
    draw_text({x_prefix_x, fields_y}, "x=");
    draw_text({y_prefix_x, fields_y}, "y=");
    const Vertex vertex = quadratic_vertex(problem_, exercise_.form);
    AnswerSequence sequence{.fields = fields_,
                            .judge = judge_values({vertex.x, vertex.y}, vertex_tolerance),
                            .reveal = {reveal_row, vertex_text(vertex), reveal_x, reveal_y}};
    if (exercise_.shows_formula_hint) {
      sequence.after_read = [] { erase_labels(formula_hint); };
      sequence.on_retry = [] { draw_labels(formula_hint); };
    }
    return answer_sequence(sequence).counted;
  }

  std::string problem_text() const override { return exercise_.equation(problem_); }

  void complete() override { plot_in_graph({Curve::quadratic, Frame::quadratic, exercise_.curve(problem_)}); }

 private:
  const QuadraticExercise& exercise_;
  AnswerField fields_[2] = {{x_field_x, fields_y, field_len}, {y_field_x, fields_y, field_len}};
  Problem problem_{};
  std::optional<Problem> previous_;
};

// Problems until the pupil presses Esc after one.
void run_quadratic(const QuadraticExercise& exercise, ItemList items) {
  const Label heading[] = {
      {title_row, title_col, exercise.title},
      {item_row, item_col, items[static_cast<std::size_t>(exercise.item)]},
  };
  QuadraticBody body(exercise);
  run_exercise({Frame::quadratic, heading, problem_row, count_row}, body);
}

}  // namespace

// y = a(x+m)^2 + k has its vertex at (-m, k); y = ax^2 + bx + c at (-b/(2a),
// (4ac - b^2)/(4a)), worked out in single precision like the pupil's answer
// it is judged against.
Vertex quadratic_vertex(const QuadraticProblem& problem, QuadraticForm form) {
  if (form == QuadraticForm::vertex) {
    const auto [a, m, k] = vertex_form(problem);
    return {-m, k};
  }
  const auto [a, b, c] = general_form(problem);
  return {-b / (2 * a), (4 * a * c - b * b) / (4 * a)};
}

QuadraticProblem draw_quadratic_problem(ProblemRandom& random, QuadraticForm form) {
  const PlotWindow window = graph_window(Frame::quadratic);
  for (;;) {
    QuadraticProblem problem{};
    problem.a = random.value(4, -1.5);
    problem.second = random.value(10, -5);
    problem.third = random.value(5, 0);
    const Vertex v = quadratic_vertex(problem, form);
    if (window.shows(v.x, v.y)) return problem;
  }
}

void quadratic_basic(ItemList items) { run_quadratic(basic_exercise, items); }

void quadratic_advanced(ItemList items) { run_quadratic(advanced_exercise, items); }
