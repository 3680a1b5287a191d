// The record page: a table of this session's activities, grouped by unit,
// with what the pupil did in each, and where the record is kept.
#include "record_page.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files.h"
#include "gb2312.h"
#include "hanzi.h"
#include "hanzi_utf8.h"
#include "history.h"
#include "input.h"
#include "key_codes.h"
#include "layout.h"
#include "platform.h"
#include "teaching.h"
#include "text_utf8.h"

namespace {

constexpr int cell = 16;       // pixels of a text cell
constexpr int text8_drop = 4;  // an 8x8 text's top below its row's top, to stand in the middle
constexpr int text8_width = 8;
constexpr int right_edge = 628;  // inside the thick frame

constexpr int title_row = 1, title_col = 16;
constexpr int header_row = 3;
constexpr int first_row = 5, last_row = 23;  // the table's rows
constexpr int place_row = 25, place_detail_row = 26, lost_row = 27;
constexpr int return_row = 28, return_col = 16;
constexpr int history_key_col = 23;  // on the last row, after the way back
constexpr int unit_col = 2, activity_col = 3, mistakes_label_col = 4, mistakes_col = 9;

constexpr const char* title = "练习记录"_gb;
constexpr const char* return_line = "任意键返回"_gb;
constexpr const char* history_key_line = "Ｈ：历次练习"_gb;
constexpr const char* class_key_line = "Ｃ：班级情况"_gb;  // the class view of the records folder
constexpr int class_key_col = 2;
constexpr const char* nothing_yet = "本次还没有答过题。"_gb;
constexpr const char* mistakes_label = "常见错误："_gb;
constexpr const char* more_label = "还有更多练习，此页放不下。"_gb;

// The numbers of an activity, each under its heading.
struct Column {
  const char* heading;
  int col;
};
constexpr std::array<Column, 5> columns = {{
    {"题数"_gb, 20},
    {"首次对"_gb, 23},
    {"提示后对"_gb, 27},
    {"次数"_gb, 32},
    {"用时"_gb, 35},
}};
constexpr Column practice_heading = {"练习"_gb, unit_col};

struct PlaceLabel {
  StorePlace::Kind kind;
  const char* text;
};
constexpr std::array<PlaceLabel, 3> place_labels = {{
    {StorePlace::Kind::folder, "记录文件夹："_gb},
    {StorePlace::Kind::file, "记录文件："_gb},
    {StorePlace::Kind::browser, "记录保存在本浏览器中，可在页面上下载。"_gb},
}};
constexpr const char* not_saved_label = "记录没有保存："_gb;
constexpr const char* lost_label = "原文件被移走或删除："_gb;

int row_y(int row) { return cell * row; }

void text8(int x, int row, std::string_view text) {
  setcolor(value_colour);
  outtextxy(x, row_y(row) + text8_drop, std::string(text).c_str());
}

bool wide_byte(char c) { return static_cast<unsigned char>(c) >= 0xA1; }

// A path or a reason as the page shows it (text_mixed): ASCII, Chinese as
// GB2312 pairs two cells wide, any other character as □; a text longer
// than the room cut at its start, where paths differ least, never inside a
// character.
std::string fit_text(std::string_view text, int x) {
  const std::string shown = mixed_from_utf8(text);
  const std::size_t room = static_cast<std::size_t>((right_edge - x) / text8_width);
  if (shown.size() <= room) return shown;
  const std::size_t least = shown.size() - (room - 3);
  std::size_t from = 0;
  while (from < least) from += wide_byte(shown[from]) ? 2 : 1;
  return "..." + shown.substr(std::min(from, shown.size()));
}

// ASCII in the 8x8 font, Chinese in the Hanzi font, from x on the row.
void text_mixed(int x, int row, std::string_view text) {
  setcolor(value_colour);
  for (std::size_t i = 0; i < text.size();) {
    const bool wide = wide_byte(text[i]);
    std::size_t j = i;
    while (j < text.size() && wide_byte(text[j]) == wide) j += wide ? 2 : 1;
    const std::string run(text.substr(i, j - i));
    if (wide) {
      draw_hanzi_at(x, row_y(row), value_colour, run.c_str());
    } else {
      outtextxy(x, row_y(row) + text8_drop, run.c_str());
    }
    x += static_cast<int>(run.size()) * text8_width;  // a pair is two cells wide
    i = j;
  }
}

// Seconds as minutes and seconds: 135 -> "2:15".
std::string duration_text(double seconds) {
  const long whole = static_cast<long>(seconds + 0.5);
  const long s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

// A mistake as the page names it: its message up to the colon that begins
// the explanation ("k和b的位置颠倒了"), else the whole message, else its tag.
std::string mistake_name(const MistakeCount& m) {
  if (m.message.empty()) return m.tag;
  constexpr std::string_view colon = "："_gb;
  for (std::size_t i = 0; i + 1 < m.message.size();) {
    if (m.message.compare(i, colon.size(), colon) == 0) return m.message.substr(0, i);
    i += static_cast<unsigned char>(m.message[i]) >= 0x80 ? 2 : 1;
  }
  return m.message;
}

// The commonest mistakes with their counts, for the Hanzi font from column
// mistakes_col to the frame, as many whole ones as fit.
std::string mistakes_text(const std::vector<MistakeCount>& mistakes) {
  constexpr std::size_t room = (right_edge / cell - mistakes_col) * 2;  // bytes of GB2312 pairs
  std::string text;
  for (const MistakeCount& m : mistakes) {
    const std::string entry =
        hanzi_text((text.empty() ? "" : "，"_gb) + mistake_name(m) + "×"_gb + std::to_string(m.count));
    if (text.size() + entry.size() > room) {
      if (text.empty()) text = entry.substr(0, room);  // one that does not fit alone is cut
      break;
    }
    text += entry;
  }
  return text;
}

void draw_numbers(int row, const ActivitySummary& a) {
  const std::array<std::string, columns.size()> values = {std::to_string(a.problems), std::to_string(a.right_first_try),
                                                          std::to_string(a.right_after_hints),
                                                          std::to_string(a.attempts), duration_text(a.seconds)};
  for (std::size_t i = 0; i < columns.size(); ++i) text8(columns[i].col * cell, row, values[i]);
}

// The activities of each unit under its name, units in the order first
// practised. Returns false when the table had no room for all.
bool draw_table(const std::vector<ActivitySummary>& activities) {
  std::vector<std::string_view> units;
  for (const ActivitySummary& a : activities)
    if (std::find(units.begin(), units.end(), a.name.unit) == units.end()) units.push_back(a.name.unit);
  int row = first_row;
  for (const std::string_view unit : units) {
    bool named = false;  // the unit's name goes above its first activity, with it or not at all
    for (const ActivitySummary& a : activities) {
      if (a.name.unit != unit) continue;
      const int rows_needed = (named ? 0 : 1) + (a.mistakes.empty() ? 1 : 2);
      if (row + rows_needed - 1 > last_row) return false;
      if (!named) draw_hanzi(row++, unit_col, text_colour, std::string(unit).c_str());
      named = true;
      draw_hanzi(row, activity_col, text_colour, a.name.activity);
      draw_numbers(row++, a);
      if (a.mistakes.empty()) continue;
      draw_hanzi(row, mistakes_label_col, text_colour, mistakes_label);
      draw_hanzi(row++, mistakes_col, value_colour, mistakes_text(a.mistakes).c_str());
    }
  }
  return true;
}

const char* place_label(StorePlace::Kind kind) {
  for (const PlaceLabel& p : place_labels)
    if (p.kind == kind) return p.text;
  return "";
}

// Where the record is kept, or why it is not.
void draw_place(const SessionRecord& record) {
  const StorePlace place = record.place();
  if (record.failure().failed()) {
    draw_hanzi(place_row, unit_col, text_colour, not_saved_label);
    const int x = (unit_col + 7) * cell;
    text_mixed(x, place_row, fit_text(record.failure().reason(), x));
    text_mixed(unit_col * cell, place_detail_row, fit_text(record.failure().place(), unit_col * cell));
    return;
  }
  const char* label = place_label(place.kind);
  draw_hanzi(place_row, unit_col, text_colour, label);
  if (place.kind == StorePlace::Kind::browser) return;
  text_mixed(unit_col * cell, place_detail_row, fit_text(place.text, unit_col * cell));
  const std::string lost = record.lost_file();
  if (lost.empty()) return;
  draw_hanzi(lost_row, unit_col, text_colour, lost_label);
  const int x = (unit_col + 10) * cell;
  text_mixed(x, lost_row, fit_text(lost, x));
}

ClassViewOpener class_view_opener = nullptr;

// The folder the session's record goes to, where the class's records are
// too, when the class view can be opened for it; none in the browser.
std::optional<std::string> records_folder_of(const StorePlace& place) {
  if (!class_view_opener) return std::nullopt;
  if (place.kind == StorePlace::Kind::folder) return place.text;
  if (place.kind == StorePlace::Kind::file) return folder_of(place.text);
  return std::nullopt;
}

// The letter's key, either case.
bool letter_pressed(const InputEvent& input, char lower) {
  return input.kind == InputEvent::Kind::key && (char_code(input.code) | 0x20) == lower;
}

}  // namespace

void begin_framed_page() {
  full_screen_viewport();
  setbkcolor(page_background);
  clearviewport();
  frame_box(screen_layout.menu_boxes, whole_screen_box, 0, frame_colour, THICK_WIDTH);
  full_screen_viewport();
}

void begin_record_page(const char* page_title) {
  begin_framed_page();
  draw_hanzi(title_row, title_col, text_colour, page_title);
}

InputEvent end_record_page() {
  draw_hanzi(return_row, return_col, text_colour, return_line);
  return read_input();
}

void set_class_view_opener(ClassViewOpener open) { class_view_opener = open; }

void show_record_page(const SessionRecord& record) {
  const std::optional<std::string> folder = records_folder_of(record.place());
  for (;;) {
    begin_record_page(title);
    const auto& activities = record.activities();
    if (activities.empty()) {
      draw_hanzi(first_row + 1, activity_col, text_colour, nothing_yet);
    } else {
      draw_hanzi(header_row, practice_heading.col, text_colour, practice_heading.heading);
      for (const Column& c : columns) draw_hanzi(header_row, c.col, text_colour, c.heading);
      if (!draw_table(activities)) draw_hanzi(last_row + 1, activity_col, text_colour, more_label);
    }
    draw_place(record);
    draw_hanzi(return_row, history_key_col, text_colour, history_key_line);
    if (folder) draw_hanzi(return_row, class_key_col, text_colour, class_key_line);
    const InputEvent input = end_record_page();
    if (folder && letter_pressed(input, 'c')) {
      class_view_opener({*folder});
      continue;
    }
    if (letter_pressed(input, 'h')) show_history_page(history_now());
    return;
  }
}
