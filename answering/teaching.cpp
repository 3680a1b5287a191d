#include "teaching.h"

#include <utility>

#include "colour_roles.h"
#include "formula_drawing.h"
#include "gb2312.h"
#include "platform.h"

namespace {

constexpr int message_colour = YELLOW;
constexpr int hint_colour_of_rows = LIGHTCYAN;
constexpr const char* hint_key_text = "Ｈ：提示"_gb;

}  // namespace

std::string hanzi_text(std::string_view mixed) {
  std::string out;
  for (std::size_t i = 0; i < mixed.size(); ++i) {
    const auto c = static_cast<unsigned char>(mixed[i]);
    if (c >= 0x80) {  // a GB2312 pair passes whole
      out += mixed[i];
      if (i + 1 < mixed.size()) out += mixed[++i];
    } else if (c == ' ') {
      out += "\xA1\xA1";
    } else if (c == '\n') {
      out += '\n';
    } else if (c > 0x20 && c < 0x7F) {
      // The full-width form is 0xA3 and the ASCII code plus 0x80: 'x' (0x78) gives A3 F8. Control
      // characters other than '\n' are dropped.
      out += '\xA3';
      out += static_cast<char>(c + 0x80);
    }
  }
  return out;
}

namespace {

// One cell's worth of a teaching text: a GB2312 pair (an ASCII character
// made full-width), a formula's small run, or a line end.
struct TeachingUnit {
  std::string hanzi;
  std::string small;
  NotationLevel level = NotationLevel::line;
  bool line_end = false;
  int halves() const { return hanzi.empty() ? static_cast<int>(small.size()) : 2; }
  // A full-width digit, point or letter: part of a number or a word.
  bool in_word() const {
    if (hanzi.size() != 2 || hanzi[0] != '\xA3') return false;
    const char c = static_cast<char>(hanzi[1] - '\x80');
    return (c >= '0' && c <= '9') || c == '.' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
};

TeachingUnit full_cell(std::string hanzi) { return {std::move(hanzi), "", NotationLevel::line, false}; }

std::vector<TeachingUnit> teaching_units(std::string_view text) {
  std::vector<TeachingUnit> units;
  const auto full = [&](char c) { units.push_back(full_cell(hanzi_text(std::string(1, c)))); };
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      units.push_back(full_cell(std::string(text.substr(i, 2))));
      i += 2;
    } else if (c == '\n') {
      units.push_back({"", "", NotationLevel::line, true});
      ++i;
    } else if (c == '_' && i + 1 < text.size()) {
      ++i;
      std::string base = written_token(text, i, false);
      if (!base.empty()) units.push_back({"", std::move(base), NotationLevel::lowered, false});
      if (i < text.size() && text[i] == ' ') ++i;
    } else if (c == '^' && i + 1 < text.size()) {
      ++i;
      std::string exponent = written_token(text, i, true);
      if (!exponent.empty()) units.push_back({"", std::move(exponent), NotationLevel::raised});
    } else {
      if (c >= 0x20 && c < 0x7F) full(static_cast<char>(c));
      ++i;
    }
  }
  return units;
}

// A row may break before unit b that follows a: not inside a number or a
// word of letters (log), not before an exponent or a base, not between a
// base and its argument.
bool breaks_between(const TeachingUnit& a, const TeachingUnit& b) {
  return !b.hanzi.empty() && a.level != NotationLevel::lowered && !(a.in_word() && b.in_word());
}

// A full-width comma, semicolon or colon: where a clause of a worked step ends.
bool ends_clause(const TeachingUnit& u) { return u.hanzi == "，"_gb || u.hanzi == "；"_gb || u.hanzi == "："_gb; }

TeachingRow row_of(const std::vector<TeachingUnit>& units) {
  TeachingRow row;
  int half = 0;
  for (const TeachingUnit& u : units) {
    if (!u.hanzi.empty()) {
      if (row.empty() || row.back().is_small()) row.push_back({half, ""});
      row.back().hanzi += u.hanzi;
    } else {
      Notation n;
      for (char c : u.small) n.cells.push_back({c, u.level});
      row.push_back({half, "", std::move(n)});
    }
    half += u.halves();
  }
  return row;
}

}  // namespace

std::vector<TeachingRow> teaching_rows(std::string_view mixed) {
  const auto width = [](const std::vector<TeachingUnit>& line) {
    int halves = 0;
    for (const TeachingUnit& u : line) halves += u.halves();
    return halves;
  };
  std::vector<std::vector<TeachingUnit>> lines(1);
  for (TeachingUnit& u : teaching_units(mixed)) {
    if (u.line_end) {
      lines.emplace_back();
      continue;
    }
    std::vector<TeachingUnit>& line = lines.back();
    if (width(line) + u.halves() > 2 * teaching_width) {
      // The row breaks after its last clause that ends in its last quarter,
      // else at its last place that may break, else where it is full.
      const auto next = [&](std::size_t cut) -> const TeachingUnit& { return cut < line.size() ? line[cut] : u; };
      std::size_t cut = line.size();
      while (cut > 1 && !(ends_clause(line[cut - 1]) && breaks_between(line[cut - 1], next(cut)))) --cut;
      if (2 * width({line.begin(), line.begin() + static_cast<std::ptrdiff_t>(cut)}) < 3 * teaching_width) {
        cut = line.size();
        while (cut > 1 && !breaks_between(line[cut - 1], next(cut))) --cut;
      }
      if (cut <= 1) cut = line.size();
      std::vector<TeachingUnit> moved(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
      line.resize(cut);
      lines.push_back(std::move(moved));
    }
    lines.back().push_back(std::move(u));
  }
  std::vector<TeachingRow> rows;
  for (const auto& line : lines) rows.push_back(row_of(line));
  return rows;
}

std::string row_text(const TeachingRow& row) {
  std::string text;
  for (const TeachingPiece& piece : row) {
    if (!piece.is_small()) {
      text += piece.hanzi;
      continue;
    }
    text += piece.small.cells.front().level == NotationLevel::raised ? "^{" : "_{";
    for (const NotationCell& c : piece.small.cells) text += c.c;
    text += '}';
  }
  return text;
}

void ShownRow::show(int row, const TeachingRow& pieces, int colour) {
  erase();
  constexpr int cell = 16, line_dy = 5;  // the small runs' line: raised at the cell's top, lowered in its lower half
  for (const TeachingPiece& piece : pieces) {
    const int x = cell * teaching_col + half_cell * piece.half;
    if (piece.is_small())
      formulas_.emplace_back().show(x, teaching_row_y(row) + line_dy, piece.small, colour);
    else
      texts_.emplace_back().show_hanzi_at(x, teaching_row_y(row), piece.hanzi, colour);
  }
}

void ShownRow::erase() {
  for (ShownText& text : texts_) text.erase();
  for (ShownFormula& f : formulas_) f.erase();
  texts_.clear();
  formulas_.clear();
}

void TeachingRows::show_message(std::string_view message) {
  message_.erase();
  const std::vector<TeachingRow> rows = teaching_rows(message);
  if (!rows.empty()) message_.show(message_row, rows.front(), message_colour);
}

void TeachingRows::erase_message() { message_.erase(); }

void TeachingRows::show_rung(const std::string& rung) {
  for (ShownRow& row : rows_) row.erase();
  const std::vector<TeachingRow> lines = teaching_rows(rung);
  for (std::size_t i = 0; i < lines.size() && i < rows_.size(); ++i)
    rows_[i].show(hint_first_row + static_cast<int>(i), lines[i], hint_colour_of_rows);
}

void TeachingRows::show_hint_key(bool shown) {
  if (!shown) {
    hint_key_.erase();
    return;
  }
  if (!hint_key_.shown())
    hint_key_.show_hanzi_at(16 * teaching_col, teaching_row_y(hint_key_row), hint_key_text, message_colour);
}

void TeachingRows::erase() {
  message_.erase();
  hint_key_.erase();
  for (ShownRow& row : rows_) row.erase();
}
