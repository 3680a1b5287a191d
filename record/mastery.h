// Mastery: where a pupil stands in an activity, from the pupil's problems of
// it over all sessions, by one rule the unit menus, the practice of the day,
// the record page and the class view share:
//
// - 已掌握 (mastered) once the last 3 problems were right at the first try
//   (without hints);
// - 需复习 (review due) 7 days after mastery; a review passed (its first
//   problem right at the first try) puts the next one 14 days on, then 28,
//   and 28 from then on;
// - a problem not right at the first try after mastery (a review failed, or
//   practice between reviews) returns the activity to 练习中 (in progress):
//   3 right in a row master it again, and the reviews start again at 7 days;
// - 需要帮助 (needs help) once 10 problems of one day left it unmastered
//   (counted from the day's start, or from its mastery that day); it stays
//   so, on the days after too, until the activity is mastered;
// - nothing tried: not tried.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "record_reader.h"

// One problem of the records (record_problems.h), only declared here: the
// shell's files that know the states see the units too.
struct Problem;

enum class MasteryState { not_tried, practising, needs_help, mastered, review_due };

inline constexpr int mastery_streak = 3;                        // right at the first try in a row
inline constexpr int help_after = 10;                           // problems of one day without mastery
inline constexpr std::array<int, 3> review_days = {7, 14, 28};  // after mastery, then after each review passed

struct Mastery {
  MasteryState state = MasteryState::not_tried;
  RecordTime last_practised = 0;  // the last problem's time
  int problems = 0;
  int right_first_try = 0;
  int right_in_a_row = 0;  // not mastered: the last problems right at the first try, towards 3
  int review_day = 0;      // mastered or review due: the day the review falls due (record_day)
};

// The state of an activity after the problems (one pupil's, in time order)
// on the day today (record_day of local_record_time(now)).
Mastery mastery_of(std::span<const Problem> problems, int today);
// The state's name as the pupil and the teacher read it (UTF-8):
// 练习中, 需要帮助, 已掌握, 需复习; 未练习 for not tried.
std::string_view mastery_text(MasteryState state);
