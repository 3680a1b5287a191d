// The practice of the day (今日练习): ten problems chosen from the pupil's
// history (practice_plan.h), each asked on its own activity's page with its
// judging, hints, second try and record, then a page of what was done. The
// mistakes of an activity's last problems, in the records and in this
// session, steer its next problem's draw to where they show (steer.h).
//
// An exercise's own run from its menu draws unsteered: there the pupil has
// chosen what to practise, the problems follow one another as the clock's
// seed gives them (the pictures, the end-to-end tests and the problem
// printer of the tests reproduce them from the clock alone), and a mistake
// is taught on the spot by its message and hints; the practice of the day
// is where the program chooses for the pupil.
#include <optional>
#include <string>
#include <vector>

#include "gb2312.h"
#include "hanzi.h"
#include "history.h"
#include "menus.h"
#include "platform.h"
#include "practice_plan.h"
#include "record_page.h"
#include "record_time.h"
#include "teaching.h"
#include "units.h"

namespace {

// An activity that asks problems one at a time, with its unit.
struct Candidate {
  const Unit* unit;
  const Activity* activity;
};

std::vector<Candidate> candidates() {
  std::vector<Candidate> all;
  for (const Unit& unit : units)
    for (const Activity& activity : unit.activities)
      if (activity.exercise) all.push_back({&unit, &activity});
  return all;
}

std::vector<Mastery> masteries(const std::vector<Candidate>& all, std::span<const ActivityHistory> history) {
  std::vector<Mastery> states;
  for (const Candidate& c : all) {
    const ActivityHistory* entry =
        find_activity(history, utf8_from_gb2312(c.unit->name), utf8_from_gb2312(c.activity->item));
    states.push_back(entry ? entry->mastery : Mastery{});
  }
  return states;
}

// ---- the end page ------------------------------------------------------------------

constexpr int done_row = 4, list_col = 3, label_col = 2;
constexpr int last_list_row = 25;

constexpr const char* end_title = "今日练习"_gb;
constexpr const char* mastered_label = "新掌握的练习："_gb;
constexpr const char* review_label = "下次要复习的练习："_gb;
constexpr const char* help_label = "这些练习需要老师帮助，请告诉老师："_gb;

bool mastered(MasteryState s) { return s == MasteryState::mastered || s == MasteryState::review_due; }

// The label, then the items, a row each, while the page has room.
int draw_list(int row, const char* label, const std::vector<const char*>& items, int colour) {
  if (items.empty() || row > last_list_row) return row;
  draw_hanzi(row++, label_col, text_colour, label);
  for (const char* item : items) {
    if (row > last_list_row) break;
    draw_hanzi(row++, list_col, colour, item);
  }
  return row + 1;
}

void show_end_page(int answered, int right, const std::vector<Candidate>& all, const std::vector<Mastery>& before,
                   const std::vector<Mastery>& after) {
  begin_record_page(end_title);
  const std::string done = "做了"_gb + std::to_string(answered) + "题，第一次就对了"_gb + std::to_string(right) +
                           "题（共"_gb + std::to_string(practice_problems) + "题）。"_gb;
  draw_hanzi(done_row, label_col, text_colour, hanzi_text(done).c_str());
  std::vector<const char*> newly, review, help;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (mastered(after[i].state) && !mastered(before[i].state)) newly.push_back(all[i].activity->item);
    if (after[i].state == MasteryState::review_due) review.push_back(all[i].activity->item);
    if (after[i].state == MasteryState::needs_help) help.push_back(all[i].activity->item);
  }
  int row = done_row + 2;
  row = draw_list(row, mastered_label, newly, mastery_colour(MasteryState::mastered));
  row = draw_list(row, review_label, review, mastery_colour(MasteryState::review_due));
  draw_list(row, help_label, help, mastery_colour(MasteryState::needs_help));
  end_record_page();
}

}  // namespace

void run_daily_practice() {
  const std::vector<Candidate> all = candidates();
  const std::vector<Mastery> before = masteries(all, history_now());
  const std::vector<int> plan = practice_plan(before, today_record_day());
  std::vector<std::optional<ActivityProblems>> askers(all.size());
  Tally tally;
  int answered = 0;
  const Activity* open = nullptr;
  for (const int i : plan) {
    const Candidate& c = all[static_cast<std::size_t>(i)];
    if (!askers[static_cast<std::size_t>(i)]) askers[static_cast<std::size_t>(i)].emplace(*c.activity);
    if (open != c.activity) open_activity({c.unit->name, c.activity->item});
    open = c.activity;
    const std::size_t rows_before = session_row_count();
    const std::vector<std::string> mistakes = recent_mistakes(c.unit->name, c.activity->item);
    const NextProblem next = askers[static_cast<std::size_t>(i)]->ask(problem_random(), tally, NextProblem::fresh_page,
                                                                      practice_name, {mistakes});
    if (session_row_count() > rows_before) ++answered;
    if (next == NextProblem::leave) break;
  }
  show_end_page(answered, tally.right_count, all, before, masteries(all, history_now()));
}
