// The draws steered by a pupil's recent mistakes: with a mistake in the
// steer every draw lets it show; without, some draws hide it (so the steer
// is what keeps to it), and the draw is the same number for number as with
// a steer of mistakes the exercise does not know.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "line_geometry.h"
#include "problems.h"

namespace {

// The problem drawn with the steer (the number of the exercise's problem
// where its rule depends on it) shows the mistake.
using Tells = std::function<bool(ProblemRandom& random, const Steer& steer, int number)>;

// One row of the table that the first two tests walk. The exercise name serves only the failure
// trace, while the tag is also what goes into the steer, so it must be spelled exactly as the draw
// functions know it.
struct SteerCase {
  const char* exercise;
  std::string tag;
  // Draws one problem from the generator it is handed and judges it, so repeated calls move the
  // same generator on through a run of problems.
  Tells tells;
};

// Two decimals hold it (what the pupil may type without rounding).
bool two_decimals(double v) { return std::fabs(v * 100 - std::round(v * 100)) < 1e-6; }

bool swap_seen(double k, double b) {
  return std::fabs(k - b) >= 0.5 && line_seen(static_cast<float>(b), static_cast<float>(k));
}

// The predicate is a plain function pointer captured by value, so the returned Tells stays valid
// after this call. The rows can pass lambdas for it only as long as those capture nothing.
Tells slope_intercept(bool (*shows)(Line)) {
  return [shows](ProblemRandom& r, const Steer& s, int) { return shows(draw_slope_intercept(r, s)); };
}
Tells read_off(bool (*shows)(Line)) {
  return [shows](ProblemRandom& r, const Steer& s, int) { return shows(draw_line_to_read_off(r, s)); };
}
Tells quadrants(bool (*shows)(Line)) {
  return [shows](ProblemRandom& r, const Steer& s, int) { return shows(draw_quadrant_line(r, s)); };
}

// Exercise 4 and 5 as the line asked for, and their givens.
struct AskedLine {
  // Held in double because both values are worked out from the float givens, and the two-decimals
  // check allows an error of only 1e-6.
  double k, b;
};
Tells point_slope(bool (*shows)(PointSlope, AskedLine)) {
  return [shows](ProblemRandom& r, const Steer& s, int) {
    const PointSlope p = draw_point_slope(r, s);
    // The intercept follows from the point: for k = 2 through (1, 3) it is 3 - 2 * 1 = 1. Widening
    // k first keeps the product and the difference in double.
    return shows(p, {p.k, p.py - double(p.k) * p.px});
  };
}
Tells two_points(bool (*shows)(TwoPoints, AskedLine)) {
  return [shows](ProblemRandom& r, const Steer& s, int) {
    const TwoPoints p = draw_two_points(r, s);
    // One operand of each difference is widened before subtracting, so nothing is rounded to
    // float. The points must differ in x. For (1, 2) and (3, -2) the slope is -4 / 2 = -2 and the
    // intercept 2 - (-2) * 1 = 4.
    const double k = (double(p.y2) - p.y1) / (double(p.x2) - p.x1);
    return shows(p, {k, p.y1 - k * p.x1});
  };
}

// Exercise 3: lines of one slope, or where two others meet.
struct Meeting {
  // When this is false, x and y are mere zeros, so a predicate has to test it before it looks at
  // the point.
  bool meet;
  double x, y;
};
Tells two_lines(bool (*shows)(Meeting)) {
  return [shows](ProblemRandom& r, const Steer& s, int number) {
    const TwoLines p = draw_two_lines(r, number, s);
    const double dk = double(p.first.k) - p.second.k;
    // Equal slopes leave before the division below. Parallel lines and one line given twice both
    // end here and are not told apart.
    if (std::fabs(dk) < 1e-6) return shows({false, 0, 0});
    // Setting both lines equal gives x = (b2 - b1) / (k1 - k2). For y = 2x + 1 and y = -x + 4 that
    // is 3 / 3 = 1, and the first line then gives y = 3.
    const double x = (double(p.second.b) - p.first.b) / dk;
    return shows({true, x, p.first.k * x + p.first.b});
  };
}

// y = a(x+m)^2 + k and y = ax^2 + bx + c with their vertices.
struct Parabola {
  // The second and third numbers are m and k in the vertex form but b and c in the general form; x
  // and y are the vertex in both.
  double a, second, third, x, y;
};
Tells quadratic(QuadraticForm form, bool (*shows)(Parabola)) {
  return [form, shows](ProblemRandom& r, const Steer& s, int) {
    const QuadraticProblem p = draw_quadratic_problem(r, form, s);
    const double a = p.a, second = p.second, third = p.third;
    // The bracket holds x + m, so the vertex lies at -m. A zero shift gives -0.0, which compares
    // equal to 0, so the sign predicates still treat it as zero.
    if (form == QuadraticForm::vertex) return shows({a, second, third, -second, third});
    // Needs a to be other than 0. For a = 1.5, b = -3, c = 2 the vertex is x = 3 / 3 = 1 and y = 2
    // - 9 / 6 = 0.5.
    return shows({a, second, third, -second / (2 * a), third - second * second / (4 * a)});
  };
}

// B and C of three: of the larger base, the smaller value.
template <double (*value)(double base, double arg)>
bool larger_base_smaller(const ComparisonProblem& p) {
  // The first term is left out of this comparison. With powers 2^-1 = 0.5 and 3^-2 = 0.11 the
  // larger base has the smaller value, so a pupil who goes by the base alone is caught.
  const Term &b = p.terms[1], &c = p.terms[2];
  const double vb = value(b.base, b.arg), vc = value(c.base, c.arg);
  return b.base > c.base ? vb < vc : vc < vb;
}
double power(double base, double arg) { return std::pow(base, arg); }
// Change of base, which needs a base other than 1: the logarithm of 4 to base 0.5 is 1.386 /
// -0.693 = -2.
double logarithm(double base, double arg) { return std::log(arg) / std::log(base); }

using ComparisonDraw = ComparisonProblem (*)(ProblemRandom&, int, const Steer&);
// The problem number is handed on here, unlike in most of the adapters above, because these draws
// take it as a parameter.
Tells comparison(ComparisonDraw draw, bool (*shows)(const ComparisonProblem&)) {
  return [draw, shows](ProblemRandom& r, const Steer& s, int number) { return shows(draw(r, number, s)); };
}
// Only the first term is looked at. A base of exactly 1 would satisfy neither this predicate nor
// the next.
bool base_below_one(const ComparisonProblem& p) { return p.terms[0].base < 1; }
bool base_above_one(const ComparisonProblem& p) { return p.terms[0].base > 1; }

// Each predicate has to hold for every steered draw and fail for at least one unsteered draw, so a
// condition that is true of all problems would not pass as a row.
const SteerCase cases[] = {
    {"exercise 1", "k_b_swapped", slope_intercept([](Line l) { return swap_seen(l.k, l.b); })},
    {"exercise 1", "k_sign", slope_intercept([](Line l) { return l.k < 0; })},
    {"exercise 1", "b_sign", slope_intercept([](Line l) { return l.b < 0; })},
    {"exercise 2", "k_read_sign", read_off([](Line l) { return l.k != 0; })},
    {"exercise 2", "k_upside_down", read_off([](Line l) { return l.k != 0 && 1 / l.k != l.k; })},
    {"exercise 2", "k_wrong_run", read_off([](Line l) { return l.k != 0; })},
    {"exercise 2", "b_sign", read_off([](Line l) { return l.b != 0; })},
    {"exercise 2", "b_as_x_intercept", read_off([](Line l) { return l.k != 0 && -l.b / l.k != l.b; })},
    {"exercise 3", "parallel_for_same", two_lines([](Meeting m) { return !m.meet; })},
    {"exercise 3", "same_for_parallel", two_lines([](Meeting m) { return !m.meet; })},
    {"exercise 3", "point_swapped", two_lines([](Meeting m) {
       // Lines that do not meet have no point to swap and count as showing the mistake. Otherwise
       // the coordinates must differ by at least 0.5, and the exchanged point must itself be seen.
       return !m.meet || (std::fabs(m.x - m.y) >= 0.5 && point_seen(float(m.y), float(m.x)));
     })},
    {"exercise 3", "rounded_early",
     two_lines([](Meeting m) { return !m.meet || !two_decimals(m.x) || !two_decimals(m.y); })},
    {"exercise 4", "k_b_swapped", point_slope([](PointSlope, AskedLine l) { return swap_seen(l.k, l.b); })},
    {"exercise 4", "k_sign", point_slope([](PointSlope, AskedLine l) { return l.k < 0; })},
    {"exercise 4", "b_sign", point_slope([](PointSlope, AskedLine l) { return l.b < 0; })},
    {"exercise 4", "x0_sign", point_slope([](PointSlope p, AskedLine) { return p.px < 0; })},
    {"exercise 4", "y0_sign", point_slope([](PointSlope p, AskedLine) { return p.py < 0; })},
    {"exercise 5", "k_b_swapped", two_points([](TwoPoints, AskedLine l) { return swap_seen(l.k, l.b); })},
    {"exercise 5", "k_sign", two_points([](TwoPoints, AskedLine l) { return l.k < 0; })},
    {"exercise 5", "b_sign", two_points([](TwoPoints, AskedLine l) { return l.b < 0; })},
    {"exercise 5", "slope_upside_down", two_points([](TwoPoints p, AskedLine) {
       // A level line has no slope to turn upside down, and with equal differences the slope is 1
       // or -1, which is its own reciprocal. Points 2 apart in both x and y therefore hide the
       // mistake.
       return p.y1 != p.y2 && std::fabs(p.y2 - p.y1) != std::fabs(p.x2 - p.x1);
     })},
    {"exercise 5", "slope_one_difference_reversed", two_points([](TwoPoints p, AskedLine) { return p.y1 != p.y2; })},
    {"exercise 5", "rounded_early",
     two_points([](TwoPoints, AskedLine l) { return !two_decimals(l.k) || !two_decimals(l.b); })},
    {"exercise 6", "k_sign_read", quadrants([](Line l) { return l.k < 0; })},
    {"exercise 6", "b_sign_read", quadrants([](Line l) { return l.b < 0; })},
    {"exercise 6", "k_b_signs_read", quadrants([](Line l) { return l.k < 0 && l.b < 0; })},
    {"quadratic basic", "vertex_x_sign", quadratic(QuadraticForm::vertex, [](Parabola p) { return p.x != -p.x; })},
    {"quadratic basic", "vertex_y_sign", quadratic(QuadraticForm::vertex, [](Parabola p) { return p.y != -p.y; })},
    {"quadratic basic", "vertex_both_signs",
     quadratic(QuadraticForm::vertex, [](Parabola p) { return p.x != 0 && p.y != 0; })},
    {"quadratic basic", "vertex_swapped", quadratic(QuadraticForm::vertex, [](Parabola p) { return p.x != p.y; })},
    {"quadratic advanced", "vertex_x_sign_lost",
     quadratic(QuadraticForm::general, [](Parabola p) { return p.second != 0; })},
    {"quadratic advanced", "vertex_y_of_wrong_x",
     quadratic(QuadraticForm::general, [](Parabola p) { return p.second != 0; })},
    {"quadratic advanced", "vertex_x_half_lost",
     quadratic(QuadraticForm::general, [](Parabola p) { return -p.second / p.a != p.x; })},
    {"quadratic advanced", "vertex_y_sign",
     quadratic(QuadraticForm::general, [](Parabola p) { return std::fabs(p.y) > 1e-9; })},
    {"quadratic advanced", "vertex_swapped",
     quadratic(QuadraticForm::general, [](Parabola p) { return std::fabs(p.x - p.y) > 1e-9; })},
    {"quadratic advanced", "rounded_early",
     quadratic(QuadraticForm::general, [](Parabola p) { return !two_decimals(p.x) || !two_decimals(p.y); })},
    {"inverse", "shift_sign",
     [](ProblemRandom& r, const Steer& s, int) { return draw_inverse_problem(r, s).shift < 0; }},
    {"powers of two", "decreasing_ignored", comparison(draw_power_pair, base_below_one)},
    {"powers of two", "increasing_ignored", comparison(draw_power_pair, base_above_one)},
    {"powers of three", "decreasing_ignored", comparison(draw_power_triple, base_below_one)},
    {"powers of three", "increasing_ignored", comparison(draw_power_triple, base_above_one)},
    {"powers of three", "base_rule", comparison(draw_power_triple, larger_base_smaller<power>)},
    {"logarithms of two", "decreasing_ignored", comparison(draw_logarithm_pair, base_below_one)},
    {"logarithms of two", "increasing_ignored", comparison(draw_logarithm_pair, base_above_one)},
    {"logarithms of three", "decreasing_ignored", comparison(draw_logarithm_triple, base_below_one)},
    {"logarithms of three", "increasing_ignored", comparison(draw_logarithm_triple, base_above_one)},
    {"logarithms of three", "base_rule", comparison(draw_logarithm_triple, larger_base_smaller<logarithm>)},
};

// Also the highest problem number the first two tests reach, since they count from 1 and pass the
// counter on.
constexpr int draws = 300;

// A fresh generator with a fixed seed for each row keeps its result independent of the other rows
// and of their order.
TEST(SteerTest, EveryDrawWithTheMistakeInTheSteerLetsItShow) {
  for (const SteerCase& c : cases) {
    SCOPED_TRACE(std::string(c.exercise) + ", " + c.tag);
    const std::vector<std::string> mistakes = {c.tag};
    ProblemRandom random(20270102);
    int hidden = 0;
    for (int i = 1; i <= draws; ++i) hidden += !c.tells(random, {mistakes}, i);
    EXPECT_EQ(hidden, 0);
  }
}

// The counterpart of the test above, from the same seed but with an empty steer. One hidden draw
// among the 300 is enough.
TEST(SteerTest, UnsteeredDrawsSometimesHideTheMistake) {
  for (const SteerCase& c : cases) {
    SCOPED_TRACE(std::string(c.exercise) + ", " + c.tag);
    ProblemRandom random(20270102);
    int hidden = 0;
    for (int i = 1; i <= draws; ++i) hidden += !c.tells(random, {}, i);
    EXPECT_GT(hidden, 0);
  }
}

// Mistakes of other exercises leave the draw as it is without a steer.
TEST(SteerTest, MistakesTheExerciseDoesNotKnowLeaveTheDrawAsItIs) {
  const std::vector<std::string> others = {"took_origin", "order_reversed", "no_such_mistake"};
  // Both generators start from one seed and must stay in step. Neither is ever drawn from without
  // the other, so a steered draw that used up an extra number would also disturb the comparisons
  // after it.
  ProblemRandom plain(7), steered(7);
  for (int i = 1; i <= 50; ++i) {
    EXPECT_EQ(draw_slope_intercept(plain), draw_slope_intercept(steered, {others}));
    EXPECT_EQ(draw_two_lines(plain, i), draw_two_lines(steered, i, {others}));
    EXPECT_EQ(draw_quadratic_problem(plain, QuadraticForm::general),
              draw_quadratic_problem(steered, QuadraticForm::general, {others}));
    EXPECT_EQ(draw_logarithm_triple(plain, i), draw_logarithm_triple(steered, i, {others}));
  }
}

TEST(SteerTest, SeveralMistakesShowTogether) {
  const std::vector<std::string> mistakes = {"b_sign", "k_b_swapped", "k_sign"};
  ProblemRandom random(3);
  for (int i = 0; i < draws; ++i) {
    const Line l = draw_slope_intercept(random, {mistakes});
    // All three conditions must hold in the same draw: k = -1 with b = -2 meets both signs and the
    // 0.5 difference, while k = b = -1 fails although both signs are right.
    EXPECT_TRUE(l.k < 0 && l.b < 0 && swap_seen(l.k, l.b)) << l.k << " " << l.b;
  }
}

// A base below 1 and one above cannot both come: the latest mistake wins.
TEST(SteerTest, OfMistakesThatExcludeEachOtherTheLatestWins) {
  // The list runs from the latest mistake to the older ones: the first entry is the one that wants
  // a base above 1, and that is what the draws must follow.
  const std::vector<std::string> mistakes = {"increasing_ignored", "decreasing_ignored"};
  ProblemRandom random(5);
  for (int i = 1; i <= 100; ++i) EXPECT_GT(draw_power_pair(random, i, {mistakes}).terms[0].base, 1);
}

}  // namespace
