// A class's records as the class view and the report show them: per
// activity what the class did, and per pupil and activity the problems and
// the mastery state. Built once from the records read; every text points
// into the records it holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "mastery.h"
#include "record_problems.h"
#include "record_reader.h"

// One pupil in one activity.
struct PupilActivity {
  ProblemCounts counts;
  Mastery mastery;  // not_tried for an activity the pupil never tried
};

struct ClassSummary {
  RecordSet records;                      // what was read; the texts below point into it
  std::vector<ActivityTally> activities;  // every activity someone tried, in the menus' order
  std::vector<std::string_view> pupils;   // in chinese_order_key order; empty: the rows without a name
  std::vector<PupilActivity> grid;        // pupil by pupil, each with one entry per activity

  const PupilActivity& at(std::size_t pupil, std::size_t activity) const {
    return grid[pupil * activities.size() + activity];
  }
};

// The summary of the records on the day today (record_day).
ClassSummary summarise_class(RecordSet records, int today);

// What was read, as the report's line and the view's first page say it.
struct ReadCounts {
  int files = 0;       // records read, copies aside
  int duplicates = 0;  // copies left out
  int rows_skipped = 0;
  int files_skipped = 0;  // files (and folders) that are no record or could not be read
};
ReadCounts read_counts(const RecordSet& records);

// A mistake as the teacher reads it: its Chinese name as the pupil was told
// it, up to the colon where its explanation begins ("k和b的位置颠倒了"),
// else the whole message, else (in old records) its tag. UTF-8.
std::string_view mistake_name(const MistakeTally& mistake);

// The activity in two characters, for the grid's columns: its unit's first
// character and the number its menu gives it ("一１" for 一次函数's
// １．已知斜率…), or the unit's first alone (反 for 反函数). UTF-8.
std::string activity_short_name(const ActivityTally& activity);

// The activity's name without the number its menu gives it
// ("已知斜率ｋ、截距ｂ，求直线" for "１．已知斜率ｋ、截距ｂ，求直线"), for
// beside its short name.
std::string_view activity_without_number(const ActivityTally& activity);

// The folders given that do not exist or hold no record, as a message
// ("curvepark: --class: FOLDER: no such folder"), one line each; empty when
// every folder has a record.
std::string missing_records(const std::vector<std::string>& folders, const RecordSet& records);
