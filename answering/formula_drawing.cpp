// The drawer of formulas in textbook notation.
#include "formula_drawing.h"

#include <optional>
#include <utility>

#include "colour_roles.h"
#include "gb2312.h"
#include "platform.h"
#include "screen_texts.h"

namespace {

// Turns ASCII formulas into cells on three levels and draws them on the page, 8 pixels to a
// character. written_notation walks the text once, taking the run after "^" or "_" from
// written_token, and draw_notation draws a notation's cells and then its radical bars.
// ShownFormula keeps what it last drew, because it erases by drawing the same cells again in the
// background colour.
constexpr int glyph = 8;

// The signs the 8x8 font lacks as a reader is told them.
const char* sign_text(char c) {
  switch (c) {
    case notation_pi:
      return "π"_gb;
    case notation_root:
      return "√"_gb;
    case notation_dot:
      return "×"_gb;  // read as the product it is
    case notation_element:
      return "∈"_gb;
    default:
      return nullptr;
  }
}

// The signs the 8x8 font lacks, in the cell at (x, y), as lines.
void draw_sign(char c, int x, int y) {
  const char* told = sign_text(c);
  // Lives until the function returns, so a sign's strokes are drawn while it exists; an ordinary
  // character has none.
  const std::optional<TextDrawing> noted =
      told ? std::optional<TextDrawing>(std::in_place, x, y, told, TextScript::sign) : std::nullopt;
  switch (c) {
    case notation_pi:
      line(x + 1, y + 1, x + 6, y + 1);
      line(x + 2, y + 1, x + 2, y + 7);
      line(x + 5, y + 1, x + 5, y + 6);
      putpixel(x + 6, y + 7, getcolor());
      break;
    case notation_root:  // the hook; its bar starts at the top right
      line(x, y + 4, x + 2, y + 7);
      // Rises to y - 2, the height draw_notation gives the bar, so that hook and bar meet.
      line(x + 2, y + 7, x + 6, y - 2);
      line(x + 6, y - 2, x + 7, y - 2);
      break;
    case notation_dot:
      line(x + 3, y + 3, x + 4, y + 3);
      line(x + 3, y + 4, x + 4, y + 4);
      break;
    case notation_element:  // a rounded E without its spine's ends
      line(x + 6, y + 1, x + 3, y + 1);
      line(x + 2, y + 2, x + 1, y + 3);
      line(x + 1, y + 4, x + 2, y + 5);
      line(x + 3, y + 6, x + 6, y + 6);
      line(x + 1, y + 3, x + 5, y + 3);
      line(x + 1, y + 4, x + 5, y + 4);
      break;
    default: {
      const char text[2] = {c, 0};
      outtextxy(x, y, text);
    }
  }
}

int level_dy(NotationLevel level) {
  return level == NotationLevel::raised    ? notation_raised_dy
         : level == NotationLevel::lowered ? notation_lowered_dy
                                           : 0;
}

}  // namespace

void draw_notation(int x0, int y0, const Notation& notation, int colour) {
  setcolor(colour);
  for (std::size_t i = 0; i < notation.cells.size(); ++i) {
    const NotationCell& c = notation.cells[i];
    std::optional<ScriptText> told;  // for a screen reader
    if (c.level != NotationLevel::line)
      told.emplace(c.level == NotationLevel::raised ? TextLevel::raised : TextLevel::lowered);
    draw_sign(c.c, x0 + glyph * static_cast<int>(i), y0 + level_dy(c.level));
  }
  for (const NotationBar& bar : notation.bars) {
    const int y = y0 + level_dy(bar.level) - 2;
    // The last cell is included: cells 1 to 3 from x0 = 0 give a bar from pixel 8 to 31.
    line(x0 + glyph * bar.first, y, x0 + glyph * (bar.last + 1) - 1, y);
  }
  setcolor(value_colour);
}

std::string written_token(std::string_view text, std::size_t& i, bool exponent) {
  const std::size_t from = i;
  const auto is_digit = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
  const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // Depth counting finds the matching bracket, so inner pairs stay: "((a+1)b)" gives "(a+1)b".
  // Without a closing bracket the rest of the text is the token.
  if (exponent && i < text.size() && text[i] == '(') {
    int depth = 0;
    for (; i < text.size(); ++i) {
      if (text[i] == '(') ++depth;
      if (text[i] == ')' && --depth == 0) break;
    }
    const std::string inside(text.substr(from + 1, i - from - 1));
    if (i < text.size()) ++i;
    return inside;
  }
  if (exponent && i < text.size() && text[i] == '-') ++i;
  // A single letter is the whole token: "x^ab" raises only the a. A minus already passed stays in
  // front of it.
  if (i < text.size() && is_letter(text[i])) return std::string(text.substr(from, ++i - from));
  while (i < text.size() && is_digit(text[i])) ++i;
  // Empty when no digit or point follows; i then still stands on the character that ended the
  // token.
  return std::string(text.substr(from, i - from));
}

Notation written_notation(std::string_view text) {
  Notation notation;
  const auto add = [&](std::string_view run, NotationLevel level) {
    for (char c : run) notation.cells.push_back({c, level});
  };
  for (std::size_t i = 0; i < text.size();) {
    // A "_" or "^" at the very end has nothing to shift and stays as a plain cell.
    if (text[i] == '_' && i + 1 < text.size()) {
      ++i;
      add(written_token(text, i, false), NotationLevel::lowered);
      if (i < text.size() && text[i] == ' ') ++i;
    } else if (text[i] == '^' && i + 1 < text.size()) {
      ++i;
      add(written_token(text, i, true), NotationLevel::raised);
    } else {
      add(text.substr(i++, 1), NotationLevel::line);
    }
  }
  return notation;
}

void ShownFormula::show(int x, int y, Notation notation, int colour) {
  // Must come before the fields change, since erasing redraws the old notation at the old place.
  erase();
  x_ = x;
  y_ = y;
  notation_ = std::move(notation);
  shown_ = true;
  draw_notation(x_, y_, notation_, colour);
}

void ShownFormula::erase() {
  if (!shown_) return;
  draw_notation(x_, y_, notation_, getbkcolor());
  shown_ = false;
}
