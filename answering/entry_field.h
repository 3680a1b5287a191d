// The answer entry field: a row of 10-pixel character cells in the 8x8 font
// with an underscore cursor under the current cell. The pupil types, moves
// with Left and Right, deletes with Backspace and Del and ends the entry
// with Enter; the text is left in the caller's AnswerBuffer. The field does
// not judge it. The typed characters always stand in cells 0 on without a
// gap: Right stops one cell past the last character.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

// The characters an answer is typed with, the only ones the field takes.
inline constexpr std::string_view answer_chars = "0123456789xX.+-*/^:;()";
constexpr bool is_answer_char(char c) { return c != 0 && answer_chars.find(c) != std::string_view::npos; }
// A formula of the free graphing page also takes letters (the names of its
// functions and constants) and the comma between a logarithm's base and its
// argument; no ":" or ";".
inline constexpr std::string_view formula_chars =
    "0123456789.+-*/^(),abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

inline constexpr int field_cell_width = 10;  // pixels from one cell to the next

// The bytes behind a field of length len: cells 0 to len (len + 1 cells) and
// a terminating zero, len + 2 bytes. Byte i is cell i; a zero byte is an
// empty cell, so the text ends at the first empty cell.
class AnswerBuffer {
 public:
  // A negative length is taken as 0 (a one-character field).
  explicit AnswerBuffer(int len);

  int len() const { return static_cast<int>(bytes_.size()) - 2; }
  // The text read as a zero-terminated string.
  std::string_view text() const { return bytes_.data(); }
  const char* c_str() const { return bytes_.data(); }
  // Cell i (0 to len); outside the cells reads 0 and writes are ignored.
  char cell(int i) const;
  void set_cell(int i, char c);
  // Removes cell i: cells i + 1 to len move one place left, cell len empties.
  void remove_cell(int i);
  void clear();

 private:
  std::vector<char> bytes_;
};

// Sets the colour, draws "_" at (x, y + 4), sets the colour back to white.
// Drawn in the background colour it erases a cursor drawn at the same place.
void draw_cursor(int x, int y, int colour);

// Opens the field with its first cell at (x, y) (full-screen viewport),
// empties the buffer and reads keys with bioskey(0) until Enter (after at
// least one accepted character) or the key after a character typed into the
// last cell. Accepts the answer characters, the brackets from the "(" and
// ")" keys of the main keyboard only; other keys ring the bell, and so do
// Left in cell 0, Right one cell past the last character (or in cell len)
// and Backspace in cell 0. Backspace removes the character before the
// cursor, Del the one under it; the characters to its right move one cell
// left (with Backspace the cursor too).
// Returns with the full-screen viewport active and the colour white.
//
// A key the field does not take (H, Esc, ...) goes first to the field's
// owner, when it has given owner_keys: the owner may do something with the
// field still open (show a hint), or close the field without an answer.
// True when the field closed with an answer, false when the owner closed it.
enum class OwnerKey { not_taken, taken, closes };
using OwnerKeys = std::function<OwnerKey(int code)>;
bool read_answer(int x, int y, AnswerBuffer& buffer, const OwnerKeys& owner_keys = {});

// Clears every cell of the field at (x, y) of length len, each character's
// whole 10-pixel cell, so that no typed character stays on screen.
void clear_answer_field(int x, int y, int len);

// The field's key handling, one key at a time, without reading the keyboard:
// read_answer drives it with bioskey(0); tests and fuzzers drive it directly.
class EntryField {
 public:
  // Opens the field: remembers the background colour, empties the buffer
  // and draws the cursor in cell 0. It takes the given characters (the
  // answer characters unless said otherwise).
  EntryField(int x, int y, AnswerBuffer& buffer, std::string_view characters = answer_chars);
  // Handles one key code; true when the field has closed.
  bool handle_key(int code);
  // Whether handle_key gives the key a meaning in the field (a character,
  // an editing key, Enter), not only the bell.
  bool takes(int code) const;
  // Closes the field as it stands: the cursor goes.
  void close();
  // The cell the cursor stands under (len + 1 once the last cell is typed).
  int cursor_cell() const { return (cursor_ - x_) / field_cell_width; }

 private:
  void accept(char c);
  void move_cursor(int cells);
  void delete_under_cursor();
  void delete_before_cursor();
  void clear_cell(int cell, int bottom);

  int x_, y_;
  AnswerBuffer& buffer_;
  std::string_view characters_;
  int background_;
  int cursor_;
  bool accepted_ = false;
};
