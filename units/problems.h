// The problems of the exercises as values. Each is drawn by a pure function
// of the generator (and the problem number where a rule depends on it); the
// exercise draws one from the program's running generator and shows what the
// function returned. A problem whose answer could not be seen in its frame
// (a line that misses it, a point or vertex outside it) is drawn again, and
// so is one that names a point the frame does not show inside it: the
// linear exercises' given and asked-for points lie inside the frame, off its
// edges (y from -5 to 5 there, so b = -5 and y = 5.5 are drawn again). The
// tests ask the same functions for the problem on screen.
//
// A draw given a steer (steer.h) keeps to the telling cases of the
// mistakes in it, as each draw lists them; without one it draws as it
// always did.
#pragma once

#include <array>

#include "exact_value.h"
#include "problem_random.h"
#include "steer.h"

// ---- the linear-function unit ----------------------------------------------------------

// The line y = kx + b.
struct Line {
  float k, b;
  bool operator==(const Line&) const = default;
};

// Where two lines that are not parallel meet, in single precision as
// exercise three works it out and shows it.
struct Crossing {
  float x, y;
};
Crossing line_intersection(const Line& first, const Line& second);

// Exercise 1: k from -2.5 to 0.5, b from -5.5 to 3.5 (halves), (0, b)
// inside the frame. Steered: k and b swapped to a line that is seen and
// visibly another (k and b at least half a unit apart); the sign of k or b
// to a negative one.
Line draw_slope_intercept(ProblemRandom& random, const Steer& steer = {});
// Exercise 2, the line to read off: k from -3 to 2, b from -5 to 4 (whole),
// (0, b) inside the frame, so never on its bottom edge. Steered: the slope's
// sign read wrong or a wrong run counted to k != 0; the slope upside down
// to |k| >= 2 (1/k is k for 1 and -1); the intercept's sign to b != 0; b
// taken for the x intercept to b != 0 and k neither 0 nor -1.
Line draw_line_to_read_off(ProblemRandom& random, const Steer& steer = {});

// Exercise 3: k from 0 to 3, b from -5.5 to 3.5. Every fifth problem shows
// one line twice; every third (not fifth) two lines through the same point
// of the x axis (or, when the first is horizontal, any second b). Both lines
// cross the frame and two that intersect do so inside it, off its edges.
// Steered: parallel and coinciding told apart wrongly to equal slopes; the
// point's coordinates swapped to lines that meet where x and y are half a
// unit apart at least, (y, x) inside the frame; a value rounded too early
// to lines that meet where x or y has no finite decimal. The schedule of
// every fifth and third problem stays: lines that do not meet cannot show
// a point's mistake.
struct TwoLines {
  Line first, second;
  bool operator==(const TwoLines&) const = default;
};
TwoLines draw_two_lines(ProblemRandom& random, int problem_number, const Steer& steer = {});

// Exercise 4: the point (px, py) of the line, inside the frame, and its
// slope k. Steered: the line's k and b swapped as in exercise 1; the sign
// of k, of the line's b, of x0 or of y0 to a negative one.
struct PointSlope {
  float px, py, k;
  bool operator==(const PointSlope&) const = default;
};
PointSlope draw_point_slope(ProblemRandom& random, const Steer& steer = {});

// Exercise 5: two points of the line, both inside the frame; a second
// point straight above the first moves 2.5 to the right. Steered: k and b
// swapped as in exercise 1; the sign of k or b to a negative one; the
// slope upside down to y2 != y1 and |y2 - y1| != |x2 - x1|; one difference
// reversed to y2 != y1; a value rounded too early to a k or b without a
// finite decimal.
struct TwoPoints {
  float x1, y1, x2, y2;
  bool operator==(const TwoPoints&) const = default;
};
TwoPoints draw_two_points(ProblemRandom& random, const Steer& steer = {});

// Exercise 6, the line whose quadrants are asked: k from -2.5 to 0.5, b from
// -3.5 to 5.5. Steered: the sign of k, of b or of both read wrong to a
// negative one.
Line draw_quadrant_line(ProblemRandom& random, const Steer& steer = {});
// Exercise 7, the line to mirror: k from -4.5 to -1.5, b from -2.5 to 6.5.
Line draw_line_to_mirror(ProblemRandom& random);

// The mixed practice: which of the pool_size exercises of its pool serves
// the next problem, from 0.
int draw_mixed_exercise(ProblemRandom& random, std::size_t pool_size);

// ---- the quadratic-function unit -------------------------------------------------------

// The three numbers a quadratic problem is drawn as: a is one of -1.5,
// -0.5, 0.5, 1.5 (never 0), then an integer from -5 to 4 and one from 0 to
// 4, the two that follow a in the equation shown. What they are depends on
// the form: see VertexForm and GeneralForm. The vertex lies inside the
// frame.
struct QuadraticProblem {
  float a, second, third;
  bool operator==(const QuadraticProblem&) const = default;
};
// The basic exercise shows y = a(x+m)^2 + k.
struct VertexForm {
  float a, m, k;
};
// The advanced one shows y = ax^2 + bx + c.
struct GeneralForm {
  float a, b, c;
};
constexpr VertexForm vertex_form(const QuadraticProblem& p) { return {p.a, p.second, p.third}; }
constexpr GeneralForm general_form(const QuadraticProblem& p) { return {p.a, p.second, p.third}; }
enum class QuadraticForm { vertex, general };
// Steered, in vertex form: the sign of the vertex's x to m != 0, of its y
// to k != 0, of both to both; the coordinates swapped to a vertex (h, k)
// with h != k. In general form: the minus sign or the 2 of -b/(2a) lost to
// b != 0; the sign of y to a vertex off the x axis; the coordinates swapped
// to x != y; a value rounded too early to a vertex without a finite
// decimal.
QuadraticProblem draw_quadratic_problem(ProblemRandom& random, QuadraticForm form, const Steer& steer = {});
// The vertex of the problem's parabola in the form, worked out exactly from
// the numbers shown.
struct Vertex {
  Exact x, y;
};
Vertex quadratic_vertex(const QuadraticProblem& problem, QuadraticForm form);

// ---- the inverse-function unit ---------------------------------------------------------

// y = log_base x + shift: the base 2 to 4, the shift -5 to 4 but never 0: a
// drawn 0 becomes 2, so 2 comes twice as often as the other shifts.
// Steered: the shift's sign to a negative shift (the function written
// log_b x - 3, its inverse b^(x+3)).
struct InverseProblem {
  int base, shift;
  bool operator==(const InverseProblem&) const = default;
};
InverseProblem draw_inverse_problem(ProblemRandom& random, const Steer& steer = {});

// ---- the comparison exercises ----------------------------------------------------------

// One power or logarithm of a problem: the curve's value at arg for p1 = base.
struct Term {
  float base, arg;
  bool operator==(const Term&) const = default;
};
// A, B and C, and the bases of the curves drawn afterwards (the second only
// when two curves are drawn).
struct ComparisonProblem {
  std::array<Term, 3> terms;
  std::array<float, 2> curve_bases;
  bool operator==(const ComparisonProblem&) const = default;
};

// Steered, all four: the decreasing function taken for increasing to a
// base (of A and B) below 1, the increasing for decreasing to one above 1.
// Three values: B and C (one exponent or argument, two bases) put the
// wrong way round to a problem where the larger base gives the smaller of
// B and C, so that "the larger base, the larger value" is no way through.

// A = base^e1 and B = base^e2; equal exponents on every fifth problem.
ComparisonProblem draw_power_pair(ProblemRandom& random, int problem_number, const Steer& steer = {});
// A = b1^e1, B = b1^e2, C = b2^e2; drawn again until the hand method puts
// them in order (comparison.h, ordered_by_hand: A and C on one side of B
// and of 1 need the decimals, about 3 draws in 10).
ComparisonProblem draw_power_triple(ProblemRandom& random, int problem_number, const Steer& steer = {});
// A = log_base x1 and B = log_base x2, x from 0.15 to 5.05 in tenths; equal
// arguments on every fifth problem.
ComparisonProblem draw_logarithm_pair(ProblemRandom& random, int problem_number, const Steer& steer = {});
// A = log_b1 x1, B = log_b1 x2, C = log_b2 x2; drawn again as the powers
// of three are.
ComparisonProblem draw_logarithm_triple(ProblemRandom& random, int problem_number, const Steer& steer = {});
