// The wrong-form tables and hint ladders of the linear exercises.
#include "linear_teaching.h"

#include <cmath>
#include <string>

#include "activity.h"
#include "gb2312.h"
#include "line_geometry.h"

namespace {

// A number as the hints write it: 2, -0.5, 1.25.
std::string num(float v) { return format_text("%g", v); }
// A number in brackets when negative, for a product or a difference.
std::string par(float v) { return format_text(v < 0 ? "(%g)" : "%g", v); }

// The mistake's own line goes through judge_line, so an answer matches it by value within
// usual_tolerance, whatever way the pupil wrote it.
WrongForm line_form(std::string_view tag, const char* message, Line wrong) {
  return {tag, message, judge_line(wrong.k, wrong.b, usual_tolerance)};
}

// The mistakes every answer written y = kx + b can make with its own k and b.
void add_line_mistakes(std::vector<WrongForm>& forms, Line l) {
  // These forms can fall together with the right line: the swapped one when k equals b, the sign
  // ones when k or b is 0. They say something only about an answer already judged wrong.
  forms.push_back(line_form("k_b_swapped", "k和b的位置颠倒了：k是x的系数，b是常数项"_gb, {l.b, l.k}));
  forms.push_back(line_form("k_sign", "斜率k的符号错了"_gb, {-l.k, l.b}));
  forms.push_back(line_form("b_sign", "截距b的符号错了"_gb, {l.k, -l.b}));
}

}  // namespace

// A coefficient of 1 or -1 is left out, and a zero term is dropped: {-1, 2.5} gives y=-x+2.5 and
// {2, 0} gives y=2x.
std::string hint_line(Line l) {
  std::string text = "y=";
  if (l.k == 1) {
    text += "x";
  } else if (l.k == -1) {
    text += "-x";
  } else if (l.k != 0) {
    text += num(l.k) + "x";
  }
  // Without an x term the constant is written even when it is 0, so the text never ends at "y=".
  if (l.k == 0) return text + num(l.b);
  if (l.b > 0) return text + "+" + num(l.b);
  // num already brings the minus sign, so only a positive b needs a "+" put before it.
  if (l.b < 0) return text + num(l.b);
  return text;
}

QuestionTeaching slope_intercept_teaching(Line l) {
  QuestionTeaching t;
  add_line_mistakes(t.wrong_forms, l);
  // b taken for where the line meets the x axis: the line through (b, 0).
  t.wrong_forms.push_back(line_form("b_as_x_intercept", "b是直线与y轴交点的纵坐标，不是与x轴的交点"_gb,
                                    {l.k, -l.k * l.b}));
  // The ladder goes from the rule to the numbers to the whole solution. par keeps the unsimplified
  // step readable: k=2, b=-3 gives y=2x+(-3), then y=2x-3.
  t.hints = {
      "直线的斜截式：y=kx+b，k是斜率，b是截距"_gb,
      "把k="_gb + num(l.k) + "，b="_gb + num(l.b) + "代入y=kx+b"_gb,
      "解：y="_gb + num(l.k) + "x+" + par(l.b) + "，即"_gb + hint_line(l),
  };
  return t;
}

QuestionTeaching point_slope_teaching(const PointSlope& p) {
  // Solving y-y0=k(x-x0) for the constant gives b = y0 - k*x0; slope 2 through (1, 3) gives
  // y=2x+1.
  const Line l{p.k, p.py - p.k * p.px};
  QuestionTeaching t;
  add_line_mistakes(t.wrong_forms, l);
  // Each sign mistake keeps the slope and moves only the constant. For slope 2 through (1, 3), x0
  // with the wrong sign gives 3+2=5, y0 with the wrong sign gives -3-2=-5.
  t.wrong_forms.push_back(line_form("x0_sign", "点斜式y-y0=k(x-x0)中x0的符号错了"_gb, {p.k, p.py + p.k * p.px}));
  t.wrong_forms.push_back(line_form("y0_sign", "点斜式y-y0=k(x-x0)中y0的符号错了"_gb, {p.k, -p.py - p.k * p.px}));
  t.hints = {
      "点斜式：直线过点(x0,y0)、斜率为k，则y-y0=k(x-x0)"_gb,
      "y-" + par(p.py) + "=" + num(p.k) + "(x-" + par(p.px) + ")",
      "解：y="_gb + num(p.k) + "x-" + par(p.k) + "×"_gb + par(p.px) + "+" + par(p.py) + "\n即"_gb + hint_line(l),
  };
  return t;
}

QuestionTeaching two_points_teaching(const TwoPoints& p) {
  const float dy = p.y2 - p.y1, dx = p.x2 - p.x1;
  // The two x values must differ; draw_two_points sees to it by setting x2 to x1+2.5 when they are
  // too close.
  const float k = dy / dx;
  const Line l{k, p.y1 - k * p.x1};
  QuestionTeaching t;
  add_line_mistakes(t.wrong_forms, l);
  // A horizontal line has no upside-down slope: dx / dy would divide by zero.
  if (dy != 0) {
    const float upside_down = dx / dy;
    t.wrong_forms.push_back(line_form("slope_upside_down", "斜率算倒了：k=(y2-y1)/(x2-x1)"_gb,
                                      {upside_down, p.y1 - upside_down * p.x1}));
  }
  // Like the upside-down form, this takes the wrong slope but still passes through the first
  // point, as when the pupil goes on correctly from it. For (1, 2) and (3, 6) the right line is
  // y=2x; upside down gives y=0.5x+1.5, one difference reversed y=-2x+4.
  t.wrong_forms.push_back(
      line_form("slope_one_difference_reversed", "两个差要按同样的顺序相减：k=(y2-y1)/(x2-x1)"_gb, {-k, p.y1 + k * p.x1}));
  t.hints = {
      "先求斜率k=(y2-y1)/(x2-x1)，再用点斜式"_gb,
      "k=(" + num(p.y2) + "-" + par(p.y1) + ")/(" + num(p.x2) + "-" + par(p.x1) + ")=" + num(k),
      "解：b=y1-kx1="_gb + num(p.y1) + "-" + par(k) + "×"_gb + par(p.x1) + "=" + num(l.b) + "\n即"_gb + hint_line(l),
  };
  return t;
}

QuestionTeaching slope_read_teaching(Line l) {
  QuestionTeaching t;
  const auto value = [](std::string_view tag, const char* message, float wrong) {
    return WrongForm{tag, message, judge_values({wrong}, usual_tolerance)};
  };
  t.wrong_forms.push_back(value("k_read_sign", "斜率的符号读反了：从左往右上升的直线k>0"_gb, -l.k));
  // A slope of 0 has no reciprocal, so this form is left out for a horizontal line.
  if (l.k != 0) t.wrong_forms.push_back(value("k_upside_down", "斜率是y的增量除以x的增量，不是反过来"_gb, 1 / l.k));
  // Counting half the run doubles the slope, counting twice the run halves it: k=1.5 is read as 3
  // or 0.75. Both share one tag and message.
  t.wrong_forms.push_back(value("k_wrong_run", "x方向数错了格数：斜率=y的增量÷x的增量"_gb, 2 * l.k));
  t.wrong_forms.push_back(value("k_wrong_run", "x方向数错了格数：斜率=y的增量÷x的增量"_gb, l.k / 2));
  // The points at x=0 and x=1 are used because the run between them is 1, so the rise is k itself.
  t.hints = {
      "斜率k=y的增量÷x的增量：在直线上找两个格点"_gb,
      "直线过点(0,"_gb + num(l.b) + ")和点(1,"_gb + num(l.k + l.b) + ")",
      "解：x增加1时y增加"_gb + num(l.k) + "，所以k="_gb + num(l.k),
  };
  return t;
}

QuestionTeaching intercept_read_teaching(Line l) {
  QuestionTeaching t;
  t.wrong_forms.push_back({"b_sign", "截距的符号读反了"_gb, judge_values({-l.b}, usual_tolerance)});
  // The line meets the x axis at -b/k, for y=2x+3 at -1.5. A horizontal line has no such single
  // point, and the division would fail.
  if (l.k != 0)
    t.wrong_forms.push_back({"b_as_x_intercept", "截距是直线与y轴交点的纵坐标，不是与x轴的"_gb,
                             judge_values({-l.b / l.k}, usual_tolerance)});
  t.hints = {
      "截距b是直线与y轴交点的纵坐标"_gb,
      "看直线与y轴相交在哪一格"_gb,
      "解：直线与y轴交于点(0,"_gb + num(l.b) + ")，所以b="_gb + num(l.b),
  };
  return t;
}

// relation is the right digit as a character and must be intersecting, coinciding or parallel: the
// branches add a form for each of the other two, and the last hint prints it as it stands.
QuestionTeaching relation_teaching(const Line& first, const Line& second, char relation) {
  QuestionTeaching t;
  const auto digit = [](std::string_view tag, const char* message, char wrong) {
    return WrongForm{tag, message, judge_choice(wrong)};
  };
  if (relation == intersecting) {
    t.wrong_forms.push_back(digit("relation_against_slopes", "两直线的斜率不同，一定相交"_gb, coinciding));
    t.wrong_forms.push_back(digit("relation_against_slopes", "两直线的斜率不同，一定相交"_gb, parallel));
  } else {
    t.wrong_forms.push_back(digit("relation_against_slopes", "两直线的斜率相等，不会相交"_gb, intersecting));
    if (relation == parallel)
      t.wrong_forms.push_back(digit("parallel_for_same", "斜率相等、截距不同：两直线平行，不重合"_gb, coinciding));
    else
      t.wrong_forms.push_back(digit("same_for_parallel", "斜率和截距都相等：是同一条直线，重合"_gb, parallel));
  }
  const char* verdict = relation == intersecting ? "斜率不同，两直线相交"_gb
                        : relation == coinciding ? "斜率、截距都相等，两直线重合"_gb
                                                 : "斜率相等、截距不同，两直线平行"_gb;
  t.hints = {
      "比较两直线的斜率和截距：斜率不同就相交"_gb,
      "k1=" + num(first.k) + "，k2="_gb + num(second.k) + "；b1="_gb + num(first.b) + "，b2="_gb + num(second.b),
      std::string("解："_gb) + verdict + "，选"_gb + std::string(1, relation),
  };
  return t;
}

QuestionTeaching intersection_teaching(const Line& first, const Line& second, Crossing p) {
  QuestionTeaching t;
  // The crossing's values are judged in the order x, y, so the mistake is the same pair turned
  // round: y=2x+1 and y=-x+4 meet at (1, 3), and the form takes (3, 1).
  t.wrong_forms.push_back(
      {"point_swapped", "交点的横、纵坐标写反了"_gb, judge_values({p.y, p.x}, 0.05)});
  t.hints = {
      "交点在两条直线上：两个y相等，解出x"_gb,
      num(first.k) + "x+" + par(first.b) + "=" + num(second.k) + "x+" + par(second.b),
      "解：x="_gb + num(p.x) + "，代入得y="_gb + num(p.y) + "，交点("_gb + num(p.x) + "," + num(p.y) + ")",
  };
  return t;
}

QuestionTeaching quadrants_teaching(Line l, char (*digit_of)(int k_sign, int b_sign)) {
  // Both signs should be nonzero: turning a 0 round changes nothing, and the hints below would
  // word it as negative.
  const int k = sign(l.k), b = sign(l.b);
  QuestionTeaching t;
  // The wrong digits come from digit_of with one or both signs turned, so the numbering of the
  // choices stays with the caller. Numbered as in quadrant_choices, k>0 and b<0 is choice 4, and
  // the three mistakes give 1, 6 and 3.
  t.wrong_forms = {
      {"k_sign_read", "k的符号看反了：k>0时直线从左往右上升"_gb, judge_choice(digit_of(-k, b))},
      {"b_sign_read", "b的符号看反了：b>0时直线交y轴于正半轴"_gb, judge_choice(digit_of(k, -b))},
      {"k_b_signs_read", "k和b的符号都看反了"_gb, judge_choice(digit_of(-k, -b))},
  };
  const char* k_way = k > 0 ? "k>0：直线过第一、三象限的方向"_gb : "k<0：直线过第二、四象限的方向"_gb;
  const char* b_way = b > 0 ? "b>0：交y轴于正半轴，还过第二或第一象限"_gb : "b<0：交y轴于负半轴，还过第三或第四象限"_gb;
  t.hints = {
      "看k的符号定方向，看b的符号定与y轴的交点"_gb,
      std::string(k_way) + "\n" + b_way,
      std::string("解："_gb) + hint_line(l) + "，选"_gb + std::string(1, digit_of(k, b)),
  };
  return t;
}

QuestionTeaching symmetry_teaching(Line g, std::size_t part) {
  struct Mirror {
    std::string_view tag;
    const char* message;  // when the pupil took this mirror for another
    Line of_line;         // factors of k and b
    const char* rule;
  };
  // The order is that of the parts, since part indexes this table and steps below; the factors
  // must agree with those in symmetry_parts. part must be below 3.
  static const Mirror mirrors[] = {
      {"took_origin", "这是关于原点对称的直线"_gb, {1, -1}, "关于原点对称：x换成-x，y换成-y"_gb},
      {"took_x_axis", "这是关于x轴对称的直线"_gb, {-1, -1}, "关于x轴对称：x不变，y换成-y"_gb},
      {"took_y_axis", "这是关于y轴对称的直线"_gb, {-1, 1}, "关于y轴对称：x换成-x，y不变"_gb},
  };
  // For y=2x+3 the mirrors are y=2x-3 in the origin, y=-2x-3 in the x axis and y=-2x+3 in the y
  // axis.
  const auto mirrored = [&](const Mirror& m) { return Line{m.of_line.k * g.k, m.of_line.b * g.b}; };
  QuestionTeaching t;
  // The asked mirror is the right answer, so only the other two become wrong forms.
  for (std::size_t i = 0; i < std::size(mirrors); ++i)
    if (i != part) t.wrong_forms.push_back(line_form(mirrors[i].tag, mirrors[i].message, mirrored(mirrors[i])));
  t.wrong_forms.push_back(line_form("given_line", "这是原来的直线，还没有作对称"_gb, g));
  const Mirror& m = mirrors[part];
  const std::string given = num(g.k) + "x+" + par(g.b);
  // The given equation after the substitution but before it is solved for y, one text per part:
  // y=2x+3 gives -y=2(-x)+3, -y=2x+3 and y=2(-x)+3. The last hint shows the simplified line.
  const std::string steps[] = {"-y=" + num(g.k) + "(-x)+" + par(g.b), "-y=" + given, "y=" + num(g.k) + "(-x)+" + par(g.b)};
  t.hints = {
      m.rule,
      "把"_gb + hint_line(g) + "中的x、y照此替换："_gb + steps[part],
      "解："_gb + hint_line(mirrored(m)),
  };
  return t;
}
