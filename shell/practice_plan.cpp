#include "practice_plan.h"

#include <algorithm>
#include <numeric>

#include "stable_order.h"

namespace {

struct Demand {
  int activity;
  int problems;
};

bool resting(const Mastery& m, int today) {
  return m.state == MasteryState::needs_help && record_day(m.last_practised) >= today;
}

// How many problems of which activity, most urgent first.
std::vector<Demand> demands(std::span<const Mastery> activities, int today, int count) {
  const int n = static_cast<int>(activities.size());
  std::vector<Demand> wanted;
  for (int i = 0; i < n; ++i)
    if (activities[i].state == MasteryState::review_due) wanted.push_back({i, review_problems});
  std::vector<int> learning;
  for (int i = 0; i < n; ++i) {
    const MasteryState s = activities[i].state;
    if ((s == MasteryState::practising || s == MasteryState::needs_help) && !resting(activities[i], today))
      learning.push_back(i);
  }
  stable_sort_by(learning, [&](int a, int b) { return activities[a].last_practised > activities[b].last_practised; });
  for (const int i : learning) wanted.push_back({i, learning_problems});
  for (int i = 0; i < n; ++i)
    if (activities[i].state == MasteryState::not_tried) wanted.push_back({i, learning_problems});
  // Cut to the count, then the room left goes round the rest one at a time.
  int total = 0;
  for (Demand& d : wanted) {
    d.problems = std::clamp(count - total, 0, d.problems);
    total += d.problems;
  }
  std::erase_if(wanted, [](const Demand& d) { return d.problems == 0; });
  std::vector<int> others;
  for (int i = 0; i < n; ++i)
    if (!resting(activities[i], today)) others.push_back(i);
  for (std::size_t k = 0; total < count && !others.empty(); ++k, ++total) {
    const int i = others[k % others.size()];
    auto it = std::find_if(wanted.begin(), wanted.end(), [&](const Demand& d) { return d.activity == i; });
    if (it == wanted.end()) it = wanted.insert(wanted.end(), {i, 0});
    ++it->problems;
  }
  return wanted;
}

}  // namespace

std::vector<int> practice_plan(std::span<const Mastery> activities, int today, int count) {
  std::vector<Demand> wanted = demands(activities, today, count);
  std::vector<int> plan;
  // Each problem goes to the most urgent activity with problems to come
  // that is not the last one's; to that one only when no other is left.
  while (true) {
    auto next = std::find_if(wanted.begin(), wanted.end(), [&](const Demand& d) {
      return d.problems > 0 && (plan.empty() || d.activity != plan.back());
    });
    if (next == wanted.end())
      next = std::find_if(wanted.begin(), wanted.end(), [](const Demand& d) { return d.problems > 0; });
    if (next == wanted.end()) return plan;
    plan.push_back(next->activity);
    --next->problems;
  }
}
