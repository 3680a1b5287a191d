// The class view's pages: what each holds is worked out first (ViewPage),
// then each is drawn from scratch as the pupil's pages are.
#include "class_view.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "class_report.h"
#include "gb2312.h"
#include "hanzi.h"
#include "hanzi_utf8.h"
#include "input.h"
#include "key_codes.h"
#include "layout.h"
#include "platform.h"
#include "program.h"
#include "record_page.h"
#include "record_time.h"
#include "report_text.h"
#include "teaching.h"

namespace {

constexpr int cell = 16;
// An 8-pixel-high text dropped by (16 - 8) / 2 = 4 pixels stands in the middle of a 16-pixel row,
// level with the Hanzi beside it.
constexpr int text8_drop = 4, text8_width = 8;
constexpr int right_edge = 628;  // inside the thick frame
constexpr int title_row = 1, header_row = 3;
constexpr int first_row = 5, last_row = 25;  // the lines of a page
constexpr int foot_row = 26, keys_row = 28;
constexpr int rows_per_page = last_row - first_row + 1;
constexpr int grid_rows = rows_per_page - 1;               // a blank row above the legend
constexpr int pupil_heading_row = 5, pupil_first_row = 7;  // below the pupil's name on row 3
constexpr int pupil_rows = last_row - pupil_first_row + 1;

enum class Part { activities, grid, pupils };

struct PartName {
  Part part;
  const char* title;
};
constexpr std::array<PartName, 3> part_names = {{
    {Part::activities, "班级情况：练习"_gb},
    {Part::grid, "班级情况：全班"_gb},
    {Part::pupils, "班级情况：学生"_gb},
}};
constexpr const char* nothing_read = "没有找到练习记录。"_gb;
constexpr const char* keys_shown = "←→翻页　１练习　２全班　３学生　Ｎ隐藏姓名　ＥＳＣ返回"_gb;
constexpr const char* keys_hidden = "←→翻页　１练习　２全班　３学生　Ｎ显示姓名　ＥＳＣ返回"_gb;
constexpr const char* no_name = "未记名"_gb;

// The first page where the records are chosen on the page around the view.
constexpr const char* choose_title = "班级情况"_gb;
constexpr std::array<const char*, 4> choose_lines = {
    "请在本页下方选择学生的练习记录："_gb,
    "选择文件：一个或多个记录文件；"_gb,
    "选择文件夹：一个文件夹里所有的记录文件。"_gb,
    "读入记录后，可在下方下载全班的情况。"_gb,
};
constexpr const char* choose_again = "Ｅｎｔｅｒ：再看这个班级"_gb;
constexpr int choose_first_row = 5, choose_again_row = 14;

struct Column {
  const char* heading;
  int col;
};
constexpr Column practice_heading = {"练习"_gb, 2};
constexpr std::array<Column, 5> activity_columns = {{
    {"学生"_gb, 21},
    {"题数"_gb, 24},
    {"首次对"_gb, 27},
    {"最终对"_gb, 31},
    {"看答案"_gb, 35},
}};
// Five headings but four numbers: draw_line pairs its values with these columns by index and
// writes the state's name itself at back(), so the state must stay last.
constexpr std::array<Column, 5> pupil_columns = {{
    {"题数"_gb, 19},
    {"首次对"_gb, 22},
    {"最终对"_gb, 26},
    {"看答案"_gb, 30},
    {"状态"_gb, 34},
}};
constexpr int unit_col = 2, activity_col = 3, mistake_col = 5, mistake_count_col = 21;
constexpr int pupil_short_col = 2, pupil_activity_col = 5;
// These rooms leave one cell free before the next column: 3 + 17 = 20 before the pupils at 21, 5 +
// 13 = 18 before the problems at 19, 5 + 15 = 20 before a mistake's count at 21.
constexpr std::size_t activity_room = 17, pupil_activity_room = 13, mistake_room = 15;  // characters

// The grid: a column of names, then two cells per activity.
constexpr int grid_name_col = 2, grid_first_col = 8, grid_col_width = 3;
constexpr std::size_t grid_name_room = 6;
// Of the 628 / 16 = 39 whole cells, 8 go to the left margin and the names; 31 / 3 then gives 10
// activities a page, and the cell left over stays empty.
constexpr int grid_columns = (right_edge / cell - grid_first_col) / grid_col_width;

struct StateMark {
  MasteryState state;
  int colour;
  const char* name;
  int legend_col;
};
constexpr std::array<StateMark, 5> state_marks = {{
    {MasteryState::mastered, LIGHTGREEN, "已掌握"_gb, 2},
    {MasteryState::practising, YELLOW, "练习中"_gb, 7},
    {MasteryState::needs_help, LIGHTRED, "需要帮助"_gb, 12},
    {MasteryState::review_due, LIGHTCYAN, "需复习"_gb, 18},
    {MasteryState::not_tried, LIGHTGRAY, "未练习"_gb, 23},
}};

const StateMark& mark_of(MasteryState state) {
  for (const StateMark& mark : state_marks)
    if (mark.state == state) return mark;
  return state_marks.back();
}

// One line of a page of the first or the third part.
struct Line {
  // The activity is set for space and unit lines too, since draw_line looks it up before it asks
  // for the kind. mistake is an index into that activity's mistakes and counts for a mistake line
  // alone.
  enum class Kind { unit, activity, mistake, pupil_activity, space };
  Kind kind;
  std::size_t activity;
  std::size_t mistake = 0;
};

// Which fields count depends on the part: activities and pupils pages are drawn from lines, a grid
// page from first, count and first_activity. They are indices into the summary, so the pages fit
// only the summary they were made from.
struct ViewPage {
  Part part;
  std::size_t pupil = 0;  // pupils: whose page
  std::vector<Line> lines = {};
  std::size_t first = 0, count = 0;  // grid: the pupils' rows and (first_activity) the columns
  std::size_t first_activity = 0;
};

bool has_unit_line(const ActivityTally& a) { return a.unit != a.activity; }

// Blocks of lines that stay on one page (an activity with its mistakes),
// laid out in pages; a page's first block gets its unit's line again.
std::vector<std::vector<Line>> paged(const ClassSummary& summary, const std::vector<std::vector<Line>>& blocks,
                                     std::size_t rows) {
  // Starts with one empty page so that back() is valid from the first block on. Without blocks
  // that empty page is the result, and the part still has a page to show.
  std::vector<std::vector<Line>> pages(1);
  std::string_view unit;
  for (const std::vector<Line>& block : blocks) {
    const std::size_t a = block.front().activity;
    const bool new_unit = summary.activities[a].unit != unit;
    unit = summary.activities[a].unit;
    // A unit's line, with a blank line above it where one is wanted.
    const auto heading = [&](const std::vector<Line>& page) {
      std::vector<Line> lines;
      // An empty page needs no blank line at its top, and a block that ends in a space line, as
      // those of view_pages do, has already left one.
      if (!page.empty() && page.back().kind != Line::Kind::space) lines.push_back({Line::Kind::space, a});
      if (has_unit_line(summary.activities[a])) lines.push_back({Line::Kind::unit, a});
      return lines;
    };
    std::vector<Line> before = new_unit ? heading(pages.back()) : std::vector<Line>{};
    // A block is not split: with 17 lines on the page, an activity with three mistakes and its
    // blank line adds 5, makes 22, over 21, and moves to a new page. An empty page takes its block
    // whatever the size, so no empty page is left behind.
    if (!pages.back().empty() && pages.back().size() + before.size() + block.size() > rows) {
      pages.emplace_back();
      // Built anew for the empty page: no blank line on top, and the unit's name even when the
      // unit began on the page before.
      before = heading(pages.back());
    }
    pages.back().insert(pages.back().end(), before.begin(), before.end());
    pages.back().insert(pages.back().end(), block.begin(), block.end());
  }
  return pages;
}

std::vector<ViewPage> view_pages(const ClassSummary& summary) {
  std::vector<ViewPage> pages;
  // A class without pupils still gets one page, since draw_page and the page counter need one to
  // work on; draw_page writes the message there.
  if (summary.pupils.empty()) return {{Part::activities}};
  std::vector<std::vector<Line>> blocks;
  for (std::size_t a = 0; a < summary.activities.size(); ++a) {
    blocks.push_back({{Line::Kind::activity, a}});
    for (std::size_t m = 0; m < summary.activities[a].mistakes.size() && m < 3; ++m)
      blocks.back().push_back({Line::Kind::mistake, a, m});
    blocks.back().push_back({Line::Kind::space, a});
  }
  for (std::vector<Line>& lines : paged(summary, blocks, rows_per_page))
    pages.push_back({Part::activities, 0, std::move(lines)});
  // One group of pupils goes through all the activities before the next group: 25 pupils and 12
  // activities give four pages, with pupils 1 to 20 on the first two. The tests for 0 run each
  // loop at least once, so a summary without activities still gets grid pages.
  for (std::size_t first = 0; first == 0 || first < summary.pupils.size(); first += grid_rows)
    for (std::size_t column = 0; column == 0 || column < summary.activities.size(); column += grid_columns)
      pages.push_back({.part = Part::grid,
                       .first = first,
                       .count = std::min<std::size_t>(grid_rows, summary.pupils.size() - first),
                       .first_activity = column});
  // A pupil's activities one a line, each by its short name: every
  // activity of the menus fits on one page.
  for (std::size_t p = 0; p < summary.pupils.size(); ++p) {
    // Added before the activities are looked at, so a pupil who has practised nothing has a page
    // too, with headings and a foot line but no lines between.
    pages.push_back({Part::pupils, p});
    for (std::size_t a = 0; a < summary.activities.size(); ++a) {
      if (summary.at(p, a).counts.problems == 0) continue;
      if (pages.back().lines.size() == pupil_rows) pages.push_back({Part::pupils, p});
      pages.back().lines.push_back({Line::Kind::pupil_activity, a});
    }
  }
  return pages;
}

// ---- drawing ----------------------------------------------------------------------

int row_y(int row) { return cell * row; }

void text8(int x, int row, const std::string& text, int colour = value_colour) {
  setcolor(colour);
  outtextxy(x, row_y(row) + text8_drop, text.c_str());
}

void hanzi(int row, int col, int colour, const std::string& text) { draw_hanzi(row, col, colour, text.c_str()); }

// A box filled in the colour, its corners included.
void filled_box(int left, int top, int right, int bottom, int colour) {
  setcolor(colour);
  for (int y = top; y <= bottom; ++y) line(left, y, right, y);
}

// The choice to hide lives as long as the object: show_class_view makes one for each view, so it
// holds from page to page and a view opened again starts with the names shown. The summary is held
// by reference and must outlive it.
class Names {
 public:
  explicit Names(const ClassSummary& summary) : summary_(summary) {}
  void toggle() { hidden_ = !hidden_; }
  bool hidden() const { return hidden_; }
  // The pupil's name as the page shows it, in at most room characters.
  std::string of(std::size_t pupil, std::size_t room) const {
    // The number is the pupil's place in the summary counted from 1, so it is the same on the grid
    // and on the pupil's own pages. room is not applied here.
    if (hidden_) return hanzi_text("学生"_gb + std::to_string(pupil + 1));
    const std::string_view name = summary_.pupils[pupil];
    return name.empty() ? no_name : fitted_hanzi(name, room);
  }

 private:
  const ClassSummary& summary_;
  bool hidden_ = false;
};

// A page cleared, framed and titled in the middle of its top row.
void draw_titled(const char* title) {
  begin_framed_page();
  // Two bytes make a character, so the 14 bytes of the activities title are 7 cells, and (40 - 7)
  // / 2 puts it at column 16.
  const int title_col = (right_edge / cell + 1 - static_cast<int>(std::string_view(title).size() / 2)) / 2;
  draw_hanzi(title_row, title_col, text_colour, title);
}

void draw_frame(const char* title, std::size_t page, std::size_t pages, const Names& names) {
  draw_titled(title);
  const std::string counter = std::to_string(page + 1) + "/" + std::to_string(pages);
  text8(right_edge - 8 - text8_width * static_cast<int>(counter.size()), title_row, counter);
  draw_hanzi(keys_row, 2, text_colour, names.hidden() ? keys_hidden : keys_shown);
}

void draw_headings(const Column& first, std::span<const Column> columns) {
  draw_hanzi(header_row, first.col, text_colour, first.heading);
  for (const Column& c : columns) draw_hanzi(header_row, c.col, text_colour, c.heading);
}

void draw_numbers(int row, std::span<const Column> columns, std::span<const std::string> values) {
  for (std::size_t i = 0; i < values.size(); ++i) text8(columns[i].col * cell, row, values[i]);
}

void draw_activity_name(int row, const ClassSummary& summary, std::size_t a, std::size_t room) {
  hanzi(row, activity_col, text_colour, hanzi_from_utf8(summary.activities[a].activity, room));
}

void draw_line(int row, const Line& l, const ClassSummary& summary, std::size_t pupil) {
  const ActivityTally& a = summary.activities[l.activity];
  switch (l.kind) {
    case Line::Kind::space:
      return;
    case Line::Kind::unit:
      hanzi(row, unit_col, text_colour, hanzi_from_utf8(a.unit));
      return;
    case Line::Kind::activity: {
      draw_activity_name(row, summary, l.activity, activity_room);
      const ProblemCounts& c = a.counts;
      const std::array<std::string, 5> values = {
          std::to_string(a.pupils), std::to_string(c.problems), percent_text(c.right_first_try, c.problems),
          percent_text(c.right_in_end, c.problems), percent_text(c.answer_shown, c.problems)};
      draw_numbers(row, activity_columns, values);
      return;
    }
    case Line::Kind::mistake: {
      const MistakeTally& m = a.mistakes[l.mistake];
      hanzi(row, mistake_col, value_colour, hanzi_from_utf8(mistake_name(m), mistake_room));
      hanzi(row, mistake_count_col, LIGHTCYAN,
            hanzi_text(std::to_string(m.times) + "次，"_gb + std::to_string(m.pupils) + "人"_gb));
      return;
    }
    case Line::Kind::pupil_activity: {
      hanzi(row, pupil_short_col, LIGHTCYAN, hanzi_from_utf8(activity_short_name(a), 2));
      hanzi(row, pupil_activity_col, text_colour, hanzi_from_utf8(activity_without_number(a), pupil_activity_room));
      const PupilActivity& p = summary.at(pupil, l.activity);
      const std::array<std::string, 4> values = {
          std::to_string(p.counts.problems), std::to_string(p.counts.right_first_try),
          std::to_string(p.counts.right_in_end), std::to_string(p.counts.answer_shown)};
      draw_numbers(row, pupil_columns, values);
      const StateMark& mark = mark_of(p.mastery.state);
      draw_hanzi(row, pupil_columns.back().col, mark.colour, mark.name);
      return;
    }
  }
}

void draw_lines(const ViewPage& page, const ClassSummary& summary) {
  for (std::size_t i = 0; i < page.lines.size(); ++i)
    draw_line(first_row + static_cast<int>(i), page.lines[i], summary, page.pupil);
}

void draw_activities_page(const ViewPage& page, const ClassSummary& summary) {
  draw_headings(practice_heading, activity_columns);
  draw_lines(page, summary);
  const ReadCounts read = read_counts(summary.records);
  hanzi(foot_row, 2, text_colour,
        hanzi_text("记录文件"_gb + std::to_string(read.files) + "个　重复"_gb + std::to_string(read.duplicates) +
                   "个　跳过"_gb + std::to_string(read.rows_skipped) + "行、"_gb + std::to_string(read.files_skipped) +
                   "个文件"_gb));
}

// A state's mark centred on x: a filled bar, or a dot for not tried.
void draw_mark(int x, int row, MasteryState state) {
  const StateMark& mark = mark_of(state);
  // The bar is 24 x 10 pixels, from x - 12 to x + 11, with 3 pixel rows free above and below it in
  // the 16-pixel row; the dot is 4 x 3 near its middle.
  const int top = row_y(row) + 3;
  if (state == MasteryState::not_tried)
    filled_box(x - 2, top + 4, x + 1, top + 6, mark.colour);
  else
    filled_box(x - 12, top, x + 11, top + 9, mark.colour);
}

void draw_grid_page(const ViewPage& page, const ClassSummary& summary, const Names& names) {
  draw_hanzi(header_row, grid_name_col, text_colour, "学生"_gb);
  const std::size_t last = std::min(summary.activities.size(), page.first_activity + grid_columns);
  for (std::size_t a = page.first_activity; a < last; ++a) {
    // The third activity of a page begins at column 8 + 3 * 2 = 14, x 224. Its short name of two
    // characters fills 224 to 255, and the marks, centred on x + 16 = 240, stand under its middle.
    const int x = (grid_first_col + grid_col_width * static_cast<int>(a - page.first_activity)) * cell;
    hanzi(header_row, x / cell, LIGHTCYAN, hanzi_from_utf8(activity_short_name(summary.activities[a]), 2));
    for (std::size_t i = 0; i < page.count; ++i)
      draw_mark(x + cell, first_row + static_cast<int>(i), summary.at(page.first + i, a).mastery.state);
  }
  for (std::size_t i = 0; i < page.count; ++i)
    hanzi(first_row + static_cast<int>(i), grid_name_col, value_colour, names.of(page.first + i, grid_name_room));
  for (const StateMark& mark : state_marks) {
    draw_mark(mark.legend_col * cell, foot_row, mark.state);
    draw_hanzi(foot_row, mark.legend_col + 1, text_colour, mark.name);
  }
}

void draw_pupil_page(const ViewPage& page, const ClassSummary& summary, const Names& names) {
  hanzi(header_row, 2, value_colour, names.of(page.pupil, 20));
  draw_hanzi(pupil_heading_row, practice_heading.col, text_colour, practice_heading.heading);
  for (const Column& c : pupil_columns) draw_hanzi(pupil_heading_row, c.col, text_colour, c.heading);
  for (std::size_t i = 0; i < page.lines.size(); ++i)
    draw_line(pupil_first_row + static_cast<int>(i), page.lines[i], summary, page.pupil);
  // The sums run over all the activities rather than the page's lines, so a pupil whose lines take
  // two pages gets the same foot on both.
  ProblemCounts all;
  RecordTime last = 0;
  int untried = 0;
  for (std::size_t a = 0; a < summary.activities.size(); ++a) {
    const PupilActivity& p = summary.at(page.pupil, a);
    all += p.counts;
    last = std::max(last, p.mastery.last_practised);
    untried += p.counts.problems == 0;
  }
  hanzi(foot_row, 2, text_colour,
        hanzi_text("共用时"_gb + minutes_seconds(all.seconds) + "　　最近练习"_gb + day_text(last) + "　　未练习"_gb +
                   std::to_string(untried) + "项"_gb));
}

void draw_page(const std::vector<ViewPage>& pages, std::size_t at, const ClassSummary& summary, const Names& names) {
  const ViewPage& page = pages[at];
  const char* title = part_names[0].title;
  for (const PartName& p : part_names)
    if (p.part == page.part) title = p.title;
  draw_frame(title, at, pages.size(), names);
  if (summary.pupils.empty()) {
    draw_hanzi(first_row + 1, activity_col, text_colour, nothing_read);
    return;
  }
  switch (page.part) {
    case Part::activities:
      draw_activities_page(page, summary);
      break;
    case Part::grid:
      draw_grid_page(page, summary, names);
      break;
    case Part::pupils:
      draw_pupil_page(page, summary, names);
      break;
  }
}

std::size_t first_of(const std::vector<ViewPage>& pages, Part part) {
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i].part == part) return i;
  // Reached for a class without pupils, whose one page is an activities page: keys 2 and 3 then
  // lead to page 0 instead of ringing the bell.
  return 0;
}

// The page a key leads to from the page at, or none for a key that means
// nothing here.
std::optional<std::size_t> page_after(int code, std::size_t at, const std::vector<ViewPage>& pages) {
  switch (code) {
    case key_code::left:
    case key_code::up:
    case key_code::page_up:
      // Paging does not wrap round: before the first page and after the last the result is empty,
      // and show_class_view rings the bell. Home and End give a page even when it is the one
      // already shown.
      if (at == 0) return std::nullopt;
      return at - 1;
    case key_code::right:
    case key_code::down:
    case key_code::page_down:
      if (at + 1 == pages.size()) return std::nullopt;
      return at + 1;
    case key_code::home:
      return 0;
    case key_code::end:
      return pages.size() - 1;
  }
  switch (char_code(code)) {
    case '1':
      return first_of(pages, Part::activities);
    case '2':
      return first_of(pages, Part::grid);
    case '3':
      return first_of(pages, Part::pupils);
  }
  return std::nullopt;
}

// The key a press stands for: a key as it is; a tap (with no keyboard, on
// a tablet or a touch board) on the screen's right half the next page, on
// its left half the page before; 0 for anything else.
int key_pressed(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::key:
      return event.code;
    case InputEvent::Kind::pointer:
      // A tap becomes a page key so that it takes the same way through page_after, the bell at the
      // first and last page included. The right half begins at x 320.
      return event.x >= screen_width / 2 ? key_code::page_down : key_code::page_up;
    case InputEvent::Kind::text:
      break;
  }
  return 0;
}

}  // namespace

void show_class_view(const ClassSummary& summary) {
  // Worked out once, as the summary does not change during the view. A key moves at, which stays
  // within pages because page_after gives only indices of theirs, or toggles the names, which
  // alters no page's contents.
  const std::vector<ViewPage> pages = view_pages(summary);
  Names names(summary);
  std::size_t at = 0;
  draw_page(pages, at, summary, names);
  while (true) {
    const int code = key_pressed(read_input());
    if (code == 0) continue;
    if (code == key_code::esc) return;
    if (char_code(code) == 'n' || char_code(code) == 'N') {
      names.toggle();
    } else if (const auto next = page_after(code, at, pages)) {
      at = *next;
    } else {
      bell();
      continue;
    }
    draw_page(pages, at, summary, names);
  }
}

void show_class_of(const std::vector<std::string>& folders) {
  show_class_view(summarise_class(read_records(folders), today_record_day()));
}

namespace {

void draw_choose_page(const ClassSummary* summary) {
  draw_titled(choose_title);
  for (std::size_t i = 0; i < choose_lines.size(); ++i)
    draw_hanzi(choose_first_row + 2 * static_cast<int>(i), 2, text_colour, choose_lines[i]);
  if (summary) draw_hanzi(choose_again_row, 2, value_colour, choose_again);
}

}  // namespace

// Asks latest at each turn of the loop, so a new class is noticed after an event or when a view
// closes. The loop has no exit of its own: Esc on the choosing page just draws that page again.
void show_chosen_classes(const std::function<std::shared_ptr<const ClassSummary>()>& latest) {
  std::shared_ptr<const ClassSummary> shown;
  bool open = false;
  while (true) {
    // Compares pointers, not contents: a new object opens its view at once even with the same
    // records, and a null one takes the shown class and its Enter line away. shown shares
    // ownership, which keeps the class alive while its view is open.
    if (std::shared_ptr<const ClassSummary> chosen = latest(); chosen != shown) {
      shown = std::move(chosen);
      open = shown != nullptr;
    }
    if (open) {
      show_class_view(*shown);
      open = false;
      continue;
    }
    draw_choose_page(shown.get());
    const InputEvent event = read_input();
    // A tap needs a class; without one it falls to the next test and is ignored, whereas Enter
    // without a class goes on to the last test and rings the bell.
    if (event.kind == InputEvent::Kind::pointer && shown)
      open = true;  // a tap, as Enter: the class again
    else if (event.kind != InputEvent::Kind::key)
      continue;
    else if (event.code == key_code::enter && shown)
      open = true;
    else if (event.code != key_code::esc)
      bell();
  }
}

// Missing records are found before graphics_start, so a run with nothing to show opens no screen,
// and report_skips must come before the records are moved into the summary. The result is
// no_records_status, 1 when the graphics do not start, or what run_to_the_end gives.
int run_class_program(const std::vector<std::string>& folders) {
  RecordSet records = read_records(folders);
  if (const std::string missing = missing_records(folders, records); !missing.empty()) {
    write_now(STDERR_FILENO, missing);
    return no_records_status;
  }
  report_skips(records);
  if (!graphics_start()) return 1;
  const ClassSummary summary = summarise_class(std::move(records), today_record_day());
  return run_to_the_end([&] { show_class_view(summary); });
}
