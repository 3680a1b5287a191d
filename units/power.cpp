// The power-function unit: its menu, the demonstration of y = x^N with its
// page of properties, and the exercise on the quadrants of the graph.
#include <cmath>
#include <optional>
#include <string>

#include "activity.h"
#include "answering.h"
#include "demonstration.h"
#include "hanzi.h"
#include "platform.h"
#include "units.h"

namespace {

constexpr float exponent_bound = 4.0f;

// ---- the demonstration -------------------------------------------------------------

constexpr Text8 demo_formula[] = {
    {336, 112, "y=x  :"}, {364, 106, "N"},  // the exponent, raised into the gap after "x"
};

// An integer with -4 < N < 4, as the prompt says: a fraction would draw
// x^(1/3) for x >= 0 only, though that curve is defined on all of R.
bool accepts_exponent(float n) { return std::trunc(n) == n && n > -exponent_bound && n < exponent_bound; }

constexpr Label properties_texts[] = {
    {2, 15, "幂函数性质"_gb},
    {5, 10, "当Ｎ＞０时，ｙ＝ｘ＾Ｎ有下列性质："_gb},
    {7, 5, "１）图像都过（０，０），（１，１）；"_gb},
    {9, 5, "２）在第一象限内，图像上升，ｙ值随ｘ增大而增大；"_gb},
    {14, 10, "当Ｎ＜０时，ｙ＝ｘ＾Ｎ有下列性质："_gb},
    {16, 5, "１）图像都过（１，１）；"_gb},
    {18, 5, "２）在第一象限内，ｙ值随ｘ增大而减小；"_gb},
    {20, 5, "在第一象限内，图像向上与ｙ轴无限接近，向右与ｘ轴无限接近；"_gb},
    any_key_line,
};

// A single page of texts on the whole screen, without curves.
const SummaryPage pages[] = {
    {.graph = false, .values = {}, .labels = {}, .texts = properties_texts, .mark = {}},
};

const Demonstration demonstration{
    .curve = Curve::power,
    .frame = Frame::power,
    .formula = demo_formula,
    .prompt = {8, 21, "请输入Ｎ值：（－４＜Ｎ＜４，Ｎ为整数）"_gb},
    .label = "N=",
    .label_x = 336,
    .field_x = 360,
    .accepts = accepts_exponent,
    .key_prompt = {21, 16, demo_key_text},
    .cursor_x = 608,
    .erases_cursor = false,  // the mark stays while the next N is typed
    .pages = pages,
};

// ---- the exercise on quadrants -------------------------------------------------------

constexpr int exponent_label_x = 320, exponent_field_x = 344, exponent_field_len = 5;
constexpr int quadrants_x = 200, quadrants_y = 306, quadrants_len = 4;
constexpr int reveal_row = 23, reveal_x = 136, reveal_y = 376;
constexpr int number_row = 3, right_row = 5;
constexpr Label continue_prompt{24, 20, "按Ｄ叠加，ＥＳＣ返回，其它键继续！"_gb};
constexpr int continue_cursor_x = 588;

constexpr Text8 exercise_formula[] = {
    {320, 112, "y=x  :"},
    {348, 106, "N"},
};
constexpr Label exponent_prompt[] = {{8, 20, "请输入Ｎ值：（Ｎ为整数，－４＜Ｎ＜４）"_gb}};
// The quadrants are typed as their numbers, as many as the pupil thinks the
// graph passes through: not a choice between the two sets that can be
// right, which a guess would answer half the time.
constexpr Label question[] = {
    {19, 2, "函数图像所在象限为："_gb},
    {20, 2, "（输入各象限的序号，如１３４）"_gb},
};

// Even N (0 too): quadrants 1 and 2; odd N: quadrants 1 and 3.
const char* graph_quadrants(int n) { return n % 2 == 0 ? "12" : "13"; }

// The exponent's parity read the wrong way: the other pair of quadrants.
std::vector<WrongForm> quadrant_mistakes(int n) {
  const char* message =
      n % 2 == 0 ? "N是偶数：y=x^N是偶函数，图像关于y轴对称"_gb : "N是奇数：y=x^N是奇函数，图像关于原点对称"_gb;
  // y = x^N > 0 for x > 0, so the graph is always in quadrant 1: the two
  // pairs without it are the sign of y read the wrong way.
  const char* sign_message = "x>0时y>0，图像一定在第一象限"_gb;
  return {{"exponent_parity", message, judge_digit_set(graph_quadrants(n + 1))},
          {"sign_of_y", sign_message, judge_digit_set(n % 2 == 0 ? "34" : "24")}};
}

HintLadder quadrant_hints(int n) {
  const bool even = n % 2 == 0;
  return {
      "看N的奇偶：偶数时图像关于y轴对称，奇数时关于原点对称"_gb,
      format_text(even ? "N=%i是偶数，x与-x处y值相同"_gb : "N=%i是奇数，x与-x处y值相反"_gb, n),
      "解：x>0时y>0，图像在第一象限；\n"_gb + format_text("N=%i", n) +
          (even ? "是偶数，图像关于y轴对称，\n所以图像在第一、二象限，填12"_gb
                : "是奇数，图像关于原点对称，\n所以图像在第一、三象限，填13"_gb),
  };
}

// Reads N on the row, from a cleared field (a row comes round again after
// five D's), until it is an integer with -4 < N < 4, as the prompt asks;
// anything else sounds two bells and the field is read again, cleared.
// Nothing when the pupil leaves the exercise with Esc.
std::optional<int> read_exponent(int y, AnswerBuffer& text) {
  for (;;) {
    clear_answer_field(exponent_field_x, y, text.len());
    if (!read_answer(exponent_field_x, y, text, close_on_esc)) return std::nullopt;
    const std::optional<int> n = read_integer_answer(text.text());
    if (n && *n > -exponent_bound && *n < exponent_bound) return n;
    bell();
    bell();
  }
}

// A problem is the exponent the pupil types, then the quadrants of its
// graph. After it, D draws the next problem's curve over this one on the
// next entry row; any other key starts a fresh page.
class QuadrantBody final : public Exercise {
 public:
  // The pupil chooses N: nothing is drawn, nothing steered.
  void draw_problem(ProblemRandom&, int, const Steer&) override {}

  std::string problem_text() const override { return ""; }  // set once N is typed

  Asked ask() override {
    if (fresh_page_) {
      draw_labels(exponent_prompt);
      draw_texts(exercise_formula);
      row_ = 0;
    }
    const int y = entry_row_y(row_);
    draw_text({exponent_label_x, y}, "N=");
    const std::optional<int> n = read_exponent(y, exponent_text_);
    if (!n) return Asked::left;
    n_ = *n;
    set_problem_text(format_text("y=x^%i", n_));

    draw_labels(question);
    const char* expected = graph_quadrants(n_);
    quadrants_.clear();
    result_ = answer_sequence({.fields = {&quadrants_, 1},
                               .judge = judge_digit_set(expected),
                               .reveal = {reveal_row, expected, reveal_x, reveal_y},
                               .wrong_forms = quadrant_mistakes(n_),
                               .hints = quadrant_hints(n_)});
    return asked_of(result_);
  }

  // The curve (y = x^0 with its hole at (0, 1)).
  void complete() override { plot_in_graph({Curve::power, Frame::power, {static_cast<float>(n_), 0, 0}}); }

  NextProblem ask_next() override {
    draw_labels({&continue_prompt, 1});
    draw_cursor(continue_cursor_x, 16 * continue_prompt.row, value_colour);
    const std::optional<int> key = read_key_or_press();
    if (key == key_code::esc) return NextProblem::leave;
    result_.feedback.erase();  // "正确！" or the revealed choice: the next N is judged afresh
    fresh_page_ = !is_letter_key(key, 'd');
    if (fresh_page_) return NextProblem::fresh_page;
    row_ = next_entry_row(row_);
    return NextProblem::same_page;
  }

 private:
  AnswerBuffer exponent_text_{exponent_field_len};
  AnswerField quadrants_{quadrants_x, quadrants_y, quadrants_len};
  AnswerResult result_;
  bool fresh_page_ = true;
  int row_ = 0;
  int n_ = 0;
};

}  // namespace

void power_demo(const Activity& activity) { run_demonstration(demonstration, activity); }

const ExerciseKind power_quadrant_exercise{Frame::power, 1, 16, 15, number_row, right_row, make_exercise<QuadrantBody>};
