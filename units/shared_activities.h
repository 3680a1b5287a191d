// What the power, exponential and logarithm units share: the pieces of their
// activity pages, the one demonstration routine and the one comparison
// routine. Each unit describes its own activities with the tables below
// (texts, positions, curve, value check, summary pages, draws); the routines
// do the rest. Internal to units/.
#pragma once

#include <array>
#include <span>
#include <string>

#include "gb2312.h"
#include "graphing.h"
#include "layout.h"
#include "menus.h"

// ---- pieces of an activity page -------------------------------------------------

struct Point {
  int x, y;
};
// An 8x8 text with its top-left corner at (x, y).
struct Text8 {
  int x, y;
  const char* text;
};
// A GB2312 text from text cell (row, col).
struct HanziText {
  int row, col;
  const char* text;
};

inline constexpr int hanzi_colour = 14;  // Chinese texts: yellow
inline constexpr int white = 15;         // formulas, numbers, curves
inline constexpr int page_background = 1;
inline constexpr int esc_key = 0x011B;

// Counters: a number goes into the blank cell between the two characters.
inline constexpr const char* number_counter = "第　  题"_gb;
inline constexpr const char* right_counter = "对　  题"_gb;
inline constexpr int counter_col = 32;
inline constexpr int counter_number_x = 540;

// Entry rows 0 to 4 of the demonstrations and the power exercise.
inline constexpr int last_entry_row = 4;
constexpr int entry_row_y(int row) { return 152 + 16 * row; }
constexpr int next_entry_row(int row) { return row + 1 > last_entry_row ? 0 : row + 1; }

// A fresh page: cleared in blue, the thick white frame round the screen and
// the coordinate frame of the type. Full-screen viewport, colour white.
void compose_page(int frame_type);
// The frame round the screen alone (full-screen viewport afterwards).
void draw_screen_frame();
void draw_texts(std::span<const Text8> texts, int colour = white);
void draw_hanzi_texts(std::span<const HanziText> texts, int colour = hanzi_colour);
// The curve of the unit in white in the graph viewport; full-screen viewport
// afterwards.
void plot_unit_curve(const ExercisePanels& panels, int curve, double p1);
// Waits for a key with bioskey(0) and keeps it in last_key.
int read_key();
// The character code of a key is the letter, either case.
bool is_letter_key(int key, char lower);

// A "%i" number on screen, kept so that it can be erased by writing it again
// in the background colour.
class ShownNumber {
 public:
  ShownNumber(int x, int y) : x_(x), y_(y) {}
  void show(int value);
  // Writes the shown text in the colour, then sets the colour to white.
  void erase(int background);

 private:
  int x_, y_;
  std::string text_;
};

// ---- demonstrations ---------------------------------------------------------------

inline constexpr const char* demo_key_text = "按Ｄ叠加，按Ｚ总结，ＥＳＣ返回，其它键继续！"_gb;
inline constexpr HanziText any_key_line{24, 20, "任意键继续！"_gb};

// A Z page: either a graph of three curves with their labels beside the
// texts in the text viewport (the right two thirds of the screen), or a page
// of texts alone on the whole screen.
struct SummaryPage {
  bool graph;
  std::array<double, 3> values;      // coefficient p1 of each curve
  std::array<Text8, 3> labels;       // in the graph viewport, white
  std::span<const HanziText> texts;  // yellow
  Text8 mark;                        // yellow, after the texts; no text: none
};

// A demonstration: the pupil types a value per row and sees its curve; D
// overlays on the next row, Z shows the summary pages, any other key starts
// a fresh screen, Esc returns.
struct Demonstration {
  int curve;                       // function_table entry, frame type and plot type
  std::span<const Text8> formula;  // white
  HanziText prompt;                // "请输入...值："
  const char* label;               // "a=" or "N=" before each row's field
  int label_x;
  int field_x;
  bool (*accepts)(float value);  // otherwise two bells and the same row again
  HanziText key_prompt;          // "按Ｄ叠加，按Ｚ总结，..."
  int cursor_x;
  bool erases_cursor;  // after a key other than Esc
  std::span<const SummaryPage> pages;
};

// The item list gives the heading (item 0) and the subtitle (item 1).
void run_demonstration(const Demonstration& demo, const ExercisePanels& panels, ItemList items);

// ---- comparison exercises ---------------------------------------------------------

// One power or logarithm of a problem: the curve's value at arg for p1 = base.
struct Term {
  float base, arg;
};
struct ComparisonProblem {
  std::array<Term, 3> terms;  // A, B and C
  std::array<float, 2> curve_bases;
};

// Two values (three choices) or three (six orderings).
struct ChoiceSet {
  int terms;
  int prompt_col;                  // "请选择：" on row 12
  std::span<const Text8> choices;  // white
  const char* answer_label;        // "答案１－３：" at (19, 2)
  char (*expected)(std::span<const float> values);
};
extern const ChoiceSet two_values;
extern const ChoiceSet three_values;

struct Comparison {
  int curve;  // function_table entry, frame type and plot type
  int subtitle_item;
  int number_row, right_row;      // the counters at (row, 32); numbers 6 pixels lower
  const char* term_format;        // "%c=..." with the letter, then the shown value
  bool base_shown_small;          // the base (else the argument) in the small text
  std::array<Point, 3> term_at;   // the line of each term
  std::array<Point, 3> small_at;  // its raised exponent or lowered base
  const ChoiceSet& choices;
  int curve_count;
  // Draws the problem after srand(time); the problem number for the rule of
  // the multiples of 5.
  ComparisonProblem (*draw)(int problem_number);
};

// A draw of rand() % n, divided by the divisor, plus the offset, held in
// single precision.
float draw_value(int n, double offset, double divisor = 1);
void run_comparison(const Comparison& exercise, const ExercisePanels& panels, ItemList items);
