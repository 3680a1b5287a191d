// The pupil's history page (历次练习): every activity the pupil has tried, in
// any session, under its unit, with its problems, those right at the first
// try, the day last practised and the state, in the state's colour.
#include <string>

#include "gb2312.h"
#include "hanzi.h"
#include "history.h"
#include "input.h"
#include "layout.h"
#include "platform.h"
#include "record_page.h"
#include "record_time.h"
#include "units.h"

namespace {

constexpr int cell = 16;
constexpr int text8_drop = 4;
constexpr int header_row = 3;
constexpr int first_row = 5, last_row = 26;
constexpr int unit_col = 2, activity_col = 3;
constexpr int problems_col = 24, right_col = 27, last_col = 31, state_col = 35;

constexpr const char* title = "历次练习"_gb;
constexpr const char* more_label = "还有更多练习，此页放不下。"_gb;
constexpr const char* nothing_yet = "还没有以前的练习记录。"_gb;

struct Heading {
  const char* text;
  int col;
};
constexpr Heading headings[] = {{"练习"_gb, unit_col},
                                {"题数"_gb, problems_col},
                                {"首次对"_gb, right_col},
                                {"最近"_gb, last_col},
                                {"状态"_gb, state_col}};

void text8(int col, int row, const std::string& text) {
  setcolor(value_colour);
  outtextxy(col * cell, row * cell + text8_drop, text.c_str());
}

// The day of a record's time as month and day: "01-14".
std::string day_text(RecordTime time) { return record_time_text(time, TimeText::month_day); }

// The rows of the units' activities the pupil has tried, in the units'
// order. False when the page had no room for all.
bool draw_rows(std::span<const ActivityHistory> history) {
  int row = first_row;
  for (const Unit& unit : units) {
    bool named = false;
    for (const Activity& activity : unit.activities) {
      const ActivityHistory* entry =
          find_activity(history, utf8_from_gb2312(unit.name), utf8_from_gb2312(activity.item));
      if (!entry) continue;
      if (row + (named ? 0 : 1) > last_row) return false;
      if (!named) draw_hanzi(row++, unit_col, text_colour, unit.name);
      named = true;
      const Mastery& m = entry->mastery;
      draw_hanzi(row, activity_col, text_colour, activity.item);
      text8(problems_col, row, std::to_string(m.problems));
      text8(right_col, row, std::to_string(m.right_first_try));
      text8(last_col, row, day_text(m.last_practised));
      draw_hanzi(row++, state_col, mastery_colour(m.state), mastery_name(m.state));
    }
  }
  return true;
}

}  // namespace

void show_history_page(std::span<const ActivityHistory> history) {
  begin_record_page(title);
  if (history.empty()) {
    draw_hanzi(first_row + 1, activity_col, text_colour, nothing_yet);
  } else {
    for (const Heading& h : headings) draw_hanzi(header_row, h.col, text_colour, h.text);
    if (!draw_rows(history)) draw_hanzi(last_row + 1, activity_col, text_colour, more_label);
  }
  end_record_page();
}
