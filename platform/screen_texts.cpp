// The texts on the screen: each noted with its cells and the pixels it set,
// looked at again against the framebuffer when its lines are asked for.
#include "screen_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform.h"

namespace {

constexpr int ascii_cell = 8;
constexpr int hanzi_cell = 16;
constexpr unsigned char first_code_byte = 0xA1;
constexpr std::string_view wide_space = "\xA1\xA1";
// Shown: this share of a text's pixels keep its colour, and no more than
// this share of the rest of its cells have that colour too.
constexpr int kept_percent = 90;
constexpr int background_percent = 50;
// Texts noted between two looks; beyond it the gone ones are forgotten early.
constexpr std::size_t prune_at = 2048;

bool keeping = false;
std::vector<NotedText> noted;
NotedText pending;  // the text being drawn, noted when it is drawn
bool pending_wide = false;
NotedText* drawing = nullptr;  // &pending while a text is drawn and kept

std::string ascii_text(std::string_view text) {
  std::string out;
  for (char c : text) out += c >= ' ' && c <= '~' ? c : ' ';
  return out;
}

// A text of blanks and underlines (the entry field's cursor) says nothing,
// nor a wide space or a pair outside the code table (its cell is blank).
bool says_something(const std::string& text, bool wide) {
  if (wide)
    return text != wide_space && std::all_of(text.begin(), text.end(),
                                             [](char c) { return static_cast<unsigned char>(c) >= first_code_byte; });
  return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && c != '_'; });
}

bool shown(const NotedText& t, const std::uint8_t* screen) {
  if (t.pixels.empty()) return false;
  const auto kept = std::count_if(t.pixels.begin(), t.pixels.end(), [&](int i) { return screen[i] == t.colour; });
  if (kept * 100 < static_cast<long>(t.pixels.size()) * kept_percent) return false;
  long cells = 0, alike = 0;
  for (int y = std::max(t.top, 0); y <= std::min(t.bottom, screen_height - 1); ++y)
    for (int x = std::max(t.left, 0); x <= std::min(t.right, screen_width - 1); ++x) {
      ++cells;
      alike += screen[y * screen_width + x] == t.colour;
    }
  const long rest = cells - static_cast<long>(t.pixels.size());
  return rest <= 0 || (alike - kept) * 100 <= rest * background_percent;
}

void forget_gone() {
  const std::uint8_t* screen = framebuffer();
  std::erase_if(noted, [&](const NotedText& t) { return !shown(t, screen); });
}

struct Line {
  int top, bottom;
  std::vector<const NotedText*> texts;
};

}  // namespace

TextDrawing::TextDrawing(int x, int y, std::string_view text, TextScript script) {
  if (!keeping || drawing) return;
  viewporttype view{};
  getviewsettings(&view);
  const bool wide = script == TextScript::gb2312;
  const int cell = wide ? hanzi_cell : ascii_cell;
  const int count = static_cast<int>(wide ? text.size() / 2 : text.size());
  if (count == 0) return;
  pending = {view.left + x,
             view.top + y,
             view.left + x + count * cell - 1,
             view.top + y + cell - 1,
             wide ? std::string(text.substr(0, 2 * count)) : ascii_text(text),
             {},
             0};
  pending_wide = wide;
  drawing = &pending;
}

// Chinese text is kept character by character, so that what is drawn into
// its cells (a number in a wide space) reads in its place.
TextDrawing::~TextDrawing() {
  if (drawing != &pending) return;
  drawing = nullptr;
  if (pending.pixels.empty()) return;
  std::vector<NotedText> pieces;
  if (!pending_wide) {
    pieces.push_back(std::move(pending));
  } else {
    const int count = static_cast<int>(pending.text.size() / 2);
    for (int k = 0; k < count; ++k)
      pieces.push_back({pending.left + k * hanzi_cell,
                        pending.top,
                        pending.left + (k + 1) * hanzi_cell - 1,
                        pending.bottom,
                        pending.text.substr(2 * static_cast<std::size_t>(k), 2),
                        {},
                        0});
    for (int i : pending.pixels)
      pieces[std::min((i % screen_width - pending.left) / hanzi_cell, count - 1)].pixels.push_back(i);
  }
  if (noted.size() >= prune_at) forget_gone();
  for (NotedText& piece : pieces) {
    if (piece.pixels.empty() || !says_something(piece.text, pending_wide)) continue;
    piece.colour = framebuffer()[piece.pixels.front()];
    // The same text drawn again in its place is one text.
    std::erase_if(
        noted, [&](const NotedText& o) { return o.left == piece.left && o.top == piece.top && o.text == piece.text; });
    noted.push_back(std::move(piece));
  }
}

void keep_screen_texts(bool keep) {
  keeping = keep;
  forget_screen_texts();
}

void note_text_pixel(int index) {
  if (drawing) drawing->pixels.push_back(index);
}

void forget_screen_texts() { noted.clear(); }

std::vector<NotedText> noted_screen_texts() { return noted; }

void put_back_screen_texts(std::vector<NotedText> texts) { noted = std::move(texts); }

std::vector<std::string> screen_text_lines() {
  forget_gone();
  std::vector<const NotedText*> order;
  for (const NotedText& t : noted) order.push_back(&t);
  std::stable_sort(order.begin(), order.end(), [](const NotedText* a, const NotedText* b) { return a->top < b->top; });
  std::vector<Line> lines;
  for (const NotedText* t : order) {
    const int middle = (t->top + t->bottom) / 2;
    auto line =
        std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return middle >= l.top && middle <= l.bottom; });
    if (line == lines.end())
      lines.push_back({t->top, t->bottom, {t}});
    else
      line->texts.push_back(t);
  }
  std::vector<std::string> out;
  for (Line& line : lines) {
    std::stable_sort(line.texts.begin(), line.texts.end(),
                     [](const NotedText* a, const NotedText* b) { return a->left < b->left; });
    std::string text;
    int right = -1;
    for (const NotedText* t : line.texts) {
      if (!text.empty() && t->left - right > ascii_cell) text += ' ';
      text += t->text;
      right = t->right;
    }
    out.push_back(std::move(text));
  }
  return out;
}
