/*
 * Draws and runs two pages that settle the pupil's name, one a scrolling list, the other a typing
 * field above names used before. Both place their rows with row_y and move a frame drawn by
 * mark_row, reading one input event per pass of their loops. Names are kept in UTF-8 and fitted to
 * the Chinese font just for drawing, so what the caller gets back is the full name even where the
 * screen shows it cut.
 */
#include "name_page.h"

#include <algorithm>
#include <cstring>

#include "gb2312.h"
#include "hanzi.h"
#include "hanzi_utf8.h"
#include "input.h"
#include "key_codes.h"
#include "layout.h"
#include "platform.h"
#include "record_page.h"
#include "text_utf8.h"

namespace {

constexpr int cell = 16;
// The lists' rows: list_step pixels apart from list_top.
constexpr int list_left = 64, list_top = 52, list_step = 20, list_rows = 20;
// 33 cells of 16 pixels from x = 64 end at 592, inside the frame's right edge at 600; the field's
// 32 cells and its cursor fill the same width.
constexpr std::size_t name_cells = 33;   // inside the highlight's frame
constexpr std::size_t field_cells = 32;  // and the cursor after them
constexpr int highlight_colour_ = RED;

constexpr const char* list_title = "请选择你的名字"_gb;
constexpr const char* other_item = "其他（输入名字）"_gb;
constexpr const char* no_name_item = "不记名"_gb;
constexpr const char* name_title = "请输入你的名字"_gb;
constexpr const char* used_label = "以前用过的名字："_gb;
constexpr const char* name_help = "Ｅｎｔｅｒ：确定　　Ｅｓｃ：返回"_gb;

int row_y(int row) { return list_top + list_step * row; }

// Drawn in page_background it wipes a frame drawn before. A frame reaches 18 pixels below its
// row's top and the next row's starts at 17, so neighbours overlap: wipe the old one before
// drawing the new.
void mark_row(int row, int colour) {
  setcolor(colour);
  rectangle(list_left - 6, row_y(row) - 3, 600, row_y(row) + cell + 2);
  setcolor(WHITE);
}

// The list's entries from first on, a row each, as many as fit.
void draw_entries(const std::vector<std::string>& shown, int first) {
  clear_rect(list_left - 8, row_y(0) - 4, 604, row_y(list_rows) + 4);
  for (int i = 0; i < list_rows && first + i < static_cast<int>(shown.size()); ++i)
    draw_hanzi_at(list_left, row_y(i), text_colour, shown[static_cast<std::size_t>(first + i)].c_str());
}

// The list's key loop: the chosen entry's index, or -1 for Esc.
int list_choice(const std::vector<std::string>& shown, int item) {
  const int count = static_cast<int>(shown.size());
  // Starts the view so that the item is visible: item 25 gives first = 6 and stands on the last of
  // the 20 rows.
  int first = std::max(0, item - list_rows + 1);
  draw_entries(shown, first);
  while (true) {
    mark_row(item - first, highlight_colour_);
    const InputEvent input = read_input();
    if (input.kind == InputEvent::Kind::pointer) {
      const int row = (input.y - list_top + 3) / list_step;
      // The test of y is needed because division rounds towards zero: y = 40 would give -9 / 20 =
      // 0, the first row, though it lies above the list.
      if (input.y >= list_top - 3 && row < list_rows && first + row < count) return first + row;
      continue;
    }
    if (input.kind != InputEvent::Kind::key) continue;
    if (input.code == key_code::enter) return item;
    if (input.code == key_code::esc) return -1;
    if (input.code != key_code::up && input.code != key_code::down) {
      bell();
      continue;
    }
    mark_row(item - first, page_background);
    // Adding count - 1 steps back without going negative: of 22 entries, Up from 0 leads to 21.
    item = input.code == key_code::up ? (item + count - 1) % count : (item + 1) % count;
    // Scrolls no further than needed to keep the item in view. With 30 entries, Up from item 0
    // wraps to 29 and first becomes 10; Down from there brings both back to 0.
    const int new_first = std::clamp(first, item - list_rows + 1, item);
    if (new_first != first) draw_entries(shown, first = new_first);
  }
}

bool printable_ascii(int code) {
  const int c = char_code(code);
  return c >= 0x20 && c < 0x7F;
}

// Takes off the last UTF-8 character.
void erase_last(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // The loop has removed the continuation bytes, so this takes the lead byte, or a lone ASCII
  // character; an empty text stays empty.
  if (!text.empty()) text.pop_back();
}

// Strips ASCII spaces only, and a text of nothing else becomes empty, which means no name.
std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The name page: the field on the lists' first row, the names used before
// from their fourth, under their label.
constexpr int used_first_row = 3, used_rows = list_rows - used_first_row;

void draw_field(const std::string& typed) {
  clear_rect(list_left, row_y(0), 598, row_y(0) + cell - 1);
  draw_hanzi_at(list_left, row_y(0), value_colour, (fitted_hanzi_end(typed, field_cells) + "＿"_gb).c_str());
}

}  // namespace

std::string shown_name(const std::string& utf8, std::size_t cells) { return fitted_hanzi(utf8, cells); }

NameChoice choose_from_class_list(std::span<const std::string> names, const std::string& last_used) {
  begin_record_page(list_title);
  std::vector<std::string> shown;
  for (const std::string& name : names) shown.push_back(shown_name(name, name_cells));
  shown.push_back(other_item);
  shown.push_back(no_name_item);
  // Compares the full names, not the fitted ones, and takes the first of equal ones. If none
  // matches, the highlight starts at entry 0, which is 其他 when the class list is empty.
  const auto last = std::find(names.begin(), names.end(), last_used);
  const int chosen = list_choice(shown, last == names.end() ? 0 : static_cast<int>(last - names.begin()));
  const int count = static_cast<int>(names.size());
  if (chosen < 0) return {NameChoice::Kind::end};
  if (chosen < count) return {NameChoice::Kind::name, names[static_cast<std::size_t>(chosen)]};
  // Relies on the order of the two push_back calls above: index count is 其他, count + 1 is 不记名.
  return {chosen == count ? NameChoice::Kind::other : NameChoice::Kind::no_name};
}

std::optional<std::string> type_a_name(std::span<const std::string> used_before) {
  begin_record_page(name_title);
  draw_hanzi(28, 12, text_colour, name_help);
  // At most 17 names fit below the label; later ones are neither drawn nor reachable with the
  // arrow keys.
  const int used = std::min(static_cast<int>(used_before.size()), used_rows);
  if (used > 0) draw_hanzi_at(list_left - cell, row_y(used_first_row - 1), text_colour, used_label);
  for (int i = 0; i < used; ++i)
    draw_hanzi_at(list_left, row_y(used_first_row + i), text_colour,
                  shown_name(used_before[static_cast<std::size_t>(i)], name_cells).c_str());
  std::string typed;
  int item = -1;  // the field; from 0 a name used before
  set_text_input(true);
  // Each return from the loop goes through this, so text input is switched off however the page is
  // left.
  const auto done = [](std::optional<std::string> name) {
    set_text_input(false);
    return name;
  };
  while (true) {
    draw_field(typed);
    if (item >= 0) mark_row(used_first_row + item, highlight_colour_);
    const InputEvent input = read_input();
    if (input.kind == InputEvent::Kind::text) {
      // Letters and digits come as keys too: of the composed text only the
      // characters beyond ASCII are taken.
      for (const char c : std::string_view(input.text.data()))
        if (static_cast<unsigned char>(c) >= 0x80) typed += c;
      while (utf8_length(typed) > max_typed_name) erase_last(typed);
      typed = valid_utf8(typed);
      continue;
    }
    if (input.kind != InputEvent::Kind::key) continue;
    const int code = input.code;
    if (code == key_code::esc) return done(std::nullopt);
    if (code == key_code::enter) return done(item >= 0 ? used_before[static_cast<std::size_t>(item)] : trimmed(typed));
    if (code == key_code::down || code == key_code::up) {
      if (item >= 0) mark_row(used_first_row + item, page_background);
      // Stops at both ends instead of wrapping: Up from the first name gives -1, the field, and
      // Down stays on the last name. With no names item remains -1.
      if (used > 0) item = code == key_code::down ? std::min(item + 1, used - 1) : std::max(item - 1, -1);
      continue;
    }
    if (code == key_code::backspace) {
      erase_last(typed);
    } else if (printable_ascii(code) && utf8_length(typed) < max_typed_name) {
      // A character typed when the field already holds max_typed_name fails the test above and
      // rings the bell instead.
      typed += static_cast<char>(char_code(code));
    } else {
      bell();
    }
  }
}
