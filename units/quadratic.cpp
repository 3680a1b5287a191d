// The quadratic-function unit: its menu and two exercises on the vertex of a
// parabola, shown in vertex form (the basic exercise) or in general form
// (the advanced exercise). A wrong vertex is named when it is a known
// mistake, hints climb from the rule to the worked solution, and the
// pupil's wrong vertex is marked beside the parabola.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "activity.h"
#include "answering.h"
#include "graphing.h"
#include "platform.h"
#include "textbook.h"
#include "units.h"

namespace {

using Problem = QuadraticProblem;

Exact exact(float shown) { return Exact::of(shown); }

// The problem's numbers exactly.
struct ExactVertexForm {
  Exact a, m, k;
};
struct ExactGeneralForm {
  Exact a, b, c;
};
ExactVertexForm exact_vertex_form(const Problem& p) {
  const auto [a, m, k] = vertex_form(p);
  return {exact(a), exact(m), exact(k)};
}
ExactGeneralForm exact_general_form(const Problem& p) {
  const auto [a, b, c] = general_form(p);
  return {exact(a), exact(b), exact(c)};
}

// The equation with "^2" for the square: y=-1.5(x+4)^2, y=0.5x^2-3x+2.
std::string vertex_form_equation(const Problem& problem) {
  const auto [a, m, k] = exact_vertex_form(problem);
  return "y=" + vertex_form_text(a, m, k);
}

std::string general_form_equation(const Problem& problem) {
  const auto [a, b, c] = exact_general_form(problem);
  return "y=" + general_form_text(a, b, c);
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

// ---- what a wrong answer teaches ------------------------------------------------------

// A vertex the pupil may give for a known mistake, with its tag and message.
struct VertexMistake {
  std::string_view tag;
  const char* message;
  Vertex (*vertex)(const Problem&);
};

// y = a(x+m)^2 + k has its vertex at (-m, k).
constexpr VertexMistake vertex_form_mistakes[] = {
    {"vertex_x_sign", "横坐标的符号错了：y=a(x-h)^2+k的顶点是(h,k)"_gb,
     [](const Problem& p) {
       const auto [a, m, k] = exact_vertex_form(p);
       return Vertex{m, k};
     }},
    {"vertex_y_sign", "纵坐标的符号错了：顶点的纵坐标就是ｋ，不变号"_gb,
     [](const Problem& p) {
       const auto [a, m, k] = exact_vertex_form(p);
       return Vertex{-m, -k};
     }},
    {"vertex_both_signs", "两个坐标的符号都错了：y=a(x-h)^2+k的顶点是(h,k)"_gb,
     [](const Problem& p) {
       const auto [a, m, k] = exact_vertex_form(p);
       return Vertex{m, -k};
     }},
    {"vertex_swapped", "横、纵坐标写反了：先写横坐标ｘ，再写纵坐标ｙ"_gb,
     [](const Problem& p) {
       const auto [a, m, k] = exact_vertex_form(p);
       return Vertex{k, -m};
     }},
};

// x = b/(2a), the minus sign of -b/(2a) lost.
Exact sign_lost_x(const Problem& p) {
  const auto [a, b, c] = exact_general_form(p);
  return b / (2 * a);
}

// y = ax^2 + bx + c has its vertex at (-b/(2a), (4ac - b^2)/(4a)).
constexpr VertexMistake general_form_mistakes[] = {
    {"vertex_x_sign_lost", "横坐标漏了负号：顶点横坐标是ｘ＝－ｂ／（２ａ）"_gb,
     [](const Problem& p) {
       return Vertex{sign_lost_x(p), quadratic_vertex(p, QuadraticForm::general).y};
     }},
    {"vertex_y_of_wrong_x", "横坐标漏了负号，纵坐标又由错的ｘ算出：ｘ＝－ｂ／（２ａ）"_gb,
     [](const Problem& p) {
       const auto [a, b, c] = exact_general_form(p);
       const Exact x = sign_lost_x(p);
       return Vertex{x, a * x * x + b * x + c};
     }},
    {"vertex_x_half_lost", "横坐标漏了分母里的２：ｘ＝－ｂ／（２ａ）"_gb,
     [](const Problem& p) {
       const auto [a, b, c] = exact_general_form(p);
       return Vertex{-b / a, quadratic_vertex(p, QuadraticForm::general).y};
     }},
    {"vertex_x_half_lost", "横坐标漏了分母里的２：ｘ＝－ｂ／（２ａ）"_gb,
     [](const Problem& p) {
       const auto [a, b, c] = exact_general_form(p);
       const Exact x = -b / a;
       return Vertex{x, a * x * x + b * x + c};
     }},
    {"vertex_y_sign", "纵坐标的符号错了：y=(4ac-b^2)/(4a)"_gb,
     [](const Problem& p) {
       const Vertex v = quadratic_vertex(p, QuadraticForm::general);
       return Vertex{v.x, -v.y};
     }},
    {"vertex_swapped", "横、纵坐标写反了：先写横坐标ｘ，再写纵坐标ｙ"_gb,
     [](const Problem& p) {
       const Vertex v = quadratic_vertex(p, QuadraticForm::general);
       return Vertex{v.y, v.x};
     }},
};

// Numbers in the worked steps as every page writes them (textbook.h).
std::string num(Exact v) { return number_text(v); }

std::string vertex_answer_text(Vertex v) { return "顶点坐标为("_gb + num(v.x) + "，"_gb + num(v.y) + ")"; }

// The rule, the x of the vertex with the problem's numbers, the worked
// solution.
HintLadder vertex_form_hints(const Problem& p) {
  const auto [a, m, k] = exact_vertex_form(p);
  const Vertex v = quadratic_vertex(p, QuadraticForm::vertex);
  const std::string numbers = "h="_gb + num(v.x) + "，k="_gb + num(k);
  return {
      "y=a(x-h)^2+k的顶点是(h,k)：\n横坐标使括号里为0，纵坐标就是k"_gb,
      "对照y=a(x-h)^2+k，本题"_gb + numbers,
      "解：对照y=a(x-h)^2+k，\n"_gb + vertex_form_equation(p) + "中"_gb + numbers + "，\n"_gb + vertex_answer_text(v),
  };
}

// The vertex formula (the hint the exercise always had), x with the
// problem's numbers, the worked solution.
HintLadder general_form_hints(const Problem& p) {
  const auto [a, b, c] = exact_general_form(p);
  const Vertex v = quadratic_vertex(p, QuadraticForm::general);
  const std::string x_step = "x=-b/(2a)=" + num(-b) + "/" + bracketed(2 * a) + "=" + num(v.x);
  const std::string y_step =
      "y=(4ac-b^2)/(4a)=" + bracketed(4 * a * c - b * b) + "/" + bracketed(4 * a) + "=" + num(v.y);
  return {
      "方程y=ax^2+bx+c的顶点坐标公式：\nx=-b/(2a)，y=(4ac-b^2)/(4a)"_gb,
      "本题a="_gb + num(a) + "，b="_gb + num(b) + "，c="_gb + num(c) + "：\n"_gb + x_step,
      "解："_gb + x_step + "\n" + y_step + "\n" + vertex_answer_text(v),
  };
}

std::vector<WrongForm> vertex_wrong_forms(std::span<const VertexMistake> mistakes, const Problem& problem,
                                          QuadraticForm form) {
  std::vector<WrongForm> forms;
  for (const VertexMistake& mistake : mistakes) {
    const Vertex v = mistake.vertex(problem);
    forms.push_back({mistake.tag, mistake.message, judge_values({v.x, v.y})});
  }
  const Vertex right = quadratic_vertex(problem, form);
  forms.push_back(rounded_early_values({right.x, right.y}));
  return forms;
}

// What tells the two exercises apart.
struct QuadraticExercise {
  QuadraticForm form;
  std::string (*equation)(const Problem&);
  // The raised "2" over the blank after the square's base, this far above
  // the equation's line.
  int exponent_raise;
  Coefficients (*curve)(const Problem&);
  std::span<const VertexMistake> mistakes;
  HintLadder (*hints)(const Problem&);
  // What the page adds to the question: how to write a vertex that is no
  // finite decimal; none.
  std::span<const Label> note;
};

// The general form's vertices are often thirds or sixths.
constexpr Label rounding_note[] = {{19, 10, "（除不尽时保留两位小数）"_gb}};

constexpr QuadraticExercise basic_exercise = {
    QuadraticForm::vertex, vertex_form_equation, 12, vertex_form_curve, vertex_form_mistakes, vertex_form_hints, {},
};
constexpr QuadraticExercise advanced_exercise = {
    QuadraticForm::general, general_form_equation, 10, general_form_curve, general_form_mistakes,
    general_form_hints,     rounding_note,
};

// ---- the page --------------------------------------------------------------------

constexpr int title_row = 1, title_col = 16;
constexpr int item_col = 15;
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

// The revealed vertex: "正确答案为：" on row 22, the coordinates below it.
constexpr int reveal_row = 22;
constexpr int reveal_x = 40, reveal_y = 376;

void write_equation(const QuadraticExercise& exercise, const Problem& problem) {
  const RaisedText equation = with_raised_squares(exercise.equation(problem));
  draw_text({equation_x, equation_y}, equation.line.c_str());
  for (int cell : equation.raised_cells)
    draw_text({equation_x + char_width * cell, equation_y - exercise.exponent_raise}, "2");
}

// "x=..." under the x field's label and "y=..." under the y field's.
std::string vertex_text(Vertex vertex) {
  std::string text = "x=" + number_text(vertex.x);
  const auto y_cell = static_cast<std::size_t>((y_prefix_x - reveal_x) / char_width);
  text.resize(std::max(text.size() + 1, y_cell), ' ');
  return text + "y=" + number_text(vertex.y);
}

class QuadraticBody final : public Exercise {
 public:
  explicit QuadraticBody(const QuadraticExercise& exercise) : exercise_(exercise) {}

  void draw_problem(ProblemRandom& random, int, const Steer& steer) override {
    problem_ = draw_unlike(previous_, [&] { return draw_quadratic_problem(random, exercise_.form, steer); });
  }

  Asked ask() override {
    draw_labels(page_labels);
    draw_labels(exercise_.note);
    write_equation(exercise_, problem_);
    draw_text({x_prefix_x, fields_y}, "x=");
    draw_text({y_prefix_x, fields_y}, "y=");
    const Vertex vertex = quadratic_vertex(problem_, exercise_.form);
    result_ = answer_sequence({.fields = fields_,
                               .judge = judge_values({vertex.x, vertex.y}),
                               .reveal = {reveal_row, vertex_text(vertex), reveal_x, reveal_y},
                               .wrong_forms = vertex_wrong_forms(exercise_.mistakes, problem_, exercise_.form),
                               .hints = exercise_.hints(problem_)});
    return asked_of(result_);
  }

  std::string problem_text() const override { return exercise_.equation(problem_); }

  // The parabola, and the pupil's vertex beside it when it was wrong.
  void complete() override {
    plot_in_graph({Curve::quadratic, Frame::quadratic, exercise_.curve(problem_)});
    if (result_.right) return;
    const auto x = read_number_answer(fields_[0].text()), y = read_number_answer(fields_[1].text());
    if (x && y) mark_pupil_point(Frame::quadratic, *x, *y);
  }

 private:
  const QuadraticExercise& exercise_;
  AnswerField fields_[2] = {{x_field_x, fields_y, field_len}, {y_field_x, fields_y, field_len}};
  Problem problem_{};
  std::optional<Problem> previous_;
  AnswerResult result_;
};

}  // namespace

// y = a(x+m)^2 + k has its vertex at (-m, k); y = ax^2 + bx + c at (-b/(2a),
// (4ac - b^2)/(4a)), worked out exactly.
Vertex quadratic_vertex(const QuadraticProblem& problem, QuadraticForm form) {
  if (form == QuadraticForm::vertex) {
    const auto [a, m, k] = exact_vertex_form(problem);
    return {-m, k};
  }
  const auto [a, b, c] = exact_general_form(problem);
  return {-b / (2 * a), (4 * a * c - b * b) / (4 * a)};
}

namespace {

// y = a(x+m)^2 + k: the vertex (-m, k).
constexpr TellingCase<Problem> vertex_form_cases[] = {
    {"vertex_x_sign", [](const Problem& p) { return vertex_form(p).m != 0; }},
    {"vertex_y_sign", [](const Problem& p) { return vertex_form(p).k != 0; }},
    {"vertex_both_signs", [](const Problem& p) { return vertex_form(p).m != 0 && vertex_form(p).k != 0; }},
    {"vertex_swapped", [](const Problem& p) { return vertex_form(p).k != -vertex_form(p).m; }},
};

Vertex general_vertex(const Problem& p) { return quadratic_vertex(p, QuadraticForm::general); }
// y = ax^2 + bx + c: the vertex (-b/(2a), (4ac - b^2)/(4a)).
constexpr TellingCase<Problem> general_form_cases[] = {
    {"vertex_x_sign_lost", [](const Problem& p) { return general_form(p).b != 0; }},
    {"vertex_y_of_wrong_x", [](const Problem& p) { return general_form(p).b != 0; }},
    {"vertex_x_half_lost", [](const Problem& p) { return general_form(p).b != 0; }},
    {"vertex_y_sign", [](const Problem& p) { return !general_vertex(p).y.is_zero(); }},
    {"vertex_swapped", [](const Problem& p) { return general_vertex(p).x != general_vertex(p).y; }},
    {rounded_early_tag,
     [](const Problem& p) { return !general_vertex(p).x.terminates() || !general_vertex(p).y.terminates(); }},
};

}  // namespace

QuadraticProblem draw_quadratic_problem(ProblemRandom& random, QuadraticForm form, const Steer& steer) {
  const PlotWindow window = graph_window(Frame::quadratic);
  const std::span<const TellingCase<Problem>> cases =
      form == QuadraticForm::vertex ? std::span<const TellingCase<Problem>>(vertex_form_cases) : general_form_cases;
  return draw_steered<Problem>(steer, cases, [&] {
    for (;;) {
      QuadraticProblem problem{};
      problem.a = random.value(4, -1.5);
      problem.second = random.value(10, -5);
      problem.third = random.value(5, 0);
      const Vertex v = quadratic_vertex(problem, form);
      if (window.shows(v.x.value(), v.y.value())) return problem;
    }
  });
}

const ExerciseKind quadratic_basic{Frame::quadratic,
                                   title_row,
                                   title_col,
                                   item_col,
                                   problem_row,
                                   count_row,
                                   make_exercise<QuadraticBody, basic_exercise>};
const ExerciseKind quadratic_advanced{Frame::quadratic,
                                      title_row,
                                      title_col,
                                      item_col,
                                      problem_row,
                                      count_row,
                                      make_exercise<QuadraticBody, advanced_exercise>};
