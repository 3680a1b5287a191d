/*
 * Replays one activity's problems in a single pass over a few running counters, then turns what is
 * left after the last problem into a state for the given day. Nothing is kept between calls, so
 * the result depends on the problems and the day alone. The state's display text comes from a
 * separate lookup.
 */
#include "mastery.h"

#include <algorithm>

#include "record_problems.h"

Mastery mastery_of(std::span<const Problem> problems, int today) {
  Mastery mastery;
  bool mastered = false, needs_help = false;
  int streak = 0;      // right at the first try in a row
  int review = 0;      // which review is next (review_days)
  int day = 0;         // of the problem before
  int unmastered = 0;  // problems of that day that left the activity unmastered
  for (const Problem& problem : problems) {
    const int problem_day = record_day(problem.time);
    // Only the day's count starts over; needs_help carries on until mastery clears it.
    if (problem_day != day) unmastered = 0;
    day = problem_day;
    ++mastery.problems;
    mastery.right_first_try += problem.right_first_try;
    mastery.last_practised = problem.time;
    if (mastered && !problem.right_first_try) {
      mastered = false;
      streak = 0;
    } else if (mastered && day >= mastery.review_day) {  // a review passed
      review = std::min(review + 1, static_cast<int>(review_days.size()) - 1);
      // Counted from the day of practice, not the due day: a first review due on day 107 but
      // passed on day 110 puts the next on day 124.
      mastery.review_day = day + review_days[review];
    } else if (!mastered) {
      streak = problem.right_first_try ? streak + 1 : 0;
      if (streak >= mastery_streak) {
        mastered = true;
        needs_help = false;
        unmastered = 0;
        review = 0;
        mastery.review_day = day + review_days[0];
      }
    }
    // Tested after the streak, so a tenth problem that completes it masters the activity instead.
    if (!mastered && ++unmastered >= help_after) needs_help = true;
  }
  if (mastery.problems == 0) return mastery;
  if (mastered)
    mastery.state = today >= mastery.review_day ? MasteryState::review_due : MasteryState::mastered;
  else
    mastery.state = needs_help ? MasteryState::needs_help : MasteryState::practising;
  if (!mastered) {
    // A lost mastery leaves its old review day behind.
    mastery.review_day = 0;
    mastery.right_in_a_row = streak;
  }
  return mastery;
}

std::string_view mastery_text(MasteryState state) {
  switch (state) {
    case MasteryState::practising:
      return "练习中";
    case MasteryState::needs_help:
      return "需要帮助";
    case MasteryState::mastered:
      return "已掌握";
    case MasteryState::review_due:
      return "需复习";
    case MasteryState::not_tried:
      break;
  }
  return "未练习";
}
