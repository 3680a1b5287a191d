// The choice of the practice of the day's problems (今日练习), from the
// pupil's state in each activity that asks problems:
//
// - first the reviews that are due, two problems each;
// - then the activities in progress (the one practised last first), enough
//   problems each to master it; one that needs help and was practised today
//   rests until tomorrow;
// - then new activities in the order of the units;
// - and where all that leaves room, the others again, one problem each in
//   turn.
//
// The problems are interleaved: two of one activity never follow each
// other while another still has problems to come.
#pragma once

#include <span>
#include <vector>

#include "mastery.h"

inline constexpr int practice_problems = 10;
inline constexpr int review_problems = 2;
inline constexpr int learning_problems = mastery_streak + 1;  // an activity in progress or new

// The activities' indices (in the span: the units' order), one per problem,
// at most count of them, on the day today.
std::vector<int> practice_plan(std::span<const Mastery> activities, int today, int count = practice_problems);
