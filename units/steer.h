// The pupil's recent mistakes steering an exercise's draw. A mistake has a
// telling case where some problems let it show and others hide it: k and b
// swapped tells nothing when k = b, a lost minus sign nothing on a positive
// number, the lost 2 of x = -b/(2a) nothing when b = 0. Given the mistakes
// the pupil made lately in an exercise, its draw keeps to their telling
// cases, so that the next problem asks again for what went wrong; given
// none, it draws as it always does, number for number.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The mistakes of one exercise to steer by: their stable tags, as the
// records' 错误类型 names them, the latest first.
struct Steer {
  std::span<const std::string> mistakes = {};
};

// A telling case of an exercise: its mistake's tag and whether a problem
// lets that mistake show (a different answer than the right one, which the
// pupil sees as such).
template <typename Problem>
struct TellingCase {
  std::string_view tag;
  bool (*shows)(const Problem& problem);
};

// A problem from draw() that lets every mistake of the steer show for which
// the cases have a row. Where no draw of many does (two cases that exclude
// each other: a base below 1 and one above), the oldest of those mistakes is
// given up, then the next. With no mistake among the cases, draw() is called
// once.
template <typename Problem, typename Draw>
Problem draw_steered(const Steer& steer, std::span<const TellingCase<Problem>> cases, Draw draw) {
  constexpr int enough_draws = 2000;  // every telling case holds in one draw of a few dozen at least
  std::vector<const TellingCase<Problem>*> wanted;
  for (const std::string& tag : steer.mistakes)
    for (const TellingCase<Problem>& c : cases)
      if (c.tag == tag && std::find(wanted.begin(), wanted.end(), &c) == wanted.end()) wanted.push_back(&c);
  Problem problem = draw();
  const auto tells = [&] {
    return std::all_of(wanted.begin(), wanted.end(), [&](const TellingCase<Problem>* c) { return c->shows(problem); });
  };
  for (; !wanted.empty(); wanted.pop_back())
    for (int i = 0; i < enough_draws; ++i) {
      if (tells()) return problem;
      problem = draw();
    }
  return problem;
}
