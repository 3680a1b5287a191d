// The recent mistakes of a pupil's activity: the tags of its last three
// problems, past sessions' and this one's in time order, the latest first
// and each once.
#include "pupil_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_files.h"

namespace {

// A problem of exercise one at the minute, its rows' tags in order ("" a
// right answer).
std::vector<TestRow> problem(int minute, int number, std::vector<std::string> tags) {
  std::vector<TestRow> rows;
  for (const std::string& tag : tags) {
    TestRow row;
    row.time = "2026-12-22 08:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) + ":00";
    row.number = std::to_string(number);
    row.problem = "k=" + std::to_string(number);
    row.result = tag.empty() ? "对" : "错";
    row.mistake = tag;
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> recent_of(const std::vector<std::vector<TestRow>>& past,
                                   const std::vector<std::vector<TestRow>>& session) {
  RecordCollector collector({.pupil = "王小明"});
  std::vector<TestRow> past_rows;
  for (const auto& p : past) past_rows.insert(past_rows.end(), p.begin(), p.end());
  collector.add("past.csv", new_file(past_rows));
  const RecordSet records = collector.finish();
  std::vector<std::string> session_rows;
  for (const auto& p : session)
    for (const TestRow& row : p) session_rows.push_back(new_row(row));
  const std::vector<ActivityHistory> history = pupil_history(records, session_rows, "王小明", 20444);
  return history.empty() ? std::vector<std::string>{} : history.front().recent_mistakes;
}

TEST(PupilHistoryTest, RecentMistakesComeFromTheLastThreeProblemsLatestFirst) {
  using Tags = std::vector<std::string>;
  // Older than the last three: forgotten.
  EXPECT_EQ(recent_of({problem(1, 1, {"k_sign", ""}), problem(2, 2, {""}), problem(3, 3, {""})}, {problem(4, 4, {""})}),
            Tags{});
  // This session's after the past's; within a problem its last try first;
  // a tag once.
  EXPECT_EQ(recent_of({problem(1, 1, {"b_sign"}), problem(2, 2, {"k_b_swapped", "k_sign"})},
                      {problem(3, 3, {"k_b_swapped", ""})}),
            (Tags{"k_b_swapped", "k_sign", "b_sign"}));
  EXPECT_EQ(recent_of({}, {}), Tags{});
}

}  // namespace
