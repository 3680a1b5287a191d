// The practice of the day's choice of problems, as a table of pupils' states
// and the sequences drawn, each checked against the rule too.
#include "practice_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "record_problems.h"

namespace {

constexpr int today = 20000;
constexpr RecordTime day_seconds = 24 * 60 * 60;

using S = MasteryState;

std::vector<Mastery> states(std::vector<S> s, std::vector<int> last_days = {}) {
  std::vector<Mastery> m;
  for (std::size_t i = 0; i < s.size(); ++i)
    m.push_back({.state = s[i],
                 .last_practised = (i < last_days.size() ? last_days[i] : today - 1) * day_seconds,
                 .problems = 0,
                 .right_first_try = 0,
                 .right_in_a_row = 0,
                 .review_day = 0});
  return m;
}

// The rule: no two of one activity in a row while another is to come; the
// reviews due before the activities in progress, those before the new
// ones; a resting activity never.
::testing::AssertionResult follows_the_rule(const std::vector<int>& plan, const std::vector<Mastery>& m) {
  for (std::size_t i = 1; i < plan.size(); ++i)
    if (plan[i] == plan[i - 1] &&
        std::any_of(plan.begin() + static_cast<long>(i), plan.end(), [&](int a) { return a != plan[i]; }))
      return ::testing::AssertionFailure() << "two of " << plan[i] << " in a row at " << i;
  const auto first = [&](int a) { return static_cast<int>(std::find(plan.begin(), plan.end(), a) - plan.begin()); };
  const auto rank = [&](const Mastery& s) {
    switch (s.state) {
      case S::review_due:
        return 0;
      case S::practising:
      case S::needs_help:
        return 1;
      case S::not_tried:
        return 2;
      default:
        return 3;
    }
  };
  for (std::size_t a = 0; a < m.size(); ++a)
    for (std::size_t b = 0; b < m.size(); ++b)
      if (rank(m[a]) < rank(m[b]) && first(static_cast<int>(a)) < static_cast<int>(plan.size()) &&
          first(static_cast<int>(a)) > first(static_cast<int>(b)))
        return ::testing::AssertionFailure() << a << " comes after " << b;
  for (std::size_t a = 0; a < m.size(); ++a) {
    const auto times = std::count(plan.begin(), plan.end(), static_cast<int>(a));
    if (m[a].state == S::needs_help && record_day(m[a].last_practised) >= today && times > 0)
      return ::testing::AssertionFailure() << a << " needs help and was practised today";
  }
  return ::testing::AssertionSuccess();
}

struct PlanCase {
  const char* name;
  std::vector<Mastery> activities;
  std::vector<int> plan;
};

TEST(PracticePlanTest, DrawnSequencesFollowTheRule) {
  const S n = S::not_tried, p = S::practising, h = S::needs_help, m = S::mastered, r = S::review_due;
  const PlanCase cases[] = {
      {"a new pupil: the first activities in the units' order",
       states({n, n, n, n, n}),
       {0, 1, 0, 1, 0, 1, 0, 1, 2, 2}},
      {"two reviews due, one in progress, then new", states({n, p, m, r, n, r}), {3, 5, 3, 5, 1, 0, 1, 0, 1, 1}},
      {"the one practised last first", states({p, p, n}, {today - 5, today - 1}), {1, 0, 1, 0, 1, 0, 1, 0, 2, 2}},
      {"needing help today rests; on later days it is practised",
       states({h, h, n, n}, {today, today - 1}),
       {1, 2, 1, 2, 1, 2, 1, 2, 3, 3}},
      {"all mastered: each once in turn", states({m, m, m, m, m, m, m, m, m, m, m, m}), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"one activity only", states({m}), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"nothing but rest", states({h}, {today}), {}},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> plan = practice_plan(c.activities, today);
    EXPECT_EQ(plan, c.plan);
    EXPECT_TRUE(follows_the_rule(plan, c.activities));
  }
  // Many pupils at random.
  std::mt19937 random(7);
  for (int pupil = 0; pupil < 500; ++pupil) {
    std::vector<S> s(15);
    std::vector<int> days(15);
    for (std::size_t i = 0; i < s.size(); ++i) {
      s[i] = static_cast<S>(random() % 5);
      days[i] = today - static_cast<int>(random() % 3);
    }
    const std::vector<Mastery> activities = states(s, days);
    const std::vector<int> plan = practice_plan(activities, today);
    SCOPED_TRACE(pupil);
    EXPECT_TRUE(follows_the_rule(plan, activities));
    // Every review due is asked twice where there is room for them all.
    const auto due = std::count(s.begin(), s.end(), S::review_due);
    for (std::size_t a = 0; a < s.size(); ++a)
      if (s[a] == S::review_due && due * review_problems <= practice_problems) {
        EXPECT_EQ(std::count(plan.begin(), plan.end(), static_cast<int>(a)), review_problems);
      }
  }
}

// Mastered on day 1 (three right at the first try), the activity is not
// asked again on day 7 before the new ones; on day 8 it is due and first.
TEST(PracticePlanTest, AReviewDueAfterSevenDaysComesFirstOnDayEight) {
  const int day_one = today;
  std::vector<Problem> problems;
  for (int i = 0; i < 3; ++i)
    problems.push_back({.time = day_one * day_seconds + 60 * i, .right_first_try = true, .right_in_end = true});
  for (const int day : {day_one + 6, day_one + 7}) {
    std::vector<Mastery> activities = states({S::not_tried, S::not_tried, S::not_tried});
    activities[2] = mastery_of(problems, day);
    const std::vector<int> plan = practice_plan(activities, day);
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan.front() == 2, day == day_one + 7) << "day " << day - day_one + 1;
  }
}

}  // namespace
