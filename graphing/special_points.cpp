// The special points of curves in a view: zeros, highest and lowest points
// and the crossings of two curves, found on a fine grid across the view and
// refined to the precision of double arithmetic.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "graphing.h"
#include "stable_order.h"

namespace {

// Halvings of a bracket: enough to reach neighbouring doubles.
constexpr int refinements = 80;
// The slope's sign is read over this part of the view's width either side.
constexpr double slope_reach = 1e-7;
// A highest or lowest value this close to 0, in parts of the view's
// height, touches the axis (or the other curve): a double root.
constexpr double touching = 1e-9;

// g on the grid: a curve, or the difference of two.
struct Sampled {
  std::function<double(double)> g;
  std::vector<double> x, v;
};

int sign(double v) { return (v > 0) - (v < 0); }

// The root of g between a and b, where g(a) and g(b) have opposite signs;
// nothing when g grows towards it instead of shrinking (a pole).
std::optional<double> root_between(const Sampled& s, double a, double b) {
  double ga = s.g(a), gb = s.g(b);
  const double least = std::min(std::fabs(ga), std::fabs(gb));
  for (int i = 0; i < refinements; ++i) {
    const double m = a + (b - a) / 2;
    if (m == a || m == b) break;
    const double gm = s.g(m);
    if (!std::isfinite(gm)) return std::nullopt;
    if (gm == 0) return m;
    if (sign(gm) == sign(ga)) {
      a = m, ga = gm;
    } else {
      b = m, gb = gm;
    }
  }
  const double at = std::fabs(ga) <= std::fabs(gb) ? a : b;
  if (std::fabs(s.g(at)) > least) return std::nullopt;
  return at;
}

// The x between a and b where the slope of g changes sign, read from
// g(x + h) - g(x - h); `rising` says which way it changes (up, then down for
// a highest point). Nothing where the slope does not turn so between them
// (a pole between two samples).
std::optional<double> turn_between(const Sampled& s, double a, double b, double h, bool rising) {
  const auto up = [&](double x) { return s.g(x + h) - s.g(x - h) > 0; };
  if (up(a) != rising || up(b) == rising) return std::nullopt;
  for (int i = 0; i < refinements; ++i) {
    const double m = a + (b - a) / 2;
    if (m == a || m == b) break;
    (up(m) == rising ? a : b) = m;
  }
  return a + (b - a) / 2;
}

struct Found {
  std::vector<double> roots;
  std::vector<std::pair<double, bool>> turns;  // x, and whether a highest point
};

// The domain's edge between a sample without a value and one with: a root
// when the value there is 0 (sqrt(x) at 0).
void edge_root(const Sampled& s, double outside, double inside, double tolerance, Found& found) {
  for (int i = 0; i < refinements; ++i) {
    const double m = outside + (inside - outside) / 2;
    if (m == outside || m == inside) break;
    (std::isfinite(s.g(m)) ? inside : outside) = m;
  }
  if (std::fabs(s.g(inside)) <= tolerance) found.roots.push_back(inside);
}

Found roots_and_turns(const Sampled& s, double span_x, double span_y) {
  Found found;
  const double tolerance = touching * span_y, h = slope_reach * span_x;
  const std::size_t n = s.x.size();
  // Runs of the grid with values; the turns read only inside them.
  std::size_t last_change = 0;  // the sample after the last change of value, once there was one
  int last_direction = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double v = s.v[i];
    if (!std::isfinite(v)) {
      if (i > 0 && std::isfinite(s.v[i - 1])) edge_root(s, s.x[i], s.x[i - 1], tolerance, found);
      last_direction = 0;
      continue;
    }
    if (i > 0 && !std::isfinite(s.v[i - 1])) edge_root(s, s.x[i - 1], s.x[i], tolerance, found);
    if (v == 0) found.roots.push_back(s.x[i]);
    if (i == 0 || !std::isfinite(s.v[i - 1])) {
      last_change = i;
      continue;
    }
    const double before = s.v[i - 1];
    if (sign(before) * sign(v) < 0)
      if (const auto r = root_between(s, s.x[i - 1], s.x[i])) found.roots.push_back(*r);
    const int direction = sign(v - before);
    if (direction == 0) continue;
    if (last_direction != 0 && direction != last_direction) {
      // The turn lies between the sample before the last change and this one.
      const std::size_t from = last_change > 0 ? last_change - 1 : 0;
      const bool highest = last_direction > 0;
      const std::optional<double> turn = turn_between(s, s.x[from], s.x[i], h, highest);
      const double x = turn.value_or(0), y = turn ? s.g(x) : NAN;
      const double beyond = highest ? std::max(s.v[from], v) : -std::min(s.v[from], v);
      if (std::isfinite(y) && (highest ? y : -y) >= beyond) {
        found.turns.push_back({x, highest});
        // Touching the axis, or through it and back between two samples.
        if (std::fabs(y) <= tolerance) {
          found.roots.push_back(x);
        } else if (sign(y) != sign(s.v[from]) && sign(y) != sign(v) && sign(s.v[from]) == sign(v)) {
          if (const auto r = root_between(s, s.x[from], x)) found.roots.push_back(*r);
          if (const auto r = root_between(s, x, s.x[i])) found.roots.push_back(*r);
        }
      }
    }
    last_direction = direction;
    last_change = i;
  }
  // One root once: a touching root also met as a zero sample.
  stable_sort_by(found.roots, std::less<double>());
  const double apart = slope_reach * span_x;
  found.roots.erase(
      std::unique(found.roots.begin(), found.roots.end(), [apart](double a, double b) { return b - a <= apart; }),
      found.roots.end());
  return found;
}

Sampled sample(std::function<double(double)> g, const std::vector<double>& x) {
  Sampled s{std::move(g), x, {}};
  s.v.reserve(x.size());
  for (double xi : x) s.v.push_back(s.g(xi));
  return s;
}

}  // namespace

std::vector<SpecialPoint> find_special_points(std::span<const CurveFunction> curves, const PlotWindow& window,
                                              int samples) {
  std::vector<double> grid(static_cast<std::size_t>(samples) + 1);
  const double span_x = window.right - window.left, span_y = window.top - window.bottom;
  for (std::size_t i = 0; i < grid.size(); ++i) grid[i] = window.left + span_x * static_cast<double>(i) / samples;
  std::vector<Sampled> sampled;
  for (const CurveFunction& f : curves) sampled.push_back(sample([&f](double x) { return f(x); }, grid));

  std::vector<SpecialPoint> points;
  const auto keep = [&](double x, double y, PointKind kind, std::size_t curve, std::size_t other) {
    if (x > window.left && x < window.right && y >= window.bottom && y <= window.top)
      points.push_back({x, y, kind, curve, other});
  };
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const Found found = roots_and_turns(sampled[c], span_x, span_y);
    for (double x : found.roots) keep(x, 0, PointKind::zero, c, c);
    for (const auto& [turn, highest] : found.turns) {
      const double x = turn;
      const double y = curves[c](x);
      const bool on_axis = std::any_of(found.roots.begin(), found.roots.end(),
                                       [&](double r) { return std::fabs(r - x) <= slope_reach * span_x; });
      if (!on_axis) keep(x, y, highest ? PointKind::highest : PointKind::lowest, c, c);
    }
  }
  for (std::size_t c = 0; c < curves.size(); ++c)
    for (std::size_t d = c + 1; d < curves.size(); ++d) {
      const CurveFunction &f = curves[c], &g = curves[d];
      std::vector<double> v(grid.size());
      for (std::size_t i = 0; i < grid.size(); ++i) v[i] = sampled[c].v[i] - sampled[d].v[i];
      const Sampled difference{[&f, &g](double x) { return f(x) - g(x); }, grid, std::move(v)};
      for (double x : roots_and_turns(difference, span_x, span_y).roots) keep(x, f(x), PointKind::crossing, c, d);
    }
  return points;
}
