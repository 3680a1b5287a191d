// Prints the problems a run of the program draws from a clock, for the tests
// that drive the real program (under Xvfb, in the browser) and type its
// answers:
//
//   curvepark_problem EXERCISE[,EXERCISE...] SECONDS
//
// The program seeds its generator once, at start, with SECONDS; the
// exercises named draw their problems from it one after another, in that
// order. A name repeated at once is the next problem of the same visit,
// unlike the one before. For each, one line: "k b" (slope-intercept),
// "k1 b1 k2 b2" (two-lines), "a p q" (quadratic: the basic exercise;
// quadratic-general: the advanced one) or "base shift" (inverse).
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "activity.h"
#include "problems.h"

namespace {

struct Visit {
  std::string exercise;
  std::optional<Line> line;
  std::optional<TwoLines> lines;
  int problem_number = 0;
  std::optional<QuadraticProblem> parabola;
  std::optional<InverseProblem> inverse;
};

bool print_next(const std::string& exercise, ProblemRandom& random, Visit& visit) {
  if (exercise != visit.exercise) visit = {exercise, {}, {}, 0, {}, {}};
  ++visit.problem_number;
  if (exercise == "slope-intercept") {
    const Line l = draw_unlike(visit.line, [&] { return draw_slope_intercept(random); });
    std::printf("%g %g\n", l.k, l.b);
  } else if (exercise == "two-lines") {
    const TwoLines t = draw_unlike(visit.lines, [&] { return draw_two_lines(random, visit.problem_number); });
    std::printf("%g %g %g %g\n", t.first.k, t.first.b, t.second.k, t.second.b);
  } else if (exercise == "quadratic" || exercise == "quadratic-general") {
    const QuadraticForm form = exercise == "quadratic" ? QuadraticForm::vertex : QuadraticForm::general;
    const QuadraticProblem p = draw_unlike(visit.parabola, [&] { return draw_quadratic_problem(random, form); });
    std::printf("%g %g %g\n", p.a, p.second, p.third);
  } else if (exercise == "inverse") {
    const InverseProblem p = draw_unlike(visit.inverse, [&] { return draw_inverse_problem(random); });
    std::printf("%d %d\n", p.base, p.shift);
  } else {
    std::fprintf(stderr, "no exercise %s\n", exercise.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: curvepark_problem EXERCISE[,EXERCISE...] SECONDS\n");
    return 2;
  }
  ProblemRandom random(std::strtoull(argv[2], nullptr, 10));
  std::istringstream exercises(argv[1]);
  Visit visit;
  for (std::string exercise; std::getline(exercises, exercise, ',');)
    if (!print_next(exercise, random, visit)) return 2;
  return 0;
}
