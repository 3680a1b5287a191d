// One pupil's history: per activity, from the pupil's rows of the records
// read back (past sessions) and this session's rows, the problems, right at
// the first try, last practised and the state of mastery (mastery.h).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mastery.h"
#include "record_reader.h"

// How many of an activity's last problems its recent mistakes come from:
// as many as master it, so that they are gone once it is mastered.
inline constexpr int recent_problems = mastery_streak;

struct ActivityHistory {
  std::string unit, activity;  // UTF-8, as the records name them
  Mastery mastery;
  // The mistakes (错误类型's tags) of its last recent_problems problems, the
  // latest first, each once.
  std::vector<std::string> recent_mistakes = {};
};

// The pupil's activities (by unit and activity, their texts' byte order)
// from the records read (read_records with the pupil given) and the rows
// this session wrote (as csv_row made them), on the day today (record_day).
std::vector<ActivityHistory> pupil_history(const RecordSet& past, std::span<const std::string> session_rows,
                                           std::string_view pupil, int today);

// This session's rows (as csv_row made them) read back as one record (only
// the pupil's rows, with the pupil given).
RecordSet session_records(std::span<const std::string> session_rows, const RecordReadOptions& options = {});

// The activity's entry, or none.
const ActivityHistory* find_activity(std::span<const ActivityHistory> history, std::string_view unit,
                                     std::string_view activity);
