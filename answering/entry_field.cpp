// The answer entry field and its cursor.
#include "entry_field.h"

#include <algorithm>

#include "key_codes.h"
#include "layout.h"
#include "platform.h"
#include "screen_texts.h"

namespace {

// Cell clearing reaches one pixel left of the character and two above it.
constexpr int clear_left = 1;
constexpr int clear_top = 2;
constexpr int typed_clear_bottom = 8;     // below the row when a character is typed
constexpr int deleted_clear_bottom = 10;  // below the row when Del redraws cells
constexpr int cursor_drop = 4;            // the "_" is drawn this far below the row

// A typed character: a screen reader is told it once the field closes.
void draw_char(int x, int y, char c) {
  const char text[2] = {c, 0};
  const TypedText typed;
  outtextxy(x, y, text);
}

// The keys the field takes: those of its characters, the brackets only from
// the main keyboard.
bool accepted_key(int code, std::string_view characters) {
  const char c = static_cast<char>(char_code(code));
  if (c == '(' || c == ')') return code == key_code::open_paren || code == key_code::close_paren;
  return c != 0 && characters.find(c) != std::string_view::npos;
}

}  // namespace

// ---- the buffer -------------------------------------------------------------------

AnswerBuffer::AnswerBuffer(int len) : bytes_(static_cast<std::size_t>(std::max(len, 0)) + 2, 0) {}

char AnswerBuffer::cell(int i) const { return i >= 0 && i <= len() ? bytes_[static_cast<std::size_t>(i)] : 0; }

void AnswerBuffer::set_cell(int i, char c) {
  if (i >= 0 && i <= len()) bytes_[static_cast<std::size_t>(i)] = c;
}

void AnswerBuffer::remove_cell(int i) {
  if (i < 0 || i > len()) return;
  for (int j = i; j < len(); ++j) set_cell(j, cell(j + 1));
  set_cell(len(), 0);
}

void AnswerBuffer::clear() { std::fill(bytes_.begin(), bytes_.end(), 0); }

// ---- drawing -------------------------------------------------------------------------

void draw_cursor(int x, int y, int colour) {
  setcolor(colour);
  outtextxy(x, y + cursor_drop, "_");
  setcolor(field_colour);
}

void clear_answer_field(int x, int y, int len) {
  const int cells = std::max(len, 0) + 1;
  clear_rect(x - 2, y - clear_top, x + field_cell_width * cells, y + typed_clear_bottom);
}

// ---- the field ------------------------------------------------------------------------

EntryField::EntryField(int x, int y, AnswerBuffer& buffer, std::string_view characters)
    : x_(x), y_(y), buffer_(buffer), characters_(characters), background_(getbkcolor()), cursor_(x) {
  draw_cursor(cursor_, y_, field_colour);
  buffer_.clear();
  open_typing_field();
}

bool EntryField::takes(int code) const {
  if (cursor_cell() > buffer_.len()) return true;  // any key closes the full field
  if (code == key_code::enter || code == key_code::backspace) return true;
  if (char_code(code)) return accepted_key(code, characters_);
  const int scan = scan_code(code);
  return scan == scan_code(key_code::left) || scan == scan_code(key_code::right) || scan == scan_code(key_code::del);
}

void EntryField::close() {
  draw_cursor(cursor_, y_, background_);
  close_typing_field();
}

bool EntryField::handle_key(int code) {
  const bool after_field = cursor_cell() > buffer_.len();
  if (code == key_code::enter) {
    // Enter before anything was typed leaves the (empty) text as it is.
    if (!accepted_) {
      bell();
      return false;
    }
    close();
    return true;
  }
  if (after_field) {
    bell();
    close();
    return true;
  }
  if (code == key_code::backspace) {
    delete_before_cursor();
    return false;
  }
  if (char_code(code)) {
    if (accepted_key(code, characters_))
      accept(static_cast<char>(char_code(code)));
    else
      bell();
    return false;
  }
  switch (scan_code(code)) {
    case scan_code(key_code::left):
      move_cursor(-1);
      break;
    case scan_code(key_code::right):
      move_cursor(+1);
      break;
    case scan_code(key_code::del):
      delete_under_cursor();
      break;
    default:
      bell();
  }
  return false;
}

void EntryField::accept(char c) {
  accepted_ = true;
  draw_cursor(cursor_, y_, background_);
  clear_cell(cursor_cell(), typed_clear_bottom);
  buffer_.set_cell(cursor_cell(), c);
  setcolor(field_colour);
  draw_char(cursor_, y_, c);
  cursor_ += field_cell_width;
  draw_cursor(cursor_, y_, field_colour);
}

void EntryField::move_cursor(int cells) {
  const int target = cursor_cell() + cells;
  // No gap before a character: at most the cell after the text.
  const int last = std::min(static_cast<int>(buffer_.text().size()), buffer_.len());
  if (target < 0 || target > last) {
    bell();
    return;
  }
  draw_cursor(cursor_, y_, background_);
  cursor_ = x_ + field_cell_width * target;
  draw_cursor(cursor_, y_, field_colour);
}

// Removes the character under the cursor; the characters to its right, up to
// the last cell, move one cell left on screen and in the buffer alike.
void EntryField::delete_under_cursor() {
  const int p = cursor_cell();
  const int len = buffer_.len();
  if (p >= len) return;
  buffer_.remove_cell(p);
  for (int i = p; i <= len; ++i) clear_cell(i, deleted_clear_bottom);
  setcolor(field_colour);
  for (int i = p; i <= len; ++i)
    if (buffer_.cell(i)) draw_char(x_ + field_cell_width * i, y_, buffer_.cell(i));
  draw_cursor(cursor_, y_, field_colour);
}

void EntryField::delete_before_cursor() {
  if (cursor_cell() == 0) {
    bell();
    return;
  }
  move_cursor(-1);
  delete_under_cursor();
}

void EntryField::clear_cell(int cell, int bottom) {
  const int left = x_ + field_cell_width * cell;
  clear_rect(left - clear_left, y_ - clear_top, left + field_cell_width - clear_left, y_ + bottom);
}

bool read_answer(int x, int y, AnswerBuffer& buffer, const OwnerKeys& owner_keys) {
  EntryField field(x, y, buffer);
  bool answered = true;
  for (;;) {
    const int code = bioskey(0);
    if (owner_keys && !field.takes(code)) {
      const OwnerKey owner = owner_keys(code);
      if (owner == OwnerKey::closes) {
        field.close();
        answered = false;
        break;
      }
      if (owner == OwnerKey::taken) continue;
    }
    if (field.handle_key(code)) break;
  }
  full_screen_viewport();
  setcolor(field_colour);
  return answered;
}
