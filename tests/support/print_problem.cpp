// Prints the problem an exercise draws at a clock, for the tests that drive
// the real program (under Xvfb, in the browser) and type its answers:
//
//   curvepark_problem slope-intercept|quadratic|inverse SECONDS
//
// writes "k b", "a p q" or "base shift" on one line.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "problems.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: curvepark_problem slope-intercept|quadratic|inverse SECONDS\n");
    return 2;
  }
  const std::string_view exercise = argv[1];
  ProblemRandom random(std::strtoull(argv[2], nullptr, 10));
  if (exercise == "slope-intercept") {
    const Line l = draw_slope_intercept(random);
    std::printf("%g %g\n", l.k, l.b);
  } else if (exercise == "quadratic") {
    const QuadraticProblem p = draw_quadratic_problem(random);
    std::printf("%g %g %g\n", p.a, p.p, p.q);
  } else if (exercise == "inverse") {
    const InverseProblem p = draw_inverse_problem(random);
    std::printf("%d %d\n", p.base, p.shift);
  } else {
    std::fprintf(stderr, "no exercise %s\n", argv[1]);
    return 2;
  }
  return 0;
}
