// The records' rows made problems: the rows one problem took (its tries,
// its hints, the answer shown), grouped per pupil and activity in time
// order, and what a class did in each activity.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "record_reader.h"

// One problem: consecutive rows of one file with the same pupil, 单元, 练习,
// 访问 (where the file has it), 题号 and 题目.
struct Problem {
  RecordTime time = 0;                   // its first row's
  bool right_first_try = false;          // its first row is 对 with 提示 0
  bool right_in_end = false;             // a row of it is 对 and not answered after the answer was shown
  bool answer_shown = false;             // a row of it has 看答案 是
  double seconds = 0;                    // 用时 over its rows
  std::span<const RecordRow> rows = {};  // in the RecordFile's rows
};

// Whether a's first row is earlier than b's: problems in time order. An
// object, not a function, so that an ordering by it calls it directly.
struct EarlierProblem {
  bool operator()(const Problem& a, const Problem& b) const { return a.time < b.time; }
};
inline constexpr EarlierProblem earlier_problem{};

// A file's rows (in its order) as problems.
std::vector<Problem> file_problems(std::span<const RecordRow> rows);

// One pupil's problems of one activity, in time order across files (rows
// of one moment in the order of the files' paths).
struct PupilProblems {
  std::string_view pupil;  // empty: no name
  std::string_view unit, activity;
  std::vector<Problem> problems;
};
// Every pupil's problems per activity, by pupil, then by unit and activity
// (their texts' byte order); the texts point into the records.
std::vector<PupilProblems> group_problems(const RecordSet& records);

struct ProblemCounts {
  int problems = 0;
  int right_first_try = 0;
  int right_in_end = 0;
  int answer_shown = 0;
  double seconds = 0;
  ProblemCounts& operator+=(const ProblemCounts& more);
};
ProblemCounts count_problems(std::span<const Problem> problems);
// part in whole, in per cent; 0 of nothing is 0.
double percent(int part, int whole);

// A mistake (its tag) in one activity over the class: wrong answers with
// the tag, and the pupils who made it.
struct MistakeTally {
  std::string_view tag = {};
  std::string_view message = {};  // the first 错误说明 it was written with; empty in old records
  int times = 0;
  int pupils = 0;
};

// One activity over the class.
struct ActivityTally {
  std::string_view unit, activity;
  int pupils = 0;  // who tried it; the rows without a name count as one pupil
  ProblemCounts counts;
  std::vector<MistakeTally> mistakes = {};  // most often first; then by more pupils, then by tag
};
// Per activity (by unit and activity, as group_problems orders them).
std::vector<ActivityTally> tally_activities(std::span<const PupilProblems> groups);
