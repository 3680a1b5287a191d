// The wrong-form tables and hint ladders of the linear exercises.
#include "linear_teaching.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "activity.h"
#include "gb2312.h"
#include "line_geometry.h"
#include "linear_pages.h"
#include "textbook.h"

namespace {

// Numbers as the hints write them, as every page does (textbook.h): 2,
// -0.5, 1.25, 4/3; the drawn ones as the exact values they stand for.
std::string num(Exact v) { return number_text(v); }
// Overload resolution picks the writer: a member of a Line is a float and goes to decimal_text, a
// member of an ExactLine goes to number_text.
std::string num(float v) { return decimal_text(v); }
// A drawn number as the exact value it stands for.
Exact exact(float v) { return Exact::of(v); }

// A known mistake of a question, as a row: its tag, its message and the
// wrong answer it gives from the problem's numbers (none where the numbers
// rule the mistake out).
template <typename Numbers, typename Answer>
struct Mistake {
  // A tag may stand on several rows when one mistake can lead to different wrong answers.
  std::string_view tag;
  const char* message;
  // A plain function pointer, so the rows' lambdas capture nothing: whatever they need must come
  // in through numbers.
  std::optional<Answer> (*wrong)(const Numbers& numbers);
};

// The wrong forms of the rows, in order, each judged as the right answer is.
template <typename Numbers, typename Answer, std::size_t count, typename Judge>
void add_forms(std::vector<WrongForm>& forms, const Mistake<Numbers, Answer> (&rows)[count], const Numbers& numbers,
               Judge judge) {
  // A row that returns nullopt adds no form. The others are appended in table order, behind
  // whatever the vector already holds.
  for (const auto& row : rows)
    if (const std::optional<Answer> wrong = row.wrong(numbers)) forms.push_back({row.tag, row.message, judge(*wrong)});
}

// The answer type is fixed and the numbers stay open, so line_forms can join tables computed from
// different givens.
template <typename Numbers>
using LineMistake = Mistake<Numbers, ExactLine>;
// Fits judge_line, which takes k and b apart, to the one-argument call that add_forms makes.
AnswerJudge judge_exact_line(ExactLine l) { return judge_line(l.k, l.b); }

// The mistakes every answer written y = kx + b can make with its own k and b.
constexpr LineMistake<ExactLine> line_mistakes[] = {
    {"k_b_swapped", "k和b的位置颠倒了：k是x的系数，b是常数项"_gb,
     [](const ExactLine& l) -> std::optional<ExactLine> {
       // For y=2x-3 this is y=-3x+2. No row of this table returns nullopt, so all three forms are
       // added even where one equals the right line, as k_sign does for k = 0.
       return ExactLine{l.b, l.k};
     }},
    {"k_sign", "斜率k的符号错了"_gb,
     [](const ExactLine& l) -> std::optional<ExactLine> {
       return ExactLine{-l.k, l.b};
     }},
    {"b_sign", "截距b的符号错了"_gb,
     [](const ExactLine& l) -> std::optional<ExactLine> {
       return ExactLine{l.k, -l.b};
     }},
};

// The line's common mistakes, then the question's own.
template <typename Numbers, std::size_t count>
std::vector<WrongForm> line_forms(ExactLine right, const LineMistake<Numbers> (&own)[count], const Numbers& numbers) {
  // The two tables read different numbers: the common rows start from the finished right line, the
  // question's own rows from its givens, so that they can carry a mistake through the whole
  // working.
  std::vector<WrongForm> forms;
  add_forms(forms, line_mistakes, right, judge_exact_line);
  add_forms(forms, own, numbers, judge_exact_line);
  return forms;
}

// b taken for where the line meets the x axis: the line through (b, 0).
constexpr LineMistake<ExactLine> slope_intercept_mistakes[] = {
    {"b_as_x_intercept", "b是直线与y轴交点的纵坐标，不是与x轴的交点"_gb,
     [](const ExactLine& l) -> std::optional<ExactLine> {
       // y = k(x - b) multiplied out: k = 2 and b = 3 give y=2x-6, which is 0 at x = 3.
       return ExactLine{l.k, -(l.k * l.b)};
     }},
};

struct ExactPointSlope {
  Exact px, py, k;
};
constexpr LineMistake<ExactPointSlope> point_slope_mistakes[] = {
    {"k_sign", "斜率k的符号错了"_gb,
     [](const ExactPointSlope& p) -> std::optional<ExactLine> {
       // The sign is lost before b is worked out, unlike the common k_sign row, which turns k in
       // the finished line. For the point (1, 2) and k = 3 the right line is y=3x-1; this row
       // gives y=-3x+5, the common one y=-3x-1.
       return ExactLine{-p.k, p.py + p.k * p.px};  // -k through the point
     }},
    {"x0_sign", "点斜式y-y_0=k(x-x_0)中x_0的符号错了"_gb,
     [](const ExactPointSlope& p) -> std::optional<ExactLine> {
       // From y-y0=k(x+x0): the point (1, 2) with k = 3 gives y=3x+5.
       return ExactLine{p.k, p.py + p.k * p.px};
     }},
    {"y0_sign", "点斜式y-y_0=k(x-x_0)中y_0的符号错了"_gb,
     [](const ExactPointSlope& p) -> std::optional<ExactLine> {
       // From y+y0=k(x-x0): the point (1, 2) with k = 3 gives y=3x-5.
       return ExactLine{p.k, -p.py - p.k * p.px};
     }},
};

// x1 and x2 must differ, because the slope divides by x2 - x1. draw_two_points ensures it by
// moving x2 to x1 + 2.5 when the two coincide.
struct ExactTwoPoints {
  Exact x1, y1, x2, y2;
};
// The wrong slope, through the first point or through the second: the
// pupil may take either into the point-slope form.
std::optional<Exact> upside_down_slope(const ExactTwoPoints& p) {
  // A horizontal line has no run over rise, so both slope_upside_down rows drop out for it.
  if ((p.y2 - p.y1).is_zero()) return std::nullopt;
  // For (1, 2) and (3, 8) this is 1/3 in place of 3.
  return (p.x2 - p.x1) / (p.y2 - p.y1);
}
// Turning round one of the two differences changes just the sign: -3 in place of 3 for (1, 2) and
// (3, 8).
Exact reversed_slope(const ExactTwoPoints& p) { return -((p.y2 - p.y1) / (p.x2 - p.x1)); }
ExactLine through(Exact k, Exact x, Exact y) { return {k, y - k * x}; }

constexpr const char* upside_down_message = "斜率算倒了：k=(y_2-y_1)/(x_2-x_1)"_gb;
constexpr const char* reversed_message = "两个差要按同样的顺序相减：k=(y_2-y_1)/(x_2-x_1)"_gb;
// Each wrong slope has two rows because a line with it through one given point misses the other.
// With (1, 2), (3, 8) and the reversed slope -3, the first point gives y=-3x+5 and the second
// y=-3x+17.
constexpr LineMistake<ExactTwoPoints> two_points_mistakes[] = {
    {"slope_upside_down", upside_down_message,
     [](const ExactTwoPoints& p) -> std::optional<ExactLine> {
       const auto k = upside_down_slope(p);
       return k ? std::optional(through(*k, p.x1, p.y1)) : std::nullopt;
     }},
    {"slope_upside_down", upside_down_message,
     [](const ExactTwoPoints& p) -> std::optional<ExactLine> {
       const auto k = upside_down_slope(p);
       return k ? std::optional(through(*k, p.x2, p.y2)) : std::nullopt;
     }},
    {"slope_one_difference_reversed", reversed_message,
     [](const ExactTwoPoints& p) -> std::optional<ExactLine> { return through(reversed_slope(p), p.x1, p.y1); }},
    {"slope_one_difference_reversed", reversed_message,
     [](const ExactTwoPoints& p) -> std::optional<ExactLine> { return through(reversed_slope(p), p.x2, p.y2); }},
};

// The values read off the picture: their wrong forms are judged as they
// are, within the reading's tolerance.
using ReadMistake = Mistake<Line, float>;
// The braces make a list of one value, since slope and intercept are judged as separate answers.
AnswerJudge judge_reading(float wrong) { return judge_read_off({wrong}, read_off_tolerance); }

// The sign mistake is split in two so that the message fits the line shown: k = 2 takes the rising
// row, k = -2 the falling one, k = 0 neither. The wrong run is split as well, for a run counted at
// half or at twice its length: k = 3 is then read as 6 or 1.5.
constexpr ReadMistake slope_read_mistakes[] = {
    {"k_read_sign", "斜率的符号读反了：从左往右上升的直线k>0"_gb,
     [](const Line& l) -> std::optional<float> {
       if (l.k <= 0) return std::nullopt;
       return -l.k;
     }},
    {"k_read_sign", "斜率的符号读反了：从左往右下降的直线k<0"_gb,
     [](const Line& l) -> std::optional<float> {
       if (l.k >= 0) return std::nullopt;
       return -l.k;
     }},
    {"k_upside_down", "斜率是y的增量除以x的增量，不是反过来"_gb,
     [](const Line& l) -> std::optional<float> {
       // A horizontal line has no 1/k; without this test the division would be by zero.
       if (l.k == 0) return std::nullopt;
       return 1 / l.k;
     }},
    {"k_wrong_run", "x方向数错了格数：斜率=y的增量÷x的增量"_gb,
     [](const Line& l) -> std::optional<float> { return 2 * l.k; }},
    {"k_wrong_run", "x方向数错了格数：斜率=y的增量÷x的增量"_gb,
     [](const Line& l) -> std::optional<float> { return l.k / 2; }},
};

constexpr ReadMistake intercept_read_mistakes[] = {
    {"b_sign", "截距的符号读反了"_gb, [](const Line& l) -> std::optional<float> { return -l.b; }},
    {"b_as_x_intercept", "截距是直线与y轴交点的纵坐标，不是与x轴的"_gb,
     [](const Line& l) -> std::optional<float> {
       // With k = 0 there is no single crossing of the x axis to mistake for b. Otherwise y=2x+3
       // gives -1.5.
       if (l.k == 0) return std::nullopt;
       return -l.b / l.k;
     }},
};

// The digit of a relation the pupil chose against the slopes, for the right
// relation.
using RelationMistake = Mistake<char, char>;
// Numbers and answer are both digits: the right relation goes in, a wrong choice comes out. For
// each right relation two rows apply, one for each of the other choices, so either wrong digit
// gets a message that is true of the lines shown.
constexpr RelationMistake relation_mistakes[] = {
    {"relation_against_slopes", "两直线的斜率不同，一定相交"_gb,
     [](const char& r) -> std::optional<char> {
       if (r != intersecting) return std::nullopt;
       return coinciding;
     }},
    {"relation_against_slopes", "两直线的斜率不同，一定相交"_gb,
     [](const char& r) -> std::optional<char> {
       if (r != intersecting) return std::nullopt;
       return parallel;
     }},
    {"relation_against_slopes", "两直线的斜率相等，不会相交"_gb,
     [](const char& r) -> std::optional<char> {
       // Parallel and coinciding lines share this row, as equal slopes rule out a single crossing
       // in both cases.
       if (r == intersecting) return std::nullopt;
       return intersecting;
     }},
    {"parallel_for_same", "斜率相等、截距不同：两直线平行，不重合"_gb,
     [](const char& r) -> std::optional<char> {
       if (r != parallel) return std::nullopt;
       return coinciding;
     }},
    {"same_for_parallel", "斜率和截距都相等：是同一条直线，重合"_gb,
     [](const char& r) -> std::optional<char> {
       if (r != coinciding) return std::nullopt;
       return parallel;
     }},
};

// The point (2, 5) gives (5, 2).
constexpr Mistake<ExactPoint, ExactPoint> intersection_mistakes[] = {
    {"point_swapped", "交点的横、纵坐标写反了"_gb,
     [](const ExactPoint& p) -> std::optional<ExactPoint> {
       return ExactPoint{p.y, p.x};
     }},
};

// The signs of k and b, and the choice's digit for a pair of signs.
struct Signs {
  // The lookup travels with the signs because the rows' lambdas cannot capture it.
  int k, b;
  char (*digit_of)(int k_sign, int b_sign);
};
// Negating a sign gives another choice just when that sign is not 0. The half-unit offsets in
// draw_quadrant_line keep both k and b away from 0.
constexpr Mistake<Signs, char> quadrant_mistakes[] = {
    {"k_sign_read", "k的符号看反了：k>0时直线从左往右上升"_gb,
     [](const Signs& s) -> std::optional<char> { return s.digit_of(-s.k, s.b); }},
    {"b_sign_read", "b的符号看反了：b>0时直线交y轴于正半轴"_gb,
     [](const Signs& s) -> std::optional<char> { return s.digit_of(s.k, -s.b); }},
    {"k_b_signs_read", "k和b的符号都看反了"_gb,
     [](const Signs& s) -> std::optional<char> { return s.digit_of(-s.k, -s.b); }},
};

std::string hint_line(ExactLine l) { return format_line("y=", l.k, l.b); }

// The quadrants a line passes through by the signs of k and b: "一、二、四".
const char* quadrant_names(int k, int b) {
  // k must not be 0: a zero slope would fall through to the names for a falling line. A zero b has
  // its own names in both branches.
  if (k > 0) return b > 0 ? "一、二、三"_gb : b < 0 ? "一、三、四"_gb : "一、三"_gb;
  return b > 0 ? "一、二、四"_gb : b < 0 ? "二、三、四"_gb : "二、四"_gb;
}

// a-b with the subtrahend's sign taken in: "5-1", "5+1" for 5-(-1).
std::string difference_text(Exact a, Exact b) { return num(a) + (b.is_negative() ? "+" + num(-b) : "-" + num(b)); }

// The point-slope form through (x0, y0): "y-3.5=-2.5(x+1.5)", "y+1=2x".
std::string point_slope_text(Exact x0, Exact y0, Exact k) {
  // Subtracting y0 is written as adding -y0, which lets sum_text choose the sign: y0 = -1 gives
  // "y+1".
  const SumTerm left[] = {{1, "y"}, {-y0, ""}};
  // For x0 = -1.5 the bracket is "(x+1.5)"; for x0 = 0 it is a bare x, with no parentheses. The
  // right side then treats the whole bracket as the variable that k multiplies.
  const std::string bracket = x0.is_zero() ? "x" : "(" + line_text(1, -x0) + ")";
  const SumTerm right[] = {{k, bracket}};
  return sum_text(left) + "=" + sum_text(right);
}

}  // namespace

// Goes through the exact overload, so lines given as floats and lines computed exactly are written
// by the same code.
std::string hint_line(Line l) { return hint_line(exact_line(l)); }

// The hints climb from the rule, through the problem's own numbers, to the worked solution with
// its answer; the other teaching functions keep this order.
QuestionTeaching slope_intercept_teaching(Line drawn) {
  const ExactLine l = exact_line(drawn);
  QuestionTeaching t;
  // The line is passed twice because here the givens and the right answer are the same k and b.
  t.wrong_forms = line_forms(l, slope_intercept_mistakes, l);
  t.hints = {
      "直线的斜截式：y=kx+b，k是斜率，b是截距"_gb,
      "把k="_gb + num(l.k) + "，b="_gb + num(l.b) + "代入y=kx+b"_gb,
      "解：由斜截式y=kx+b，k="_gb + num(l.k) + "，b="_gb + num(l.b) + "，\n所求直线方程为"_gb + hint_line(l),
  };
  return t;
}

QuestionTeaching point_slope_teaching(const PointSlope& drawn) {
  const ExactPointSlope p{exact(drawn.px), exact(drawn.py), exact(drawn.k)};
  // b = y0 - k * x0: the point (-1.5, 3.5) with slope -2.5 gives 3.5 - 3.75 = -0.25.
  const ExactLine l{p.k, p.py - p.k * p.px};
  QuestionTeaching t;
  t.wrong_forms = line_forms(l, point_slope_mistakes, p);
  t.hints = {
      "点斜式：直线过点(x_0,y_0)、斜率为k，则y-y_0=k(x-x_0)"_gb,
      "代入点斜式：\n"_gb + point_slope_text(p.px, p.py, p.k),
      "解：由点斜式y-y_0=k(x-x_0)得\n"_gb + point_slope_text(p.px, p.py, p.k) + "，\n即"_gb + hint_line(l),
  };
  return t;
}

QuestionTeaching two_points_teaching(const TwoPoints& drawn) {
  const ExactTwoPoints p{exact(drawn.x1), exact(drawn.y1), exact(drawn.x2), exact(drawn.y2)};
  // Exact division keeps thirds: (-1.5, -2.5) and (1.5, 1.5) give 4/3, and b comes out as -0.5
  // with no rounding.
  const Exact k = (p.y2 - p.y1) / (p.x2 - p.x1);
  const ExactLine l{k, p.y1 - k * p.x1};
  QuestionTeaching t;
  // Shared by the second and third hints. The points (-1.5, -2.5) and (1.5, 1.5) give
  // "k=(1.5+2.5)/(1.5+1.5)=4/3".
  const std::string slope_step =
      "k=(" + difference_text(p.y2, p.y1) + ")/(" + difference_text(p.x2, p.x1) + ")=" + num(k);
  t.wrong_forms = line_forms(l, two_points_mistakes, p);
  // Built from the right k and b by its own function, as early rounding is not a row of the table.
  t.wrong_forms.push_back(rounded_early_line(l.k, l.b));
  t.hints = {
      "先求斜率k=(y_2-y_1)/(x_2-x_1)，再用点斜式"_gb,
      slope_step,
      "解："_gb + slope_step + "，\n由点斜式得"_gb + point_slope_text(p.x1, p.y1, k) + "，\n即"_gb + hint_line(l),
  };
  return t;
}

QuestionTeaching slope_read_teaching(Line l) {
  // The falling case writes -l.k because the words already say that y decreases: k = -2 reads as a
  // decrease of 2. Each text ends in a comma, since the conclusion is appended to it.
  const std::string rise_text = l.k > 0   ? "x增加1时y增加"_gb + num(l.k) + "，"_gb
                                : l.k < 0 ? "x增加1时y减少"_gb + num(-l.k) + "，"_gb
                                          : "x增加时y不变，"_gb;
  QuestionTeaching t;
  add_forms(t.wrong_forms, slope_read_mistakes, l, judge_reading);
  // The point at x = 1 has height k + b, so the two heights differ by exactly the slope: k = 2 and
  // b = -3 give (0,-3) and (1,-1).
  t.hints = {
      "斜率k=y的增量÷x的增量：在直线上找两个格点"_gb,
      "直线过点(0,"_gb + num(l.b) + ")和点(1,"_gb + num(l.k + l.b) + ")",
      "解：直线过点(0,"_gb + num(l.b) + ")和点(1,"_gb + num(l.k + l.b) + ")，\n"_gb + rise_text + "所以k="_gb +
          num(l.k),
  };
  return t;
}

QuestionTeaching intercept_read_teaching(Line l) {
  QuestionTeaching t;
  // The whole line goes in although the answer is b alone: the x intercept needs k too.
  add_forms(t.wrong_forms, intercept_read_mistakes, l, judge_reading);
  t.hints = {
      "截距b是直线与y轴交点的纵坐标"_gb,
      "看直线与y轴相交在哪一格"_gb,
      "解：直线与y轴交于点(0,"_gb + num(l.b) + ")，所以b="_gb + num(l.b),
  };
  return t;
}

// The relation is taken as given and not worked out from the lines, so the caller must pass the
// one that holds for them. It must be a digit from '1' to '3', because relation_choice uses it as
// an index.
QuestionTeaching relation_teaching(const Line& first, const Line& second, char relation) {
  QuestionTeaching t;
  add_forms(t.wrong_forms, relation_mistakes, relation, judge_choice);
  const char* verdict = relation == intersecting ? "斜率不同，两直线相交"_gb
                        : relation == coinciding ? "斜率、截距都相等，两直线重合"_gb
                                                 : "斜率相等、截距不同，两直线平行"_gb;
  t.hints = {
      "比较两直线的斜率和截距：斜率不同就相交"_gb,
      "k_1=" + num(first.k) + "，k_2="_gb + num(second.k) + "；b_1="_gb + num(first.b) + "，b_2="_gb + num(second.b),
      "解：k_1="_gb + num(first.k) + "，k_2="_gb + num(second.k) + "；b_1="_gb + num(first.b) + "，b_2="_gb +
          num(second.b) + "，\n"_gb + verdict + "，选"_gb + relation_choice(relation),
  };
  return t;
}

// p must be the crossing of these two lines: the hints print it without solving the equation.
QuestionTeaching intersection_teaching(const Line& first, const Line& second, ExactPoint p) {
  // Both right sides set equal: y=2x+0.5 and y=-x+3.5 give "2x+0.5=-x+3.5", hence x = 1 and y =
  // 2.5.
  const std::string equation =
      line_text(exact(first.k), exact(first.b)) + "=" + line_text(exact(second.k), exact(second.b));
  QuestionTeaching t;
  // The list keeps the order x, y, so a swapped point is judged coordinate by coordinate.
  add_forms(t.wrong_forms, intersection_mistakes, p, [](ExactPoint wrong) { return judge_values({wrong.x, wrong.y}); });
  t.wrong_forms.push_back(rounded_early_values({p.x, p.y}));
  t.hints = {
      "交点在两条直线上：两个y相等，解出x"_gb,
      equation,
      "解：由"_gb + equation + "得x="_gb + num(p.x) + "，\n代入"_gb + hint_line(first) + "得y="_gb + num(p.y) +
          "，\n交点坐标为"_gb + point_text(p.x, p.y),
  };
  return t;
}

QuestionTeaching quadrants_teaching(Line l, char (*digit_of)(int k_sign, int b_sign)) {
  // digit_of and quadrant_names work on signs, the hint texts on the values themselves. The same
  // digit_of yields the wrong forms and the answer in the last hint, which keeps the two
  // consistent.
  const int k = sign(l.k), b = sign(l.b);
  QuestionTeaching t;
  add_forms(t.wrong_forms, quadrant_mistakes, Signs{k, b, digit_of}, judge_choice);
  const std::string k_reason = "k="_gb + num(l.k) + (k > 0 ? ">0，直线从左往右上升；"_gb : "<0，直线从左往右下降；"_gb);
  const std::string b_reason = b == 0  ? "b=0，直线过原点；"_gb
                               : b > 0 ? "b="_gb + num(l.b) + ">0，直线交y轴于正半轴；"_gb
                                       : "b="_gb + num(l.b) + "<0，直线交y轴于负半轴；"_gb;
  const char* k_way = k > 0 ? "k>0：直线过第一、三象限的方向"_gb : "k<0：直线过第二、四象限的方向"_gb;
  const char* b_way = b > 0 ? "b>0：交y轴于正半轴，还过第二或第一象限"_gb : "b<0：交y轴于负半轴，还过第三或第四象限"_gb;
  // k_way is made a std::string first because two C strings cannot be joined with +.
  t.hints = {
      "看k的符号定方向，看b的符号定与y轴的交点"_gb,
      std::string(k_way) + "\n" + b_way,
      "解："_gb + k_reason + "\n"_gb + b_reason + "\n所以直线过第"_gb + quadrant_names(k, b) + "象限，选"_gb +
          std::string(1, digit_of(k, b)),
  };
  return t;
}

// part runs from 0 to 2 and indexes both mirrors and steps, so their order must stay that of
// symmetry_parts: origin, x axis, y axis.
QuestionTeaching symmetry_teaching(Line g, std::size_t part) {
  struct Mirror {
    std::string_view tag;
    const char* message;  // when the pupil took this mirror for another
    int k_factor, b_factor;
    const char* rule;
  };
  static const Mirror mirrors[] = {
      {"took_origin", "这是关于原点对称的直线"_gb, 1, -1, "关于原点对称：x换成-x，y换成-y"_gb},
      {"took_x_axis", "这是关于x轴对称的直线"_gb, -1, -1, "关于x轴对称：x不变，y换成-y"_gb},
      {"took_y_axis", "这是关于y轴对称的直线"_gb, -1, 1, "关于y轴对称：x换成-x，y不变"_gb},
  };
  const ExactLine given_line = exact_line(g);
  // For y=2x+3 the three mirrors give y=2x-3, y=-2x-3 and y=-2x+3.
  const auto mirrored = [&](const Mirror& m) {
    return ExactLine{m.k_factor * given_line.k, m.b_factor * given_line.b};
  };
  QuestionTeaching t;
  // The mirror that was asked for is the right answer and is skipped; the other two become wrong
  // forms, each with the message that names the mirror the pupil used.
  for (std::size_t i = 0; i < std::size(mirrors); ++i)
    if (i != part)
      t.wrong_forms.push_back({mirrors[i].tag, mirrors[i].message, judge_exact_line(mirrored(mirrors[i]))});
  // The untouched line is no mirror, so it is added by itself.
  t.wrong_forms.push_back({"given_line", "这是原来的直线，还没有作对称"_gb, judge_exact_line(given_line)});
  const Mirror& m = mirrors[part];
  const ExactLine e = given_line;
  const SumTerm turned[] = {{e.k, "(-x)"}, {e.b, ""}};  // x replaced by -x
  // The substitution before it is tidied up, by part: y=2x+3 gives "-y=2(-x)+3", "-y=2x+3" and
  // "y=2(-x)+3". Solving each for y leads to the mirrored line at the end of the last hint.
  const std::string steps[] = {"-y=" + sum_text(turned), "-y=" + line_text(e.k, e.b), "y=" + sum_text(turned)};
  t.hints = {
      m.rule,
      "把"_gb + hint_line(g) + "中的x、y照此替换：\n"_gb + steps[part],
      std::string("解："_gb) + m.rule + "，\n"_gb + steps[part] + "，\n即"_gb + hint_line(mirrored(m)),
  };
  return t;
}
