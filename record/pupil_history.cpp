/*
 * Merges the problems of past records with those of the running session into one history entry per
 * activity. The session's rows are turned back into CSV text and read by a RecordCollector, which
 * gives them the same form as the past records. Problems of both are gathered by unit and activity
 * and sorted by time before mastery and recent mistakes are worked out.
 */
#include "pupil_history.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "csv.h"
#include "record_problems.h"
#include "stable_order.h"

RecordSet session_records(std::span<const std::string> session_rows, const RecordReadOptions& options) {
  std::string text(record_header);
  text += row_end;
  // Rows are joined as they stand, so each must bring its own line end.
  for (const std::string& row : session_rows) text += row;
  RecordCollector collector(options);
  collector.add_text("this session", {.text = std::move(text), .encoding = RecordEncoding::utf8_with_bom});
  return collector.finish();
}

namespace {

std::vector<std::string> recent_mistakes(std::span<const Problem> problems) {
  std::vector<std::string> tags;
  // The min keeps the unsigned subtraction from wrapping: 2 problems give 0; 5 give 2, so indexes
  // 4, 3 and 2 are read.
  const std::size_t from = problems.size() - std::min(problems.size(), static_cast<std::size_t>(recent_problems));
  for (std::size_t i = problems.size(); i-- > from;)
    for (auto row = problems[i].rows.rbegin(); row != problems[i].rows.rend(); ++row)
      if (!row->mistake.empty() && std::find(tags.begin(), tags.end(), row->mistake) == tags.end())
        tags.emplace_back(row->mistake);
  return tags;
}

}  // namespace

std::vector<ActivityHistory> pupil_history(const RecordSet& past, std::span<const std::string> session_rows,
                                           std::string_view pupil, int today) {
  // Has to outlive the map below, whose keys are views, not copies.
  const RecordSet session = session_records(session_rows, {.pupil = std::string(pupil)});
  // By pupil (always this one), unit and activity: the map group_problems
  // keeps its groups in, whose code the two share.
  std::map<std::tuple<std::string_view, std::string_view, std::string_view>, std::vector<Problem>> problems;
  for (const RecordSet* records : {&past, &session})
    for (PupilProblems& group : group_problems(*records)) {
      if (group.pupil != pupil) continue;
      const std::tuple key{group.pupil, group.unit, group.activity};
      std::vector<Problem>& all = problems[key];
      all.insert(all.end(), group.problems.begin(), group.problems.end());
    }
  std::vector<ActivityHistory> history;
  history.reserve(problems.size());
  for (auto& [key, all] : problems) {
    // Both sources were only appended one after the other; mastery_of and recent_mistakes need
    // time order.
    stable_sort_by(all, earlier_problem);
    history.push_back(
        {std::string(std::get<1>(key)), std::string(std::get<2>(key)), mastery_of(all, today), recent_mistakes(all)});
  }
  return history;
}

// The pointer leads into the caller's entries and is good only while they stay in place.
const ActivityHistory* find_activity(std::span<const ActivityHistory> history, std::string_view unit,
                                     std::string_view activity) {
  for (const ActivityHistory& entry : history)
    if (entry.unit == unit && entry.activity == activity) return &entry;
  return nullptr;
}
