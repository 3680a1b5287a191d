// The special points of curves: zeros, turns and crossings of polynomials at
// their exact places, roots of mixed curves against Newton's method, roots
// that only touch, and what a view leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "graphing.h"

namespace {

constexpr PlotWindow home{-10, 10, -10, 10};
constexpr int samples = 704;  // two a pixel across the free graphing page

struct Expected {
  double x, y;
  PointKind kind;
};

std::vector<SpecialPoint> points_of(std::vector<CurveFunction> curves, const PlotWindow& window = home) {
  return find_special_points(curves, window, samples);
}

// The found points are the expected ones, in order, each within `within`.
void expect_points(const std::vector<SpecialPoint>& found, const std::vector<Expected>& expected,
                   double within = 1e-9) {
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(found[i].x, expected[i].x, within);
    EXPECT_NEAR(found[i].y, expected[i].y, within);
    EXPECT_EQ(found[i].kind, expected[i].kind);
  }
}

struct Polynomial {
  const char* name;
  double (*f)(double);
  std::vector<Expected> points;
};

TEST(SpecialPoints, PolynomialsAtTheirExactPlaces) {
  const double r3 = std::sqrt(3.0), r2 = std::sqrt(2.0);
  const Polynomial polynomials[] = {
      {"x^2-2x-3",
       [](double x) { return x * x - 2 * x - 3; },
       {{-1, 0, PointKind::zero}, {3, 0, PointKind::zero}, {1, -4, PointKind::lowest}}},
      {"x^2-2x+1 touches", [](double x) { return x * x - 2 * x + 1; }, {{1, 0, PointKind::zero}}},
      {"x^3-3x",
       [](double x) { return x * x * x - 3 * x; },
       {{-r3, 0, PointKind::zero},
        {0, 0, PointKind::zero},
        {r3, 0, PointKind::zero},
        {-1, 2, PointKind::highest},
        {1, -2, PointKind::lowest}}},
      {"x^4-2x^2, touching at 0",
       [](double x) { return x * x * x * x - 2 * x * x; },
       {{-r2, 0, PointKind::zero},
        {0, 0, PointKind::zero},
        {r2, 0, PointKind::zero},
        {-1, -1, PointKind::lowest},
        {1, -1, PointKind::lowest}}},
      {"(x-2)^2(x+1)",
       [](double x) { return (x - 2) * (x - 2) * (x + 1); },
       {{-1, 0, PointKind::zero}, {2, 0, PointKind::zero}, {0, 4, PointKind::highest}}},
      // Two roots closer than the grid's step, found through the turn between.
      {"(x-1)(x-1.001)",
       [](double x) { return (x - 1) * (x - 1.001); },
       {{1, 0, PointKind::zero}, {1.001, 0, PointKind::zero}, {1.0005, -2.5e-7, PointKind::lowest}}},
      {"x^3 turns nowhere", [](double x) { return x * x * x; }, {{0, 0, PointKind::zero}}},
      {"2x+1", [](double x) { return 2 * x + 1; }, {{-0.5, 0, PointKind::zero}}},
      {"constant", [](double) { return 3.0; }, {}},
  };
  for (const Polynomial& p : polynomials) {
    SCOPED_TRACE(p.name);
    expect_points(points_of({CurveFunction(p.f)}), p.points, 1e-8);
  }
}

// Newton's method from a start near the root, with the derivative written out.
double newton(double (*f)(double), double (*df)(double), double x) {
  for (int i = 0; i < 60; ++i) x -= f(x) / df(x);
  return x;
}

TEST(SpecialPoints, RootsOfMixedCurvesAgreeWithNewton) {
  struct Mixed {
    const char* name;
    double (*f)(double);
    double (*df)(double);
    std::vector<double> starts;
  };
  const Mixed curves[] = {
      {"cos(x)-x", [](double x) { return std::cos(x) - x; }, [](double x) { return -std::sin(x) - 1; }, {0.7}},
      {"ln(x)+x", [](double x) { return std::log(x) + x; }, [](double x) { return 1 / x + 1; }, {0.5}},
      {"e^x-3x", [](double x) { return std::exp(x) - 3 * x; }, [](double x) { return std::exp(x) - 3; }, {0.6, 1.5}},
      {"2^x-x^2",
       [](double x) { return std::exp2(x) - x * x; },
       [](double x) { return std::log(2.0) * std::exp2(x) - 2 * x; },
       {-0.8, 2, 4}},
      {"sqrt(x)-x/3",
       [](double x) { return std::sqrt(x) - x / 3; },
       [](double x) { return 0.5 / std::sqrt(x) - 1.0 / 3; },
       {9}},
  };
  for (const Mixed& c : curves) {
    SCOPED_TRACE(c.name);
    std::vector<double> roots;
    for (const SpecialPoint& p : points_of({CurveFunction(c.f)}))
      if (p.kind == PointKind::zero) roots.push_back(p.x);
    std::vector<double> expected;
    for (double start : c.starts) expected.push_back(newton(c.f, c.df, start));
    // sqrt(x)-x/3 also has its root 0 at its domain's edge.
    if (c.f(0) == 0) expected.insert(expected.begin(), 0);
    ASSERT_EQ(roots.size(), expected.size());
    for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], expected[i], 1e-12 * (1 + expected[i]));
  }
}

TEST(SpecialPoints, PolesAndOscillationsGiveNoFalsePoints) {
  // 1/x changes sign at its pole, tan(x) at each of its: no zeros there.
  const auto reciprocal = points_of({CurveFunction([](double x) { return 1 / x; })});
  EXPECT_TRUE(reciprocal.empty());
  std::vector<double> zeros;
  for (const SpecialPoint& p : points_of({CurveFunction([](double x) { return std::tan(x); })}))
    if (p.kind == PointKind::zero)
      zeros.push_back(p.x);
    else
      ADD_FAILURE() << "a turn of tan(x) at " << p.x;
  ASSERT_EQ(zeros.size(), 7u);  // -3pi .. 3pi
  for (std::size_t i = 0; i < zeros.size(); ++i)
    EXPECT_NEAR(zeros[i], (static_cast<double>(i) - 3) * std::numbers::pi, 1e-12);
  // sin(x): its highest points at pi/2 + 2k pi, y 1.
  int highest = 0;
  for (const SpecialPoint& p : points_of({CurveFunction([](double x) { return std::sin(x); })}))
    if (p.kind == PointKind::highest) {
      ++highest;
      EXPECT_NEAR(std::remainder(p.x - std::numbers::pi / 2, 2 * std::numbers::pi), 0, 1e-9);
      EXPECT_NEAR(p.y, 1, 1e-15);
    }
  EXPECT_EQ(highest, 3);
}

TEST(SpecialPoints, CrossingsIncludingTouchingOnes) {
  const auto parabola = [](double x) { return x * x; };
  struct Pair {
    const char* name;
    std::function<double(double)> f, g;
    std::vector<Expected> crossings;
  };
  const Pair pairs[] = {
      {"x^2 and x+2",
       parabola,
       [](double x) { return x + 2; },
       {{-1, 1, PointKind::crossing}, {2, 4, PointKind::crossing}}},
      {"x^2 and 2x-1, touching", parabola, [](double x) { return 2 * x - 1; }, {{1, 1, PointKind::crossing}}},
      {"sin(x) and 1, touching",
       [](double x) { return std::sin(x); },
       [](double) { return 1.0; },
       {{-1.5 * std::numbers::pi, 1, PointKind::crossing},
        {0.5 * std::numbers::pi, 1, PointKind::crossing},
        {2.5 * std::numbers::pi, 1, PointKind::crossing}}},
      {"sqrt(x) and -sqrt(x), at a domain's edge",
       [](double x) { return std::sqrt(x); },
       [](double x) { return -std::sqrt(x); },
       {{0, 0, PointKind::crossing}}},
      {"x^2 and x^2+1 never", parabola, [](double x) { return x * x + 1; }, {}},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    std::vector<SpecialPoint> crossings;
    for (const SpecialPoint& s : points_of({CurveFunction(p.f), CurveFunction(p.g)}))
      if (s.kind == PointKind::crossing) {
        EXPECT_EQ(s.curve, 0u);
        EXPECT_EQ(s.other, 1u);
        crossings.push_back(s);
      }
    expect_points(crossings, p.crossings, 1e-8);
  }
}

TEST(SpecialPoints, OnlyWhatTheViewShows) {
  const CurveFunction f([](double x) { return x * x - 2 * x - 3; });
  // Moved right: the zero -1 and the lowest point (1, -4) are left out.
  expect_points(points_of({f}, {2, 6, -2, 2}), {{3, 0, PointKind::zero}});
  // Moved down: the x axis is out of view, so are the zeros; the turn stays.
  expect_points(points_of({f}, {-5, 5, -4.5, -1}), {{1, -4, PointKind::lowest}});
  // Zoomed far out, the same points.
  EXPECT_EQ(points_of({f}, {-1280, 1280, -1280, 1280}).size(), 3u);
}

}  // namespace
