// The linear-function unit: its menu, the mixed practice and the seven
// exercises on straight lines.
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "activity.h"
#include "answering.h"
#include "hanzi.h"
#include "line_geometry.h"
#include "linear_pages.h"
#include "linear_teaching.h"
#include "platform.h"
#include "textbook.h"
#include "units.h"

namespace {

// Plots the lines into the graph viewport in white; the frame's tick marks
// come with them.
void draw_lines(std::span<const Line> lines) {
  for (const Line& l : lines) plot_in_graph({Curve::linear, Frame::linear, {l.k, l.b, 0}});
}

// A linear exercise: its problems, and the lines plotted once the answer is
// judged, the pupil's wrong ones in red beside them.
class LinearBody : public Exercise {
 public:
  // The pupil's lines go under the right ones, which stay whole.
  void complete() override {
    show_pupil_lines();
    draw_lines(lines_after_answer());
  }
  virtual std::span<const Line> lines_after_answer() const = 0;

 protected:
  void forget_pupil_lines() { pupil_lines_.clear(); }
  // A wrong answer that is a line is drawn once the problem is judged.
  void note_pupil_line(const AnswerResult& result) {
    if (result.right) return;
    if (const auto typed = read_linear_answer(result.last_typed)) note_pupil_line(Line{typed->k, typed->b});
  }
  // Only a line the frame shows, so that the legend never stands without it.
  void note_pupil_line(Line line) {
    if (line_seen(line.k, line.b)) pupil_lines_.push_back(line);
  }
  void show_pupil_lines() {
    if (pupil_lines_.empty()) return;
    Frame without_ticks = Frame::linear;  // the ticks stay white
    without_ticks.edge_ticks = 0;
    for (const Line& l : pupil_lines_) plot_pupil_curve({Curve::linear, {l.k, l.b, 0}}, without_ticks);
  }

 private:
  std::vector<Line> pupil_lines_;
};

// The answer sequence for one field that holds a line written kx+b.
AnswerResult ask_line(AnswerField& field, ExactLine expected, const Reveal& reveal, QuestionTeaching teaching,
                      AnswerFeedback* earlier = nullptr) {
  return answer_sequence({.fields = {&field, 1},
                          .judge = judge_line(expected.k, expected.b),
                          .reveal = reveal,
                          .wrong_forms = std::move(teaching.wrong_forms),
                          .hints = std::move(teaching.hints),
                          .earlier = earlier});
}

Reveal reveal_at(int row, Point at, const std::string& text) { return {row, text, at.x, at.y}; }

// ---- exercises 1, 4 and 5: a line given by its data, answered as kx+b ----

// A text stating what is given, at its place on the page.
struct PlacedText {
  Point at = no_text;
  std::string text{};
};

// The problem of a line question: the line, the texts that state it and the
// labels whose places follow those texts.
struct LineGivens {
  ExactLine line;
  std::array<PlacedText, 2> texts;
  std::vector<Label> labels{};
  QuestionTeaching teaching{};
};

struct LineQuestion {
  std::span<const Label> labels;
  Point y_label;                                                  // "y=" before the field
  Point field;                                                    // the answer field, kx_field_len long
  int reveal_row;                                                 // "正确答案为：" at (reveal_row, 2)
  Point reveal;                                                   // the expected text
  const char* prefix;                                             // the expected text begins with it
  LineGivens (*draw)(ProblemRandom& random, const Steer& steer);  // the problem and its texts
};

// 1: k and b given, on row 19 one after another: 斜率 k=-2.5 截距 b=3.5
// 则直线方程为：
LineGivens slope_and_intercept(ProblemRandom& random, const Steer& steer) {
  const Line drawn = draw_slope_intercept(random, steer);
  const ExactLine l = exact_line(drawn);
  const Label& slope = slope_intercept_labels[0];
  const PlacedText k_text{{slope_value_x, slope_intercept_text_y}, "k=" + number_text(l.k)};
  const int intercept_col = col_after(k_text.at.x, k_text.text);
  const PlacedText b_text{{16 * intercept_col + label_value_gap, slope_intercept_text_y}, "b=" + number_text(l.b)};
  return {l,
          {k_text, b_text},
          {slope,
           {slope.row, intercept_col, slope_intercept_labels[1].text},
           {slope.row, col_after(b_text.at.x, b_text.text), slope_intercept_labels[2].text}},
          slope_intercept_teaching(drawn)};
}

// 4: a point of the line and its slope given.
LineGivens point_and_slope(ProblemRandom& random, const Steer& steer) {
  const PointSlope p = draw_point_slope(random, steer);
  const Exact k = Exact::of(p.k), px = Exact::of(p.px), py = Exact::of(p.py);
  return {{k, py - k * px},
          {{{{472, 134}, point_text(px, py)}, {{424, 166}, "k=" + number_text(k)}}},
          {},
          point_slope_teaching(p)};
}

// 5: two points given.
LineGivens two_points(ProblemRandom& random, const Steer& steer) {
  const TwoPoints p = draw_two_points(random, steer);
  const Exact x1 = Exact::of(p.x1), y1 = Exact::of(p.y1);
  const Exact x2 = Exact::of(p.x2), y2 = Exact::of(p.y2);
  const Exact k = (y2 - y1) / (x2 - x1);
  return {
      {k, y1 - k * x1}, {{{{56, 312}, point_text(x1, y1) + " " + point_text(x2, y2)}, {}}}, {}, two_points_teaching(p)};
}

constexpr LineQuestion slope_intercept_question{{},         {80, 330}, {100, 330},         22,
                                                {140, 360}, y_equals,  slope_and_intercept};
constexpr LineQuestion point_slope_question{point_slope_labels, {40, 344}, {64, 344},      23,
                                            {134, 376},         y_equals,  point_and_slope};
constexpr LineQuestion two_points_question{two_points_labels, {112, 344}, {136, 344}, 23,
                                           {136, 376},        y_equals,   two_points};

class LineQuestionBody final : public LinearBody {
 public:
  explicit LineQuestionBody(const LineQuestion& question)
      : question_(question), field_(question.field.x, question.field.y, kx_field_len) {}

  void draw_problem(ProblemRandom& random, int, const Steer& steer) override {
    // Two problems alike state the same texts.
    draw_unlike(previous_, [&] {
      givens_ = question_.draw(random, steer);
      return givens_.texts[0].text + givens_.texts[1].text;
    });
    expected_ = format_line(question_.prefix, givens_.line.k, givens_.line.b);
    drawn_ = givens_.line.drawn();
  }

  Asked ask() override {
    draw_labels(question_.labels);
    draw_labels(givens_.labels);
    for (const PlacedText& given : givens_.texts)
      if (given.at.x != no_text.x) draw_text(given.at, given.text.c_str());
    draw_text(question_.y_label, y_equals);
    forget_pupil_lines();
    const AnswerResult result =
        ask_line(field_, givens_.line, reveal_at(question_.reveal_row, question_.reveal, expected_), givens_.teaching);
    if (result.left) return Asked::left;
    note_pupil_line(result);
    return counted_if(result.counted);
  }

  // The given texts, one space between them.
  std::string problem_text() const override {
    std::string text;
    for (const PlacedText& given : givens_.texts) {
      const std::size_t start = given.text.find_first_not_of(' ');
      if (start == std::string::npos) continue;
      if (!text.empty()) text += ' ';
      text += given.text.substr(start);
    }
    return text;
  }

  std::span<const Line> lines_after_answer() const override { return {&drawn_, 1}; }

 private:
  const LineQuestion& question_;
  AnswerField field_;
  LineGivens givens_{};
  std::optional<std::string> previous_;
  std::string expected_{};
  Line drawn_{};
};

// ---- exercise 2: slope and intercept read from the drawn line ----

class ReadOffBody final : public LinearBody {
 public:
  void draw_problem(ProblemRandom& random, int, const Steer& steer) override {
    line_ = draw_unlike(previous_, [&] { return draw_line_to_read_off(random, steer); });
    k_text_ = "k=" + decimal_text(line_.k);
    b_text_ = "b=" + decimal_text(line_.b);
  }

  Asked ask() override {
    draw_labels(figure_label);
    draw_lines({&line_, 1});
    draw_labels(slope_intercept_fields_labels);
    const Reveal slope_reveal = reveal_at(read_off_reveal_row, read_off_reveal, k_text_);
    const Reveal intercept_reveal{read_off_reveal_row, b_text_, intercept_reveal_at.x, intercept_reveal_at.y,
                                  intercept_reveal_col};
    QuestionTeaching slope_teaching = slope_read_teaching(line_);
    AnswerResult slope = answer_sequence({.fields = {&slope_, 1},
                                          .judge = judge_read_off({line_.k}, read_off_tolerance),
                                          .reveal = slope_reveal,
                                          .wrong_forms = std::move(slope_teaching.wrong_forms),
                                          .hints = std::move(slope_teaching.hints)});
    if (slope.left) return Asked::left;
    // A revealed slope stays beside the intercept's judgement; the slope's
    // mark and teaching go.
    QuestionTeaching intercept_teaching = intercept_read_teaching(line_);
    AnswerResult intercept = answer_sequence({.fields = {&intercept_, 1},
                                              .judge = judge_read_off({line_.b}, read_off_tolerance),
                                              .reveal = intercept_reveal,
                                              .wrong_forms = std::move(intercept_teaching.wrong_forms),
                                              .hints = std::move(intercept_teaching.hints),
                                              .earlier = &slope.feedback});
    if (intercept.left) return Asked::left;
    forget_pupil_lines();
    if (!slope.right || !intercept.right) {
      const auto k = read_number_answer(slope.last_typed), b = read_number_answer(intercept.last_typed);
      if (k && b) note_pupil_line(Line{*k, *b});
    }
    // A horizontal line or one through the origin: the whole answer is shown.
    if (std::fabs(line_.k) < zero_limit || std::fabs(line_.b) < zero_limit) {
      slope.feedback.show_reveal(slope_reveal);
      intercept.feedback.show_reveal(intercept_reveal);
    }
    return counted_if(slope.counted && intercept.counted);
  }

  std::string problem_text() const override { return format_line(y_equals, exact_k(line_), exact_b(line_)); }

  // The line is on the page before the question.
  std::span<const Line> lines_after_answer() const override { return {}; }

 private:
  AnswerField slope_{104, 342, 10};
  AnswerField intercept_{328, 342, 10};
  Line line_{};
  std::optional<Line> previous_;
  std::string k_text_{}, b_text_{};
};

// ---- exercise 3: how two lines lie, and where they intersect ----

class TwoLinesBody final : public LinearBody {
 public:
  void draw_problem(ProblemRandom& random, int problem_number, const Steer& steer) override {
    const TwoLines drawn = draw_unlike(previous_, [&] { return draw_two_lines(random, problem_number, steer); });
    pupil_point_.reset();
    lines_ = {drawn.first, drawn.second};
    const Line& first = lines_[0];
    const Line& second = lines_[1];
    texts_[0] = format_line("1) y=", exact_k(first), exact_b(first));
    texts_[1] = format_line("2) y=", exact_k(second), exact_b(second));
    relation_ = relation_of(first, second);
  }

  Asked ask() override {
    draw_text(line_texts[0], texts_[0].c_str());
    draw_text(line_texts[1], texts_[1].c_str());
    draw_labels(relation_labels);
    Reveal relation_reveal = reveal_at(no_correction_reveal_row, no_correction_reveal, format_text("%c", relation_));
    relation_reveal.choice = relation_choice(relation_);
    QuestionTeaching teaching = relation_teaching(lines_[0], lines_[1], relation_);
    AnswerResult relation = answer_sequence({.fields = {&relation_field_, 1},
                                             .judge = judge_choice(relation_),
                                             .reveal = relation_reveal,
                                             .marks_wrong = true,
                                             .wrong_forms = std::move(teaching.wrong_forms),
                                             .hints = std::move(teaching.hints)});
    if (relation.left) return Asked::left;
    if (relation_ != intersecting) return counted_if(relation.counted);  // the digit alone counts
    erase_labels(relation_labels);
    relation_field_.clear();
    // A wrong digit's feedback stays while the point is typed; "正确！" goes.
    if (relation.counted) relation.feedback.erase();
    // Both the digit and the point must be right for the problem to count.
    const Asked point = ask_intersection(relation, relation_reveal.text);
    return point == Asked::left ? point : counted_if(point == Asked::counted && relation.counted);
  }

  std::string problem_text() const override { return texts_[0] + " " + texts_[1]; }

  std::span<const Line> lines_after_answer() const override { return lines_; }

  // The lines, and the pupil's wrong intersection as a cross beside them.
  void complete() override {
    LinearBody::complete();
    if (pupil_point_) mark_pupil_point(Frame::linear, pupil_point_->x, pupil_point_->y);
  }

 private:
  // The relation's feedback leaves the places of the point's once the point
  // is typed; a wrong digit's goes to its own row and stays.
  Asked ask_intersection(AnswerResult& relation, const std::string& right_digit) {
    const Line& first = lines_[0];
    const Line& second = lines_[1];
    const auto [x, y] = exact_intersection(first, second);
    draw_labels(intersection_label);
    draw_text(x_label, "x=");
    draw_text(y_label, y_equals);
    QuestionTeaching teaching = intersection_teaching(first, second, {x, y});
    const AnswerResult point = answer_sequence(
        {.fields = point_fields_,
         .judge = judge_values({x, y}),
         .reveal = reveal_at(no_correction_reveal_row, no_correction_reveal, point_text(x, y)),
         .marks_wrong = true,
         .wrong_forms = std::move(teaching.wrong_forms),
         .hints = std::move(teaching.hints),
         .earlier = &relation.feedback,
         .after_read = [&] {
           relation.feedback.erase();
           if (relation.counted) return;
           relation.feedback.show_wrong(relation_verdict_row, relation_verdict_col, relation_verdict_lift);
           relation.feedback.show_reveal({relation_verdict_row, right_digit, relation_reveal_at.x, relation_reveal_at.y,
                                          relation_reveal_col, relation_choice(relation_), relation_verdict_lift});
         }});
    if (point.left) return Asked::left;
    const auto typed_x = read_number_answer(point_fields_[0].text());
    const auto typed_y = read_number_answer(point_fields_[1].text());
    if (!point.right && typed_x && typed_y) pupil_point_ = Crossing{*typed_x, *typed_y};
    return counted_if(point.counted);
  }

  AnswerField relation_field_{264, 344, 0};
  // The x field's seven cells end before "y=" at 128.
  std::array<AnswerField, 2> point_fields_{AnswerField{56, 328, 6}, AnswerField{152, 328, 12}};
  std::array<Line, 2> lines_{};
  std::optional<TwoLines> previous_;
  std::array<std::string, 2> texts_{};
  char relation_ = intersecting;
  std::optional<Crossing> pupil_point_;
};

// ---- exercise 6: the quadrants a line passes through ----

class QuadrantsBody final : public LinearBody {
 public:
  void draw_problem(ProblemRandom& random, int, const Steer& steer) override {
    line_ = draw_unlike(previous_, [&] { return draw_quadrant_line(random, steer); });
    equation_ = format_line(y_equals, exact_k(line_), exact_b(line_));
    expected_ = quadrant_choice(line_);
  }

  Asked ask() override {
    draw_text(equation_at, equation_.c_str());
    draw_labels(quadrant_labels);
    int row = first_choice_row;
    for (const QuadrantChoice& choice : quadrant_choices) draw_hanzi(row++, choice_col, text_colour, choice.text);
    QuestionTeaching teaching = quadrants_teaching(line_, choice_of_signs);
    return asked_of(
        answer_sequence({.fields = {&choice_field_, 1},
                         .judge = judge_choice(expected_),
                         .reveal = {no_correction_reveal_row, format_text("%c", expected_), no_correction_reveal.x,
                                    no_correction_reveal.y, reveal_col, quadrant_choices[expected_ - '1'].text},
                         .wrong_forms = std::move(teaching.wrong_forms),
                         .hints = std::move(teaching.hints)}));
  }

  std::string problem_text() const override { return equation_; }

  std::span<const Line> lines_after_answer() const override { return {&line_, 1}; }

  // The digit of the choice that fits the signs of k and b.
  static char quadrant_choice(Line l) { return choice_of_signs(sign(l.k), sign(l.b)); }
  static char choice_of_signs(int k_sign, int b_sign) {
    char digit = '1';
    for (const QuadrantChoice& choice : quadrant_choices) {
      if (choice.k_sign == k_sign && choice.b_sign == b_sign) return digit;
      ++digit;
    }
    return '0';
  }

 private:
  AnswerField choice_field_{176, 328, 2};
  Line line_{};
  std::optional<Line> previous_;
  std::string equation_{};
  char expected_ = '1';
};

// ---- exercise 7: the lines symmetric to a given line ----

class SymmetryBody final : public LinearBody {
 public:
  // Its mistakes show on every line it draws: no steer.
  void draw_problem(ProblemRandom& random, int, const Steer&) override {
    line_ = draw_unlike(previous_, [&] { return draw_line_to_mirror(random); });
    given_text_ = format_line(y_equals, exact_k(line_), exact_b(line_));
    for (std::size_t i = 0; i < symmetry_parts.size(); ++i) {
      expected_[i] = {symmetry_parts[i].k_factor * exact_k(line_), symmetry_parts[i].b_factor * exact_b(line_)};
      expected_texts_[i] = format_line(y_equals, expected_[i].k, expected_[i].b);
    }
  }

  Asked ask() override {
    draw_labels(given_line_label);
    draw_text(given_line_at, given_text_.c_str());
    draw_text(symmetric_y_label, y_equals);
    // The given line first; each symmetric line once its part is answered.
    draw_lines({&line_, 1});
    forget_pupil_lines();
    bool all_counted = true;
    for (std::size_t i = 0; i < symmetry_parts.size(); ++i) {
      const Asked part = ask_part(i);
      if (part == Asked::left) return part;
      all_counted = part == Asked::counted && all_counted;
    }
    return counted_if(all_counted);
  }

  std::string problem_text() const override { return given_text_; }

  std::span<const Line> lines_after_answer() const override { return {&line_, 1}; }

 private:
  Reveal part_reveal(std::size_t i) const {
    return reveal_at(symmetric_reveal_row, symmetric_reveal, expected_texts_[i]);
  }

  // Part i; from the second on, the previous part's prompt and answer give
  // way. A revealed line of the previous part would read as this part's
  // answer: it stays until the pupil has read it and pressed a key, and goes
  // before this part asks. A "正确！" stays until this part's answer is typed or its first hint shown.
  Asked ask_part(std::size_t i) {
    AnswerFeedback* previous = nullptr;
    if (i > 0) {
      if (last_part_.revealed) {
        wait_at(continue_line);
        last_part_.feedback.erase();
      } else {
        previous = &last_part_.feedback;
      }
      draw_hanzi(prompt_row, prompt_col, getbkcolor(), symmetry_parts[i - 1].prompt);
      field_.clear();
    }
    draw_hanzi(prompt_row, prompt_col, text_colour, symmetry_parts[i].prompt);
    last_part_ = ask_line(field_, expected_[i], part_reveal(i), symmetry_teaching(line_, i), previous);
    if (last_part_.left) return Asked::left;
    note_pupil_line(last_part_);
    show_pupil_lines();
    draw_lines({&line_, 1});
    for (std::size_t j = 0; j <= i; ++j) {
      const Line drawn = expected_[j].drawn();
      draw_lines({&drawn, 1});
    }
    return counted_if(last_part_.counted);
  }

  AnswerResult last_part_;  // what the part before left on the page
  AnswerField field_{64, 344, kx_field_len};
  Line line_{};
  std::optional<Line> previous_;
  std::string given_text_{};
  std::array<ExactLine, 3> expected_{};
  std::array<std::string, 3> expected_texts_{};
};

// The page of a linear exercise: its counters on row 5 and count_row.
template <typename Body, const auto&... body_args>
constexpr ExerciseKind linear_kind(int count_row) {
  return {Frame::linear, title_row, title_col, item_col, problem_row, count_row, make_exercise<Body, body_args...>};
}

}  // namespace

const ExerciseKind line_from_slope_intercept = linear_kind<LineQuestionBody, slope_intercept_question>(8);
const ExerciseKind slope_intercept_from_graph = linear_kind<ReadOffBody>(8);
const ExerciseKind two_lines_relation = linear_kind<TwoLinesBody>(6);
const ExerciseKind line_from_point_slope = linear_kind<LineQuestionBody, point_slope_question>(6);
const ExerciseKind line_from_two_points = linear_kind<LineQuestionBody, two_points_question>(8);
const ExerciseKind line_quadrants = linear_kind<QuadrantsBody>(6);
const ExerciseKind symmetric_lines = linear_kind<SymmetryBody>(7);

// Each exercise of the unit keeps its previous problem across the practice.
void linear_mixed_practice(const Activity& practice) {
  std::vector<ActivityProblems> pool;
  for (const Activity& row : linear_activities)
    if (row.exercise) pool.emplace_back(row);
  Tally tally;
  for (;;) {
    ActivityProblems& served = pool[static_cast<std::size_t>(draw_mixed_exercise(problem_random(), pool.size()))];
    if (served.ask(problem_random(), tally, NextProblem::fresh_page, practice.title) == NextProblem::leave) return;
  }
}
