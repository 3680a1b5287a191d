// The comparison exercises: two or three powers or logarithms drawn at
// random, the pupil types the number of the relation that holds, the answer
// is judged (the order read the wrong way for the base named, hints from the
// monotonicity rule to the worked order), the curves are revealed, the next
// problem follows until Esc.
#include "comparison.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "answering.h"
#include "formula_drawing.h"
#include "hanzi.h"
#include "platform.h"
#include "textbook.h"

namespace {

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

// ---- what a wrong order teaches ------------------------------------------------------

// The three values' order read backwards.
constexpr std::string_view reversed_tag = "order_reversed";
constexpr const char* reversed_message = "顺序整个反了：要从大到小排列，最大的写在最前面"_gb;

// The six orderings of expected_of_three, largest first: '1' is A>B>C.
constexpr std::array<std::string_view, 6> orderings = {"ABC", "CAB", "ACB", "BCA", "BAC", "CBA"};

char ordering_digit(std::string_view order) {
  for (std::size_t i = 0; i < orderings.size(); ++i)
    if (orderings[i] == order) return static_cast<char>('1' + i);
  return '1';
}

// In the ordering, the first letter's value is the larger.
bool larger_in(std::string_view order, char first, char second) { return order.find(first) < order.find(second); }

const char* relation(float left, float right) { return left < right ? "<" : left > right ? ">" : "="; }

std::string ordering_text(std::string_view order) { return {order[0], '>', order[1], '>', order[2]}; }

bool decreasing(float base) { return base < 1; }

std::string_view monotonicity_tag(float base) { return decreasing(base) ? decreasing_tag : increasing_tag; }
const char* monotonicity_message(const ComparisonWords& words, float base) {
  return decreasing(base) ? words.decreasing_message : words.increasing_message;
}

// "y=0.22^x递减" and so on.
std::string monotone_function(const ComparisonWords& words, float base) {
  return format_text(words.function_format, base) + (decreasing(base) ? "递减"_gb : "递增"_gb);
}

// The rung that names the problem's base and what it means.
std::string monotonicity_rung(const ComparisonWords& words, float base) {
  return format_text("底数%g%s1，"_gb, base, decreasing(base) ? "<" : ">") + format_text(words.function_format, base) +
         (decreasing(base) ? "是减函数：\n"_gb : "是增函数：\n"_gb) +
         format_text(decreasing(base) ? "%s大的%s反而小"_gb : "%s大的%s也大"_gb, words.argument, words.value);
}

std::string rule_row(const ComparisonWords& words) {
  return format_text("看%s的增减：\n"_gb, words.function_name) + "a>1时是增函数，0<a<1时是减函数"_gb;
}

// A and B of one base: the relation the arguments give through the
// function's monotonicity.
std::string same_base_step(const ComparisonWords& words, const Term& a, const Term& b, const char* value_relation) {
  return monotone_function(words, a.base) +
         format_text("，%g%s%g，所以A%sB"_gb, a.arg, relation(a.arg, b.arg), b.arg, value_relation);
}

}  // namespace

struct ComparisonTeaching {
  std::vector<WrongForm> wrong_forms;
  HintLadder hints;
};

namespace {

const char* two_relations[] = {"<", "=", ">"};  // of the digits 1 to 3

ComparisonTeaching teaching_of_two(const ComparisonWords& words, const ComparisonProblem& problem,
                                   std::span<const float>, char expected) {
  const Term& a = problem.terms[0];
  const char* value_relation = two_relations[expected - '1'];
  ComparisonTeaching teaching;
  if (expected != '2')
    teaching.wrong_forms.push_back(
        {monotonicity_tag(a.base), monotonicity_message(words, a.base), judge_choice(expected == '1' ? '3' : '1')});
  teaching.hints = {
      "A、B底数相同，"_gb + rule_row(words),
      monotonicity_rung(words, a.base),
      "解："_gb + same_base_step(words, a, problem.terms[1], value_relation) + format_text("，\n答案为%c"_gb, expected),
  };
  return teaching;
}

// A and B, then B and C, leave A and C open when A and C lie on one side
// of B.
bool a_and_c_open(std::span<const float> values) { return (values[0] > values[1]) != (values[1] > values[2]); }

// The bridge, 0 or 1, between two values in different intervals.
int bridge_between(float x, float y) { return std::min(bridge_interval(x), bridge_interval(y)) == 0 ? 0 : 1; }

// Terms on one side of a bridge: their letters ("A", or "A、B" of one
// base), the first one's term and value.
struct Side {
  std::string letters;
  const Term& term;
  float value;
};

// Two sides set against the bridge between them as a textbook writes it:
// "A<8.22^0=1=0.24^0<C", "A、B>log_1.22 1.22=1=log_3.24 3.24>C".
std::string bridge_chain(BridgeText bridge_text, const Side& x, const Side& y) {
  const int bridge = bridge_between(x.value, y.value);
  const char* order = x.value < y.value ? "<" : ">";
  return x.letters + order + bridge_text(x.term, bridge) + format_text("=%d=", bridge) + bridge_text(y.term, bridge) +
         order + y.letters;
}

// The steps after A against B: B against C, by the unit's rule or through
// 0 or 1; then A against C where A against B and B against C leave it open
// (the monotonicity mistake on three: A and B the wrong way round, B and C
// as they are, A on either side of C), through 0 or 1, which part them in
// every problem drawn. Where A and C share B's bridge, one chain says both.
std::string steps_from_b(const ComparisonWords& words, const ComparisonProblem& problem, std::span<const float> values,
                         const char* b_c) {
  const Side a{"A", problem.terms[0], values[0]}, b{"B", problem.terms[1], values[1]},
      c{"C", problem.terms[2], values[2]};
  const bool b_c_bridged = words.bridges_b_and_c && bridge_interval(b.value) != bridge_interval(c.value);
  const bool a_c_open = a_and_c_open(values);
  if (b_c_bridged && a_c_open && bridge_between(a.value, c.value) == bridge_between(b.value, c.value))
    return bridge_chain(words.bridge, {"A、B"_gb, a.term, a.value}, c) + "；"_gb;
  std::string steps = (b_c_bridged ? bridge_chain(words.bridge, b, c) : words.b_against_c(problem, b_c)) + "；"_gb;
  if (a_c_open) steps += bridge_chain(words.bridge, a, c) + "；"_gb;
  return steps;
}

ComparisonTeaching teaching_of_three(const ComparisonWords& words, const ComparisonProblem& problem,
                                     std::span<const float> values, char expected) {
  const Term& a = problem.terms[0];
  const std::string_view right = orderings[static_cast<std::size_t>(expected - '1')];
  ComparisonTeaching teaching;
  for (std::string_view order : orderings)
    if (larger_in(order, 'A', 'B') != larger_in(right, 'A', 'B') &&
        larger_in(order, 'B', 'C') == larger_in(right, 'B', 'C'))
      teaching.wrong_forms.push_back(
          {monotonicity_tag(a.base), monotonicity_message(words, a.base), judge_choice(ordering_digit(order))});
  for (std::string_view order : orderings)
    if (larger_in(order, 'A', 'B') == larger_in(right, 'A', 'B') &&
        larger_in(order, 'B', 'C') != larger_in(right, 'B', 'C'))
      teaching.wrong_forms.push_back({base_tag, words.base_message, judge_choice(ordering_digit(order))});
  const std::string backwards{right.rbegin(), right.rend()};
  teaching.wrong_forms.push_back({reversed_tag, reversed_message, judge_choice(ordering_digit(backwards))});
  const char* a_b = larger_in(right, 'A', 'B') ? ">" : "<";
  const char* b_c = larger_in(right, 'B', 'C') ? ">" : "<";
  teaching.hints = {
      "A与B底数相同，"_gb + rule_row(words) +
          format_text("\nB与C%s相同，比较底数；A与C可借助0和1比较"_gb, words.argument),
      monotonicity_rung(words, a.base),
      "解："_gb + same_base_step(words, a, problem.terms[1], a_b) + "；"_gb +
          steps_from_b(words, problem, values, b_c) +
          format_text("顺序为%s，答案为%c"_gb, ordering_text(right).c_str(), expected),
  };
  return teaching;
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

// Each term in textbook notation from its place: "A=3.22" with its exponent
// raised after it, or "A=log" with its base lowered after it and the
// argument next to the base.
void draw_terms(const Comparison& exercise, const ComparisonProblem& problem) {
  for (int i = 0; i < exercise.choices.terms; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const Term& term = problem.terms[n];
    Notation notation;
    const auto add = [&](std::string_view text, NotationLevel level) {
      for (char c : text) notation.cells.push_back({c, level});
    };
    add(std::string(1, term_letters[n]) + "=", NotationLevel::line);
    if (exercise.curve == Curve::logarithm) {
      add("log", NotationLevel::line);
      add(decimal_text(term.base), NotationLevel::lowered);
      add(decimal_text(term.arg), NotationLevel::line);
    } else {
      add(decimal_text(term.base), NotationLevel::line);
      add(decimal_text(term.arg), NotationLevel::raised);
    }
    draw_notation(exercise.term_at[n].x, exercise.term_at[n].y, notation, value_colour);
  }
}

std::array<float, 3> comparison_values(const Comparison& exercise, const ComparisonProblem& problem) {
  return term_values(exercise.curve, problem, exercise.choices.terms);
}

// ---- where the compared values lie ------------------------------------------------

// A compared value is the curve of its base at x = its argument (the
// exponent of a power, the number of a logarithm). The graph shows it as a
// small cross at its point with its letter beside, on the side away from
// the y axis (whose unit label stands beside it). A point the frame does not
// show is crossed at the nearest point of the frame's edge, and a line right
// of the graph says where it is: "B:x=9.5".
constexpr int mark_arm = 2;     // pixels of each arm of the cross
constexpr int letter_gap = 2;   // pixels between a cross's arms and its letter's cell
constexpr int glyph = 8;        // the 8x8 font
constexpr int outside_gap = 8;  // from the graph's right edge to the lines of the points outside
constexpr int outside_spacing = 12;

struct TermMark {
  Point at;  // on the screen
  bool shown;
  double x;
};

// Needs the graph viewport active (plot_pixel).
TermMark term_mark(const Comparison& exercise, const Rect& graph, const Term& term) {
  const PlotWindow w = graph_window(exercise.frame);
  const double x = term.arg, y = function_of(exercise.curve)(x, term.base, 0, 0);
  const bool shown = w.shows(x, y);
  const double edge_x = std::clamp(x, w.left, w.right);
  const double edge_y = std::isfinite(y) ? std::clamp(y, w.bottom, w.top) : w.top;
  const PlotPixel p = plot_pixel(exercise.frame, shown ? x : edge_x, shown ? y : edge_y);
  return {{std::clamp(graph.left + p.x, graph.left, graph.right), std::clamp(graph.top + p.y, graph.top, graph.bottom)},
          shown,
          x};
}

void draw_cross(Point p) {
  line(p.x - mark_arm, p.y, p.x + mark_arm, p.y);
  line(p.x, p.y - mark_arm, p.x, p.y + mark_arm);
}

// The box a cross covers, with the gap kept around it.
Rect cross_box(Point p) {
  constexpr int r = mark_arm + letter_gap;
  return {p.x - r, p.y - r, p.x + r, p.y + r};
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The cell of a cross's letter inside the graph, clear of every cross, of
// the axes' texts and of the letters already placed (points of a problem
// may lie a pixel apart, and a point outside the frame is crossed at its
// edge): above the cross on the side away from the y axis, else below it,
// else on the other side, else further out, the nearest free place first.
Rect letter_box(Point at, bool left_of_axis, const Rect& graph, const std::vector<Rect>& taken) {
  const auto box_at = [&](int left, int top) {
    left = std::clamp(left, graph.left, graph.right + 1 - glyph);
    top = std::clamp(top, graph.top, graph.bottom + 1 - glyph);
    return Rect{left, top, left + glyph - 1, top + glyph - 1};
  };
  const int before = at.x - mark_arm - letter_gap - glyph, after = at.x + mark_arm + letter_gap + 1;
  const int above = at.y - mark_arm - letter_gap - glyph, below = at.y + mark_arm + letter_gap + 1;
  const int away_side = left_of_axis ? before : after, other_side = left_of_axis ? after : before;
  const auto free = [&](const Rect& b) {
    return std::none_of(taken.begin(), taken.end(), [&](const Rect& r) { return overlaps(b, r); });
  };
  // Steps of a cell and a gap out from the cross, nearest first: up or
  // down, then across away from the cross.
  constexpr int step = glyph + letter_gap, most_steps = 12;
  for (int steps = 0; steps < most_steps; ++steps)
    for (int down = 0; down <= steps; ++down) {
      const int out = step * (steps - down), off = step * down;
      const int sides[] = {away_side + (away_side < at.x ? -out : out), other_side + (other_side < at.x ? -out : out)};
      for (int side : sides)
        for (const Rect& b : {box_at(side, above - off), box_at(side, below + off)})
          if (free(b)) return b;
    }
  return box_at(away_side, above);
}

void draw_term_marks(const Comparison& exercise, const ComparisonProblem& problem) {
  const Rect graph = graph_viewport(screen_layout.exercise_panels);
  set_graph_viewport(screen_layout.exercise_panels);
  const int axis_x = graph.left + plot_pixel(exercise.frame, 0, 0).x;
  std::vector<TermMark> marks;
  for (int i = 0; i < exercise.choices.terms; ++i)
    marks.push_back(term_mark(exercise, graph, problem.terms[static_cast<std::size_t>(i)]));
  full_screen_viewport();
  setcolor(value_colour);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  std::vector<Rect> taken = axis_text_boxes(exercise.frame);
  for (const TermMark& mark : marks) {
    draw_cross(mark.at);
    taken.push_back(cross_box(mark.at));
  }
  int outside_row = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const TermMark& mark = marks[i];
    const char letter[2] = {term_letters[i], 0};
    const Rect box = letter_box(mark.at, mark.at.x < axis_x, graph, taken);
    clear_rect(box.left, box.top, box.right, box.bottom);
    draw_text({box.left, box.top}, letter);
    taken.push_back(box);
    if (mark.shown) continue;
    const std::string where = std::string(letter) + ":x=" + decimal_text(mark.x);
    draw_text({graph.right + outside_gap, graph.top + outside_spacing * outside_row++}, where.c_str());
  }
}

// The choice of the digit as the page offers it: "5. B>A>C".
std::string choice_text(const ChoiceSet& choices, char digit) {
  std::string text = choices.choices[static_cast<std::size_t>(digit - '1')].text;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class ComparisonBody final : public Exercise {
 public:
  explicit ComparisonBody(const Comparison& exercise) : exercise_(exercise) {}

  void draw_problem(ProblemRandom& random, int problem_number, const Steer& steer) override {
    problem_ = draw_unlike(previous_, [&] { return exercise_.draw(random, problem_number, steer); });
    values_ = comparison_values(exercise_, problem_);
    expected_ = exercise_.choices.expected(shown_values());
  }

  Asked ask() override {
    draw_terms(exercise_, problem_);
    draw_hanzi(choice_prompt_row, exercise_.choices.prompt_col, text_colour, choose_text);
    draw_texts(exercise_.choices.choices);
    draw_hanzi(answer_label_row, answer_label_col, text_colour, exercise_.choices.answer_label);
    ComparisonTeaching teaching = exercise_.choices.teaching(exercise_.words, problem_, shown_values(), expected_);
    return asked_of(
        answer_sequence({.fields = {&answer_, 1},
                         .judge = judge_choice(expected_),
                         .reveal = {reveal_row, choice_text(exercise_.choices, expected_), reveal_x, reveal_y},
                         .wrong_forms = std::move(teaching.wrong_forms),
                         .hints = std::move(teaching.hints)}));
  }

  std::string problem_text() const override {
    std::string text;
    for (int i = 0; i < exercise_.choices.terms; ++i) {
      const Term& term = problem_.terms[static_cast<std::size_t>(i)];
      if (!text.empty()) text += ' ';
      text += term_letters[static_cast<std::size_t>(i)];
      text += exercise_.curve == Curve::logarithm
                  ? "=log" + decimal_text(term.base) + "(" + decimal_text(term.arg) + ")"
                  : "=" + decimal_text(term.base) + "^" + decimal_text(term.arg);
    }
    return text;
  }

  void complete() override {
    for (int i = 0; i < exercise_.curve_count; ++i)
      plot_in_graph({exercise_.curve, exercise_.frame, {problem_.curve_bases[static_cast<std::size_t>(i)], 0, 0}});
    draw_term_marks(exercise_, problem_);
  }

 private:
  const Comparison& exercise_;
  AnswerField answer_{answer_x, answer_y, answer_len};
  std::span<const float> shown_values() const {
    return std::span<const float>(values_).first(static_cast<std::size_t>(exercise_.choices.terms));
  }

  ComparisonProblem problem_{};
  std::optional<ComparisonProblem> previous_;
  std::array<float, 3> values_{};
  char expected_ = '1';
};

}  // namespace

bool larger_base_smaller_value(const ComparisonProblem& problem, Curve curve) {
  const curve_fn f = function_of(curve);
  const Term &b = problem.terms[1], &c = problem.terms[2];
  const float b_value = to_single(f(b.arg, b.base, 0, 0)), c_value = to_single(f(c.arg, c.base, 0, 0));
  return b.base > c.base ? b_value < c_value : c_value < b_value;
}

int bridge_interval(float value) { return value < 0 ? 0 : value < 1 ? 1 : 2; }

std::array<float, 3> term_values(Curve curve, const ComparisonProblem& problem, int terms) {
  const curve_fn f = function_of(curve);
  std::array<float, 3> values{};
  for (std::size_t i = 0; i < static_cast<std::size_t>(terms); ++i)
    values[i] = to_single(f(problem.terms[i].arg, problem.terms[i].base, 0, 0));
  return values;
}

bool ordered_by_hand(std::span<const float> values) {
  return !a_and_c_open(values) || bridge_interval(values[0]) != bridge_interval(values[2]);
}

const ChoiceSet two_values{2, 28, two_choices, "答案１－３："_gb, expected_of_two, teaching_of_two};
const ChoiceSet three_values{3, 26, three_choices, "答案１－６："_gb, expected_of_three, teaching_of_three};

std::unique_ptr<Exercise> make_comparison(const Comparison& exercise) {
  return std::make_unique<ComparisonBody>(exercise);
}
