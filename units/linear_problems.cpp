// The problems of the linear exercises: each draw gives numbers whose line,
// points and answer the linear frame shows.
#include <cmath>

#include "line_geometry.h"
#include "problems.h"

namespace {

// Every fifth problem of exercise 3 shows one line twice; every third (not
// fifth) two lines through the same point of the x axis.
constexpr int same_line_every = 5, same_root_every = 3;

// A line drawn as k = below(k_count) + k_offset, then b likewise; where the
// problem names b or the pupil reads it off, the point (0, b) must be seen.
struct LineDraw {
  int k_count;
  double k_offset;
  int b_count;
  double b_offset;
  bool intercept_seen = false;
};
Line draw_line(ProblemRandom& random, LineDraw d) {
  for (;;) {
    const float k = random.value(d.k_count, d.k_offset);
    const Line line{k, random.value(d.b_count, d.b_offset)};
    if (line_seen(line.k, line.b) && (!d.intercept_seen || point_seen(0, line.b))) return line;
  }
}

}  // namespace

Line draw_slope_intercept(ProblemRandom& random) { return draw_line(random, {4, -2.5, 10, -5.5, true}); }

Line draw_line_to_read_off(ProblemRandom& random) { return draw_line(random, {6, -3, 10, -5, true}); }

namespace {

TwoLines draw_any_two_lines(ProblemRandom& random, int problem_number) {
  TwoLines p{};
  // Slopes from -3 to 3: falling lines too.
  p.first.k = random.value(7, -3);
  p.first.b = random.value(10, -5.5);
  if (problem_number % same_line_every == 0) {
    p.second = p.first;
  } else if (problem_number % same_root_every == 0) {
    p.second.k = random.value(7, -3);
    p.second.b = std::fabs(p.first.k) < zero_limit ? random.value(10, -5.5) : p.second.k * p.first.b / p.first.k;
  } else {
    p.second.k = random.value(7, -3);
    p.second.b = random.value(10, -5.5);
  }
  return p;
}

}  // namespace

TwoLines draw_two_lines(ProblemRandom& random, int problem_number) {
  for (;;) {
    const TwoLines p = draw_any_two_lines(random, problem_number);
    const Line& a = p.first;
    const Line& b = p.second;
    if (!line_seen(a.k, a.b) || !line_seen(b.k, b.b)) continue;
    if (std::fabs(a.k - b.k) < zero_limit) return p;
    const Crossing crossing = line_intersection(a, b);
    if (point_seen(crossing.x, crossing.y)) return p;
  }
}

// A braced list is evaluated from left to right: the draws come in the order
// of the members.
PointSlope draw_point_slope(ProblemRandom& random) {
  for (;;) {
    const PointSlope p{random.value(4, -1.5), random.value(10, -5.5), random.value(4, -2.5)};
    if (point_seen(p.px, p.py)) return p;
  }
}

TwoPoints draw_two_points(ProblemRandom& random) {
  for (;;) {
    TwoPoints p{random.value(4, -1.5), random.value(10, -3.5), random.value(4, -1.5), random.value(10, -2.5)};
    if (std::fabs(p.x1 - p.x2) < zero_limit) p.x2 = p.x1 + 2.5f;
    if (point_seen(p.x1, p.y1) && point_seen(p.x2, p.y2)) return p;  // and so is the line through them
  }
}

Line draw_quadrant_line(ProblemRandom& random) { return draw_line(random, {4, -2.5, 10, -3.5}); }

Line draw_line_to_mirror(ProblemRandom& random) { return draw_line(random, {4, -4.5, 10, -2.5}); }

int draw_mixed_exercise(ProblemRandom& random, std::size_t pool_size) {
  return random.below(static_cast<int>(pool_size));
}
