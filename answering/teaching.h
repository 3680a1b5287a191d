// What a wrong answer teaches: the known wrong forms of a question with
// their messages, and the ladder of hints up to the worked solution, shown
// in the teaching rows below every exercise's answer rows.
//
// Rows 25 to 28 of every exercise page: the mistake's message on row 25,
// the hint rung (or, after the reveal, the worked solution) on rows 26 to 28,
// each from column 2, at most 36 characters a row. "Ｈ：提示" stands at
// (24, 2) while a hint can be asked for.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formula_drawing.h"
#include "shown_text.h"

inline constexpr int message_row = 25;
inline constexpr int hint_first_row = 26, hint_row_count = 3;
inline constexpr int teaching_col = 2, teaching_width = 36;  // characters a row
inline constexpr int hint_key_row = 24;
// The pixel row where a teaching row's cells start. From the hint key's row
// on, each of the hint key, the message and the rungs stands a pixel below
// the one above it, so that a full-height glyph never touches the glyph of
// another row (the reveal's on row 23, the hint key's, the message's); the
// rungs of one ladder keep the cell pitch between them.
constexpr int teaching_row_y(int row) {
  const int gap = row < hint_key_row ? 0 : row - hint_key_row + 1;
  return 16 * row + (gap < 3 ? gap : 3);
}

// A text for the Hanzi font from a mix of GB2312 and ASCII: each ASCII
// character becomes its full-width form (a space the ideographic space), so
// that numbers filled in at run time stand in the 16x16 cells too.
std::string hanzi_text(std::string_view mixed);

// A piece of a teaching row from its place: Hanzi text (16 pixels a
// character), or a formula's raised or lowered run in the 8x8 font
// (formula_drawing.h, 8 pixels a character). The pieces follow each other
// without a gap: what comes after a run of odd length starts half a cell on.
inline constexpr int half_cell = 8;  // pixels
struct TeachingPiece {
  int half;  // half cells from the row's first cell
  std::string hanzi;
  Notation small = {};
  bool is_small() const { return hanzi.empty(); }
  int halves() const { return is_small() ? static_cast<int>(small.cells.size()) : static_cast<int>(hanzi.size()); }
};
using TeachingRow = std::vector<TeachingPiece>;

// A mixed text (GB2312 and ASCII, as a rung) laid out in rows of at most
// teaching_width cells (twice as many half cells), at the line ends ('\n') it has and wherever a row
// is full, never inside a number nor between a base and its exponent.
// Written as a textbook writes it: "x^2", "2^(x-3)" (the brackets dropped)
// and "a^x" raise their exponents, "log_4 x" and "log_0.5 x" lower their
// bases next to the argument (the blank after the base goes), "y_0" its
// index.
std::vector<TeachingRow> teaching_rows(std::string_view mixed);
// A row as one line, for tests: the Hanzi as they are, a raised run as
// ^{...}, a lowered one as _{...}.
std::string row_text(const TeachingRow& row);

// A step of the hint ladder: one text (GB2312 and ASCII mixed, '\n' between
// rows) of up to three rows. The last rung of a ladder is the worked
// solution, ending with the answer.
using HintLadder = std::vector<std::string>;

// The teaching rows of one question: what they show and how they clear.
// A teaching row on the page, erased without repeating it.
class ShownRow {
 public:
  void show(int row, const TeachingRow& pieces, int colour);
  void erase();
  bool shown() const { return !texts_.empty() || !formulas_.empty(); }

 private:
  std::vector<ShownText> texts_;
  std::vector<ShownFormula> formulas_;
};

class TeachingRows {
 public:
  // The mistake's message (GB2312 and ASCII, as a rung) on row 25.
  void show_message(std::string_view message);
  // The message's erasure: a right answer's mark stands without an earlier
  // try's diagnosis.
  void erase_message();
  // Rung i of the ladder on rows 26 to 28, in place of what stood there.
  void show_rung(const std::string& rung);
  // "Ｈ：提示" at (24, 2), or its erasure.
  void show_hint_key(bool shown);
  // Everything the rows show.
  void erase();

 private:
  ShownRow message_;
  ShownText hint_key_;
  std::array<ShownRow, hint_row_count> rows_;
};
