// The problems of the linear exercises: each draw gives numbers whose line,
// points and answer the linear frame shows, and the telling cases of their
// mistakes (steer.h).
#include <cmath>

#include "answering.h"
#include "line_geometry.h"
#include "problems.h"

namespace {

// ---- telling cases ----

// The line with k and b swapped is seen and visibly another: the two cross
// at x = 1 and part by |k - b| a unit from there.
constexpr double swap_apart = 0.5;
bool swap_shows(Exact k, Exact b) {
  return std::fabs((k - b).value()) >= swap_apart &&
         line_seen(static_cast<float>(b.value()), static_cast<float>(k.value()));
}

// The mistakes every line answered as kx+b can make with its own k and b.
template <typename Problem, ExactLine (*line_of)(const Problem&)>
constexpr TellingCase<Problem> line_cases[] = {
    {"k_b_swapped", [](const Problem& p) { return swap_shows(line_of(p).k, line_of(p).b); }},
    {"k_sign", [](const Problem& p) { return line_of(p).k.is_negative(); }},
    {"b_sign", [](const Problem& p) { return line_of(p).b.is_negative(); }},
};

ExactLine given_line(const Line& l) { return exact_line(l); }
ExactLine point_slope_line(const PointSlope& p) {
  const Exact k = Exact::of(p.k);
  return {k, Exact::of(p.py) - k * Exact::of(p.px)};
}
ExactLine two_points_line(const TwoPoints& p) {
  const Exact x1 = Exact::of(p.x1), y1 = Exact::of(p.y1);
  const Exact k = (Exact::of(p.y2) - y1) / (Exact::of(p.x2) - x1);
  return {k, y1 - k * x1};
}
Exact rise(const TwoPoints& p) { return Exact::of(p.y2) - Exact::of(p.y1); }
Exact run(const TwoPoints& p) { return Exact::of(p.x2) - Exact::of(p.x1); }
Exact magnitude(Exact v) { return v.is_negative() ? -v : v; }

// A table's rows, then the exercise's own.
template <typename Problem, std::size_t common, std::size_t own>
constexpr std::array<TellingCase<Problem>, common + own> cases_of(const TellingCase<Problem> (&first)[common],
                                                                  const TellingCase<Problem> (&then)[own]) {
  std::array<TellingCase<Problem>, common + own> all{};
  for (std::size_t i = 0; i < common; ++i) all[i] = first[i];
  for (std::size_t i = 0; i < own; ++i) all[common + i] = then[i];
  return all;
}

constexpr TellingCase<PointSlope> point_slope_own[] = {
    {"x0_sign", [](const PointSlope& p) { return p.px < 0; }},
    {"y0_sign", [](const PointSlope& p) { return p.py < 0; }},
};
constexpr auto point_slope_cases = cases_of(line_cases<PointSlope, point_slope_line>, point_slope_own);

constexpr TellingCase<TwoPoints> two_points_own[] = {
    {"slope_upside_down",
     [](const TwoPoints& p) { return !rise(p).is_zero() && magnitude(rise(p)) != magnitude(run(p)); }},
    {"slope_one_difference_reversed", [](const TwoPoints& p) { return !rise(p).is_zero(); }},
    {rounded_early_tag,
     [](const TwoPoints& p) { return !two_points_line(p).k.terminates() || !two_points_line(p).b.terminates(); }},
};
constexpr auto two_points_cases = cases_of(line_cases<TwoPoints, two_points_line>, two_points_own);

// Read off the picture: a sign needs a number that is not 0, 1/k another
// number than k, the x intercept -b/k another than b.
constexpr TellingCase<Line> read_off_cases[] = {
    {"k_read_sign", [](const Line& l) { return l.k != 0; }},
    {"k_upside_down", [](const Line& l) { return std::fabs(l.k) >= 2; }},
    {"k_wrong_run", [](const Line& l) { return l.k != 0; }},
    {"b_sign", [](const Line& l) { return l.b != 0; }},
    {"b_as_x_intercept", [](const Line& l) { return l.b != 0 && l.k != 0 && l.k != -1; }},
};

constexpr TellingCase<Line> quadrant_cases[] = {
    {"k_sign_read", [](const Line& l) { return l.k < 0; }},
    {"b_sign_read", [](const Line& l) { return l.b < 0; }},
    {"k_b_signs_read", [](const Line& l) { return l.k < 0 && l.b < 0; }},
};

bool same_slope(const TwoLines& p) { return std::fabs(p.first.k - p.second.k) < zero_limit; }
// Lines that do not meet have no point to get wrong.
constexpr TellingCase<TwoLines> two_lines_cases[] = {
    {"parallel_for_same", same_slope},
    {"same_for_parallel", same_slope},
    {"point_swapped",
     [](const TwoLines& p) {
       if (same_slope(p)) return true;
       const ExactPoint at = exact_intersection(p.first, p.second);
       return std::fabs((at.x - at.y).value()) >= swap_apart &&
              point_seen(static_cast<float>(at.y.value()), static_cast<float>(at.x.value()));
     }},
    {rounded_early_tag,
     [](const TwoLines& p) {
       if (same_slope(p)) return true;
       const ExactPoint at = exact_intersection(p.first, p.second);
       return !at.x.terminates() || !at.y.terminates();
     }},
};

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

Line draw_slope_intercept(ProblemRandom& random, const Steer& steer) {
  return draw_steered<Line>(steer, line_cases<Line, given_line>, [&] {
    return draw_line(random, {4, -2.5, 10, -5.5, true});
  });
}

Line draw_line_to_read_off(ProblemRandom& random, const Steer& steer) {
  return draw_steered<Line>(steer, read_off_cases, [&] { return draw_line(random, {6, -3, 10, -5, true}); });
}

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

namespace {

TwoLines draw_lines_in_frame(ProblemRandom& random, int problem_number) {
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

}  // namespace

TwoLines draw_two_lines(ProblemRandom& random, int problem_number, const Steer& steer) {
  return draw_steered<TwoLines>(steer, two_lines_cases, [&] { return draw_lines_in_frame(random, problem_number); });
}

// A braced list is evaluated from left to right: the draws come in the order
// of the members.
PointSlope draw_point_slope(ProblemRandom& random, const Steer& steer) {
  return draw_steered<PointSlope>(steer, point_slope_cases, [&] {
    for (;;) {
      const PointSlope p{random.value(4, -1.5), random.value(10, -5.5), random.value(4, -2.5)};
      if (point_seen(p.px, p.py)) return p;
    }
  });
}

TwoPoints draw_two_points(ProblemRandom& random, const Steer& steer) {
  return draw_steered<TwoPoints>(steer, two_points_cases, [&] {
    for (;;) {
      TwoPoints p{random.value(4, -1.5), random.value(10, -3.5), random.value(4, -1.5), random.value(10, -2.5)};
      if (std::fabs(p.x1 - p.x2) < zero_limit) p.x2 = p.x1 + 2.5f;
      if (point_seen(p.x1, p.y1) && point_seen(p.x2, p.y2)) return p;  // and so is the line through them
    }
  });
}

Line draw_quadrant_line(ProblemRandom& random, const Steer& steer) {
  return draw_steered<Line>(steer, quadrant_cases, [&] { return draw_line(random, {4, -2.5, 10, -3.5}); });
}

Line draw_line_to_mirror(ProblemRandom& random) { return draw_line(random, {4, -4.5, 10, -2.5}); }

int draw_mixed_exercise(ProblemRandom& random, std::size_t pool_size) {
  return random.below(static_cast<int>(pool_size));
}
