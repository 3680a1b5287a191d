// The texts to be seen on the screen, for a back end that tells them to a
// screen reader (the web page's).
//
// While keeping is on, every text drawn is noted with the pixels it set:
// outtextxy's own, and Chinese text, whose drawer marks its drawing with a
// TextDrawing. A text counts as shown while nearly all of its pixels still
// have its colour and that colour stands out from the rest of its cells; a
// text drawn over, cleared or overdrawn in its background's colour is gone.
// screen_text_lines() gives the shown texts as lines in reading order: top
// to bottom, texts whose cells share a band of rows on one line, left to
// right, a space where a gap of a cell or more parts them. The lines are
// GB2312 text as the program's own (ASCII as it is, Chinese in pairs of
// bytes from 0xA1), which a reader decodes as such (a browser's
// TextDecoder("gbk")), with these marks for what GB2312 cannot write:
//
// - a short text raised or lowered into its line (an exponent, a base:
//   the "2" of (x+4)², the "a" of logₐx), found by its place or told by its
//   drawer (ScriptText), stands in its place between script marks:
//   raised_open ... raised_close, lowered_open ... lowered_close;
// - a "/" drawn over a "=" is not_equal;
// - the menus' highlighted item is a line of its own at the end, after
//   highlighted_mark.
//
// Not told: the picture's own texts (axis letters, ticks, numbers: drawn
// while a PictureTexts lives), and the characters of an entry field while
// it is open (told once it closes, with the answer's judgement).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// ASCII in 8x8 cells, GB2312 pairs in 16x16 cells, or one GB2312 pair told
// for a sign drawn as lines in an 8x8 cell (π, √, ·, ∈ of a formula).
enum class TextScript { ascii, gb2312, sign };

inline constexpr char raised_open = '\x01', raised_close = '\x02';
inline constexpr char lowered_open = '\x03', lowered_close = '\x04';
inline constexpr char highlighted_mark = '\x05';
inline constexpr char not_equal = '\x06';

// A text noted as drawn.
struct NotedText {
  int left, top, right, bottom;  // its cells, screen pixels, inclusive
  std::string text;              // ASCII, or one GB2312 pair
  std::vector<int> pixels;       // the screen indices it set
  int colour = 0;
  int field = 0;   // the entry field it was typed in, or 0
  int script = 0;  // -1 raised, +1 lowered, as its drawer said (ScriptText)
};

// Notes the text drawn while it lives, at (x, y) of the current viewport:
// 8x8 cells of ASCII, or 16x16 cells of GB2312 pairs.
class TextDrawing {
 public:
  TextDrawing(int x, int y, std::string_view text, TextScript script);
  ~TextDrawing();
  TextDrawing(const TextDrawing&) = delete;
  TextDrawing& operator=(const TextDrawing&) = delete;
};

// Texts drawn while one lives stand raised (an exponent) or lowered (a
// base, an index) into the text drawn just before them on their line (a
// formula in textbook notation): told between the script marks after it,
// whatever their distance from its line.
enum class TextLevel { raised, lowered };
class ScriptText {
 public:
  explicit ScriptText(TextLevel level);
  ~ScriptText();
  ScriptText(const ScriptText&) = delete;
  ScriptText& operator=(const ScriptText&) = delete;
};

// Texts drawn while one lives are the picture's own (an axis's letters,
// ticks and numbers): not noted.
class PictureTexts {
 public:
  PictureTexts();
  ~PictureTexts();
  PictureTexts(const PictureTexts&) = delete;
  PictureTexts& operator=(const PictureTexts&) = delete;
};

// Characters drawn while one lives are typed into the entry field opened
// last (open_typing_field): held back until it closes.
class TypedText {
 public:
  TypedText();
  ~TypedText();
  TypedText(const TypedText&) = delete;
  TypedText& operator=(const TypedText&) = delete;
};
void open_typing_field();
void close_typing_field();

// The menus' highlight: the rectangle (screen pixels, inclusive) framed in
// its colour; the texts inside it are the highlighted item while the
// frame's corners still have that colour.
void note_highlight(int left, int top, int right, int bottom, int colour);

// Off at first: the desktop keeps nothing. Turning it either way forgets
// what was noted.
void keep_screen_texts(bool keep);
// Called by the raster operations for each pixel they set (a screen index).
void note_text_pixel(int index);
// The lines of the shown texts; texts no longer shown are forgotten.
std::vector<std::string> screen_text_lines();
void forget_screen_texts();
// The noted texts, to be put back with the screen they were on after
// something else was drawn over it.
std::vector<NotedText> noted_screen_texts();
void put_back_screen_texts(std::vector<NotedText> texts);
