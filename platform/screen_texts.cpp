// The texts on the screen: each noted with its cells and the pixels it set,
// looked at again against the framebuffer when its lines are asked for.
#include "screen_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform.h"
#include "stable_order.h"

namespace {

constexpr int ascii_cell = 8;
constexpr int hanzi_cell = 16;
constexpr unsigned char first_code_byte = 0xA1;
// Room made at first for a character's pixels: half its cell's.
constexpr std::size_t glyph_room(int cell) { return static_cast<std::size_t>(cell * cell / 2); }
constexpr std::string_view wide_space = "\xA1\xA1";
// Shown: this share of a text's pixels keep its colour, and no more than
// this share of the rest of its cells have that colour too.
constexpr int kept_percent = 90;
constexpr int background_percent = 50;
// Texts noted between two looks; beyond it the gone ones are forgotten early.
constexpr std::size_t prune_at = 2048;
// Texts on one line this far apart (pixels) are two lines: a list beside a
// typed line is not read again with it.
constexpr int apart_gap = 8 * ascii_cell;
// A short ASCII text (at most script_length characters) standing this many
// pixels above or below an ASCII text it overlaps across, over its blank
// cells or just after it, is its exponent or base.
constexpr std::size_t script_length = 4;
constexpr int least_shift = 2, most_shift = 12;
// An ASCII text in a line of Chinese stands this far below the line's top
// (in the middle of the 16 rows); one above or below that is raised or
// lowered.
constexpr int middle_drop = 4, middle_slack = 5;

bool keeping = false;
int picture_depth = 0;  // PictureTexts living
int script_level = 0;   // of the ScriptText living: -1 raised, +1 lowered
bool typing = false;    // a TypedText living
int open_field = 0, fields = 0;
struct Highlight {
  int left = 0, top = 0, right = -1, bottom = -1, colour = 0;
};
Highlight highlight;
std::vector<NotedText> noted;
NotedText pending;  // the text being drawn, noted when it is drawn
bool pending_wide = false;
// Chinese text being drawn, one piece a character, each with the pixels
// set in its cell; or the ASCII text drawn, as it is noted.
std::vector<NotedText> pieces;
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

bool is_ascii(const NotedText& t) { return t.bottom - t.top + 1 == ascii_cell; }

// The cells of an ASCII text, one string each.
std::vector<std::string> cells_of(const NotedText& t) {
  std::vector<std::string> cells;
  for (char c : t.text) cells.emplace_back(1, c);
  return cells;
}

std::string joined(const std::vector<std::string>& cells) {
  std::string text;
  for (const std::string& c : cells) text += c;
  return text;
}

// Whether the short text s stands raised or lowered into the host's line
// (over its blank cells or just after it): -1 raised, +1 lowered, 0 not.
int script_shift(const NotedText& s, const NotedText& host) {
  if (&s == &host || !is_ascii(s) || s.text.size() > script_length) return 0;
  if (s.left < host.left || s.left > host.right + 1) return 0;
  const int expected = is_ascii(host) ? host.top : host.top + middle_drop;
  const int slack = is_ascii(host) ? least_shift - 1 : middle_slack;
  const int shift = s.top - expected;
  if (std::abs(shift) <= slack || std::abs(shift) > most_shift) return 0;
  if (is_ascii(host)) {
    const int first = (s.left - host.left) / ascii_cell, last = (s.right - host.left) / ascii_cell;
    for (int c = first; c <= last && c < static_cast<int>(host.text.size()); ++c)
      if (host.text[static_cast<std::size_t>(c)] != ' ') return 0;
  } else if (host.text != std::string(wide_space)) {
    // In a line of Chinese: beside the character, not over it.
    if (s.left <= host.right) return 0;
  }
  return shift < 0 ? -1 : 1;
}

// Whether the text s, raised or lowered by its drawer, follows the host
// straight on its line.
bool follows(const NotedText& s, const NotedText& host) {
  return &s != &host && s.left == host.right + 1 && s.top <= host.bottom && host.top <= s.bottom;
}

// The script appended to a text or cell: a run of the same level goes on
// between its marks.
void append_script(std::string& text, const std::string& script) {
  if (!text.empty() && text.back() == script.back()) {
    text.insert(text.size() - 1, script.substr(1, script.size() - 2));
    return;
  }
  text += script;
}

// A "/" drawn over the "=" of an ASCII text: the pair reads as not equal.
bool strikes_equals(const NotedText& s, const NotedText& host) {
  if (&s == &host || s.text != "/" || !is_ascii(host) || s.top != host.top) return false;
  if (s.left < host.left || s.left > host.right || (s.left - host.left) % ascii_cell != 0) return false;
  return host.text[static_cast<std::size_t>((s.left - host.left) / ascii_cell)] == '=';
}

// The texts with each exponent or base put into its host's text in its
// place, between the script marks, and each "/" over a "=" made one sign.
std::vector<NotedText> with_scripts(std::vector<NotedText> texts) {
  std::vector<std::vector<std::string>> cells(texts.size());
  std::vector<char> taken(texts.size(), false);  // bytes, not vector<bool>: its bit code for this one use
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (is_ascii(texts[i])) cells[i] = cells_of(texts[i]);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const NotedText& s = texts[i];
    for (std::size_t h = 0; h < texts.size() && !taken[i]; ++h) {
      NotedText& host = texts[h];
      if (taken[h]) continue;
      if (strikes_equals(s, host)) {
        cells[h][static_cast<std::size_t>((s.left - host.left) / ascii_cell)] = std::string(1, not_equal);
        taken[i] = true;
        continue;
      }
      const int shift = s.script != 0 ? (follows(s, host) ? s.script : 0) : script_shift(s, host);
      if (shift == 0) continue;
      const std::string script =
          (shift < 0 ? raised_open : lowered_open) + s.text + (shift < 0 ? raised_close : lowered_close);
      if (!is_ascii(host)) {
        // Told after its Chinese character, as if typed there.
        append_script(host.text, script);
        host.right = std::max(host.right, s.right);
      } else {
        auto& host_cells = cells[h];
        const auto first = static_cast<std::size_t>((s.left - host.left) / ascii_cell);
        const auto last = static_cast<std::size_t>((s.right - host.left) / ascii_cell);
        if (first >= host_cells.size()) {
          if (host_cells.empty()) host_cells.emplace_back();
          append_script(host_cells.back(), script);
        } else {
          host_cells[first] = script;
          for (std::size_t c = first + 1; c <= last && c < host_cells.size(); ++c) host_cells[c].clear();
        }
        host.right = std::max(host.right, s.right);
      }
      taken[i] = true;
    }
  }
  std::vector<NotedText> out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (taken[i]) continue;
    if (is_ascii(texts[i])) texts[i].text = joined(cells[i]);
    if (texts[i].script != 0)  // raised or lowered with nothing before it: marked alone
      texts[i].text = (texts[i].script < 0 ? raised_open : lowered_open) + texts[i].text +
                      (texts[i].script < 0 ? raised_close : lowered_close);
    out.push_back(std::move(texts[i]));
  }
  return out;
}

// The texts in reading order: top to bottom, those whose cells share a
// band of rows on one line, left to right, a space where a gap of a cell
// or more parts them; a wide gap starts another line.
std::vector<std::string> lines_of(const std::vector<NotedText>& texts) {
  std::vector<const NotedText*> order;
  for (const NotedText& t : texts) order.push_back(&t);
  stable_sort_by(order, [](const NotedText* a, const NotedText* b) { return a->top < b->top; });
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
    stable_sort_by(line.texts, [](const NotedText* a, const NotedText* b) { return a->left < b->left; });
    std::string text;
    int right = -1;
    for (const NotedText* t : line.texts) {
      if (!text.empty() && t->left - right > apart_gap) {
        out.push_back(std::move(text));
        text.clear();
      }
      if (!text.empty() && t->left - right > ascii_cell) text += ' ';
      text += t->text;
      right = t->right;
    }
    out.push_back(std::move(text));
  }
  return out;
}

// The texts inside the highlight while its frame shows, on one line.
std::string highlighted_item() {
  const Highlight& h = highlight;
  if (h.right < h.left) return {};
  const std::uint8_t* screen = framebuffer();
  const auto at = [&](int x, int y) {
    x = std::clamp(x, 0, screen_width - 1);
    y = std::clamp(y, 0, screen_height - 1);
    return screen[y * screen_width + x];
  };
  if (at(h.left, h.top) != h.colour || at(h.right, h.bottom) != h.colour) return {};
  std::vector<NotedText> inside;
  for (const NotedText& t : noted)
    if (t.left >= h.left && t.right <= h.right && t.top >= h.top && t.bottom <= h.bottom) inside.push_back(t);
  std::string item;
  for (const std::string& line : lines_of(with_scripts(std::move(inside)))) item += (item.empty() ? "" : " ") + line;
  return item;
}

}  // namespace

TextDrawing::TextDrawing(int x, int y, std::string_view text, TextScript script) {
  if (!keeping || drawing || picture_depth > 0) return;
  viewporttype view{};
  getviewsettings(&view);
  const bool wide = script == TextScript::gb2312;
  const int cell = wide ? hanzi_cell : ascii_cell;
  const int count = static_cast<int>(wide ? text.size() / 2 : script == TextScript::sign ? 1 : text.size());
  if (count == 0) return;
  pending = {
      view.left + x,
      view.top + y,
      view.left + x + count * cell - 1,
      view.top + y + cell - 1,
      script == TextScript::ascii ? ascii_text(text) : std::string(text.substr(0, 2 * static_cast<std::size_t>(count))),
      {},
      0,
      typing ? open_field : 0,
      script_level};
  pending_wide = wide;
  pieces.clear();
  if (wide) {
    for (int k = 0; k < count; ++k) {
      pieces.push_back({pending.left + k * hanzi_cell,
                        pending.top,
                        pending.left + (k + 1) * hanzi_cell - 1,
                        pending.bottom,
                        pending.text.substr(2 * static_cast<std::size_t>(k), 2),
                        {},
                        0,
                        pending.field});
      pieces.back().pixels.reserve(glyph_room(hanzi_cell));
    }
  } else {
    pending.pixels.reserve(static_cast<std::size_t>(count) * glyph_room(ascii_cell));
  }
  drawing = &pending;
}

// Chinese text is kept character by character, so that what is drawn into
// its cells (a number in a wide space) reads in its place.
TextDrawing::~TextDrawing() {
  if (drawing != &pending) return;
  drawing = nullptr;
  if (!pending_wide) {
    if (pending.pixels.empty()) return;
    pieces.clear();
    pieces.push_back(std::move(pending));
  } else if (std::all_of(pieces.begin(), pieces.end(), [](const NotedText& p) { return p.pixels.empty(); })) {
    return;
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
  pieces.clear();
}

void keep_screen_texts(bool keep) {
  keeping = keep;
  forget_screen_texts();
}

void note_text_pixel(int index) {
  if (!drawing) return;
  if (!pending_wide) {
    drawing->pixels.push_back(index);
    return;
  }
  const int piece =
      std::clamp((index % screen_width - drawing->left) / hanzi_cell, 0, static_cast<int>(pieces.size()) - 1);
  pieces[static_cast<std::size_t>(piece)].pixels.push_back(index);
}

void forget_screen_texts() {
  noted.clear();
  highlight = {};
}

std::vector<NotedText> noted_screen_texts() { return noted; }

void put_back_screen_texts(std::vector<NotedText> texts) { noted = std::move(texts); }

ScriptText::ScriptText(TextLevel level) { script_level = level == TextLevel::raised ? -1 : 1; }
ScriptText::~ScriptText() { script_level = 0; }

PictureTexts::PictureTexts() { ++picture_depth; }
PictureTexts::~PictureTexts() { --picture_depth; }

TypedText::TypedText() { typing = true; }
TypedText::~TypedText() { typing = false; }

void open_typing_field() { open_field = ++fields; }
void close_typing_field() { open_field = 0; }

void note_highlight(int left, int top, int right, int bottom, int colour) {
  if (keeping) highlight = {left, top, right, bottom, colour};
}

std::vector<std::string> screen_text_lines() {
  forget_gone();
  std::vector<NotedText> told;
  for (const NotedText& t : noted)
    if (t.field == 0 || t.field != open_field) told.push_back(t);
  std::vector<std::string> out = lines_of(with_scripts(std::move(told)));
  if (const std::string item = highlighted_item(); !item.empty()) out.push_back(highlighted_mark + item);
  return out;
}
