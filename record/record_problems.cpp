/*
 * Cuts each file's rows into problems, gathers them per pupil and activity, and adds them up over
 * the class. file_problems finds the runs of rows that belong together and problem_of sums up each
 * run; group_problems merges the files' runs, and tally_activities works from those groups. Rows
 * and texts are spans and views into the RecordSet's files, so that set must outlive the problems,
 * groups and tallies made from it.
 */
#include "record_problems.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "stable_order.h"

namespace {

constexpr std::string_view right = "对";
constexpr std::string_view answer_shown_result = "看答案";

// What most often tells two problems apart comes first.
bool same_problem(const RecordRow& a, const RecordRow& b) {
  // Where a file has no visit column every visit is 0, so two rounds of one problem in a row
  // become a single problem there.
  return a.number == b.number && a.visit == b.visit && a.problem == b.problem && a.activity == b.activity &&
         a.unit == b.unit && a.pupil == b.pupil;
}

// rows must not be empty, since front() is read at once; file_problems hands over runs of at least
// one row.
Problem problem_of(std::span<const RecordRow> rows) {
  Problem problem{.time = rows.front().time,
                  .right_first_try = rows.front().result == right && rows.front().hints == 0,
                  .rows = rows};
  for (const RecordRow& row : rows) {
    const bool shown = row.answer_shown || row.result == answer_shown_result;
    // Each row is judged by itself: 错, 看答案, then 对 with the answer shown leaves this false, while
    // a 对 before the answer was shown keeps it true.
    problem.right_in_end |= row.result == right && !shown;
    problem.answer_shown |= shown;
    problem.seconds += row.seconds;
  }
  return problem;
}

using GroupKey = std::tuple<std::string_view, std::string_view, std::string_view>;

}  // namespace

std::vector<Problem> file_problems(std::span<const RecordRow> rows) {
  std::vector<Problem> problems;
  std::size_t start = 0;
  // i goes one past the last row so that the last run is closed too: rows A A B B B give [0, 2) at
  // i = 2 and [2, 5) at i = 5. No rows give no problems.
  for (std::size_t i = 1; i <= rows.size(); ++i) {
    if (i < rows.size() && same_problem(rows[i], rows[start])) continue;
    if (i > start) problems.push_back(problem_of(rows.subspan(start, i - start)));
    start = i;
  }
  return problems;
}

std::vector<PupilProblems> group_problems(const RecordSet& records) {
  std::map<GroupKey, std::vector<Problem>> groups;
  for (const RecordFile& file : records.files) {
    // Remembers the last group so that neighbouring problems with the same key skip the map
    // lookup. Map elements stay where they are when others are inserted, so the pointer stays
    // good.
    std::vector<Problem>* group = nullptr;
    GroupKey key;
    for (const Problem& problem : file_problems(file.rows)) {
      const RecordRow& row = problem.rows.front();
      const GroupKey row_key{row.pupil, row.unit, row.activity};
      if (!group || row_key != key) {
        key = row_key;
        group = &groups[key];
      }
      group->push_back(problem);
    }
  }
  std::vector<PupilProblems> grouped;
  grouped.reserve(groups.size());
  for (auto& [key, problems] : groups) {
    // Files were read in the order of their paths, so equal times keep it.
    stable_sort_by(problems, earlier_problem);
    // The key's views are copied out and point into the records, not into the map, so they outlast
    // groups.
    grouped.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), std::move(problems)});
  }
  return grouped;
}

ProblemCounts& ProblemCounts::operator+=(const ProblemCounts& more) {
  problems += more.problems;
  right_first_try += more.right_first_try;
  right_in_end += more.right_in_end;
  answer_shown += more.answer_shown;
  seconds += more.seconds;
  return *this;
}

ProblemCounts count_problems(std::span<const Problem> problems) {
  ProblemCounts counts;
  // Each problem adds its flags as 1 or 0, so no problems give all zeros.
  for (const Problem& problem : problems)
    counts += {.problems = 1,
               .right_first_try = problem.right_first_try,
               .right_in_end = problem.right_in_end,
               .answer_shown = problem.answer_shown,
               .seconds = problem.seconds};
  return counts;
}

// 100.0 makes the division a floating one: 1 of 8 is 12.5.
double percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

std::vector<ActivityTally> tally_activities(std::span<const PupilProblems> groups) {
  std::map<std::pair<std::string_view, std::string_view>, ActivityTally> tallies;
  for (const PupilProblems& group : groups) {
    ActivityTally& tally = tallies[{group.unit, group.activity}];
    tally.unit = group.unit;
    tally.activity = group.activity;
    // A group is one pupil in one activity, so counting groups counts pupils as long as no pupil
    // comes twice for the same activity, as group_problems ensures.
    ++tally.pupils;
    tally.counts += count_problems(group.problems);
    std::vector<std::string_view> made;  // the tags this pupil made
    for (const Problem& problem : group.problems) {
      for (const RecordRow& row : problem.rows) {
        if (row.mistake.empty()) continue;
        auto it = std::find_if(tally.mistakes.begin(), tally.mistakes.end(),
                               [&](const MistakeTally& m) { return m.tag == row.mistake; });
        if (it == tally.mistakes.end())
          it = tally.mistakes.insert(it, MistakeTally{.tag = row.mistake, .message = {}, .times = 0, .pupils = 0});
        // A tag first met without a message takes the first one a later row brings.
        if (it->message.empty()) it->message = row.mistake_message;
        ++it->times;
        // made starts empty for each group, so a pupil with the same tag on three rows adds 3 to
        // times but 1 to pupils.
        if (std::find(made.begin(), made.end(), row.mistake) == made.end()) {
          made.push_back(row.mistake);
          ++it->pupils;
        }
      }
    }
  }
  std::vector<ActivityTally> tallied;
  for (auto& [key, tally] : tallies) {
    // a and b are swapped for times and pupils, which sorts those downwards, while tags go
    // upwards.
    std::sort(tally.mistakes.begin(), tally.mistakes.end(), [](const MistakeTally& a, const MistakeTally& b) {
      return std::tie(b.times, b.pupils, a.tag) < std::tie(a.times, a.pupils, b.tag);
    });
    tallied.push_back(std::move(tally));
  }
  return tallied;
}
