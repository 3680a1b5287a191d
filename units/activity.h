// What every activity is built from: the page (colours, texts, the
// heading, the coordinate frame), the counters of a run of problems, the
// draws of a problem's numbers, an exercise (one problem at a time) and its
// page (ExerciseKind), which ActivityProblems (units.h) asks. The
// linear exercises, the quadratic, inverse and comparison exercises, the
// demonstrations and the translation lessons use these pieces and no others.
// Internal to units/.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "answering.h"
#include "formatted_text.h"
#include "gb2312.h"
#include "graphing.h"
#include "input.h"
#include "key_codes.h"
#include "layout.h"
#include "problem_random.h"
#include "problems.h"
#include "shown_text.h"
#include "units.h"

// ---- colours, texts and positions ---------------------------------------------------

struct Point {
  int x, y;
};
// An 8x8 text with its top-left corner at (x, y).
struct Text8 {
  int x, y;
  const char* text;
};
// A GB2312 text from text cell (row, col).
struct Label {
  int row, col;
  const char* text;
  int colour = text_colour;
};

// A number "%f" writes as zero is written as zero, never as "-0.000000": a
// negative zero (0 divided by a negative number) or a rounding residue just
// below it becomes 0. Other values pass unchanged.
template <typename Value>
Value without_signed_zero(Value v) {
  if constexpr (std::is_floating_point_v<Value>) {
    constexpr Value shown_as_zero = 5e-7;  // below half of "%f"'s last digit
    if (v > -shown_as_zero && v < shown_as_zero) return Value{0};
  }
  return v;
}

// A page text (equation, number, answer) formatted as printf does
// (formatted_text.h), numbers that show as zero without a sign; up to 63
// characters are kept.
std::string page_text(const char* format, std::initializer_list<FormatValue> values);
template <typename... Values>
std::string format_text(const char* format, Values... values) {
  return page_text(format, {FormatValue(without_signed_zero(values))...});
}

// The text cell column where a label following the 8x8 text drawn from
// pixel x starts: the first whole cell after the text and one blank
// character.
constexpr int col_after(int x, std::string_view text) {
  constexpr int glyph = 8, cell = 16;
  return (x + glyph * (static_cast<int>(text.size()) + 1) + cell - 1) / cell;
}

// Draws the labels in their colours; erase_labels draws them again in the
// background colour.
void draw_labels(std::span<const Label> labels);
void erase_labels(std::span<const Label> labels);
// An 8x8 text at a screen pixel, in white unless the colour is given; the
// colour is white afterwards.
void draw_text(Point at, const char* text, int colour = value_colour);
void draw_texts(std::span<const Text8> texts, int colour = value_colour);

// ---- the page ------------------------------------------------------------------------

// A fresh page: the whole screen cleared in blue inside the thick white border
// round it, the coordinate frame of the type when there is one, then the
// heading lines. Full-screen viewport, colour white afterwards.
void compose_page(std::optional<Frame> frame, std::span<const Label> heading = {});

// The curve in white (or the colour) and a thin solid line in the graph
// viewport of the exercise pages; the full-screen viewport is active and
// the colour white afterwards. A point the curve leaves out is a hollow
// ring: y = x^0 has none at x = 0, so a ring stands at (0, 1).
void plot_in_graph(const PlottedCurve& curve, int colour = value_colour);

// The pupil's wrong answer where it is a graph, drawn in the graph viewport
// in its own colour beside the right one, and "你的答案" in that colour
// below the graph, after a sample of the mark or curve, saying whose it is.
// A point is a small cross; a point the frame does not show is not drawn
// (nor its label). The full-screen
// viewport and white are set afterwards.
inline constexpr Label pupil_answer_label{15, 3, "你的答案"_gb, pupil_answer_colour};
void mark_pupil_point(const Frame& frame, double x, double y);
void plot_pupil_curve(const CurveFunction& f, const Frame& frame);

// "任意键继续！" at cell (24, 25), where the lessons and exercise seven's
// revealed parts wait.
inline constexpr Label continue_line{24, 25, "任意键继续！"_gb};
// Shows the label, waits for any key (or a tap), then erases the label.
void wait_at(const Label& prompt);
// The key's character code is the letter, either case; a press is no letter.
bool is_letter_key(std::optional<int> key, char lower);

// Entry rows 0 to 4 of the demonstrations and the power exercise.
inline constexpr int last_entry_row = 4;
constexpr int entry_row_y(int row) { return 152 + 16 * row; }
constexpr int next_entry_row(int row) { return row + 1 > last_entry_row ? 0 : row + 1; }

// ---- counters ------------------------------------------------------------------------

// The labels of the counters: a number goes into the blank cell.
inline constexpr const char* number_counter = "第　  题"_gb;
inline constexpr const char* right_counter = "对　  题"_gb;

// A counter: its label at text cell (row, 32) and its number in the label's
// blank cell, at x = 540 and 6 pixels below the row's top. The number owns
// its erase.
class Counter {
 public:
  Counter(const char* label, int row);
  void draw_label() const;
  void show(int value);
  // The shown number in the background colour; white afterwards.
  void erase();

 private:
  const char* label_;
  int row_;
  ShownText number_;
};

// The counters of a run of problems, showing its tally.
struct ExerciseRun {
  ExerciseRun(int problem_row, int count_row)
      : problem_counter(number_counter, problem_row), count_counter(right_counter, count_row) {}
  // Both labels and both numbers, on a new page.
  void draw_counters(const Tally& tally);
  // Both numbers again, the last problem's erased, on the page it is on.
  void redraw_numbers(const Tally& tally);
  // After an answer: the count erased and written again.
  void redraw_count(const Tally& tally);

  Counter problem_counter, count_counter;
};

// ---- a problem's numbers -------------------------------------------------------------

// A problem from draw() that is not the previous one: drawn again while it
// equals it, so that a pupil never meets one problem twice in a row by
// chance. previous becomes the problem returned.
template <typename Problem, typename Draw>
Problem draw_unlike(std::optional<Problem>& previous, Draw draw) {
  constexpr int enough_draws = 100;  // every draw has many more problems than one
  Problem problem = draw();
  for (int i = 0; previous && problem == *previous && i < enough_draws; ++i) problem = draw();
  previous = problem;
  return problem;
}

// ---- exercises -----------------------------------------------------------------------

// How the pupil's answers to a problem ended: counted (right at the first
// attempt, without the worked solution), not counted, or left with Esc at
// an answer field or the retry prompt (the exercise ends at once, the
// problem not counted, nothing more shown).
enum class Asked { counted, not_counted, left };
constexpr Asked counted_if(bool counted) { return counted ? Asked::counted : Asked::not_counted; }
// What one answer sequence says of its problem.
inline Asked asked_of(const AnswerResult& result) { return result.left ? Asked::left : counted_if(result.counted); }

// One exercise's problem at a time, as ActivityProblems (units.h) asks it:
// draw_problem with the generator, the problem opened on the attempt path
// with problem_text, the page composed with the counters (or the counters'
// numbers renewed on the same page), ask, the count redrawn at once,
// complete and then ask_next. The exercise keeps its previous problem and
// draws unlike it.
//
// The order of the virtual functions is chosen for the web page: those that
// may wait stand where std::function's functions of their type do not
// (problem_text not fourth, beside its __clone; complete not fifth or
// sixth, beside its destroy and destroy_deallocate), so that the page's
// analysis of what can wait (tools/asyncify_list.py, by vtable slot) does
// not take every std::function's copy or destruction for a way to a wait.
class Exercise {
 public:
  virtual ~Exercise() = default;
  // Draws the problem with the exercise's draw function (problems.h),
  // steered by the steer; the exercise's own problems are numbered from 1.
  virtual void draw_problem(ProblemRandom& random, int problem_number, const Steer& steer) = 0;
  // Shows the question on the page, reads and judges the answer and gives
  // the feedback; returns how the answers ended. An exercise whose pupil
  // left returns at once, showing nothing more.
  virtual Asked ask() = 0;
  // The end of the problem: "ＥＳＣ返回，其它键继续！" and a key; Esc
  // leaves, any other key or a tap brings the next problem on a fresh page.
  virtual NextProblem ask_next();
  // The problem as the page states it, its formulas in ASCII, for the
  // attempts; an exercise whose problem is typed by the pupil sets it on the
  // attempt path once it is known.
  virtual std::string problem_text() const = 0;
  // Completes the page once the answer is judged (the graph).
  virtual void complete() = 0;
};

// What the exercise loop shows of an exercise on every page and how it makes
// the exercise: the coordinate frame, the cells of the heading (the title,
// then the row's item as the subtitle on subtitle_row from subtitle_col, or
// none), the rows of its counters.
struct ExerciseKind {
  static constexpr int subtitle_row = 3, no_subtitle = -1;
  Frame frame;
  int title_row, title_col;
  int subtitle_col;
  int problem_row, count_row;
  std::unique_ptr<Exercise> (*make)();
};

// The make of an ExerciseKind: the exercise Body made from the arguments,
// which live as long as the program.
template <typename Body, const auto&... body_args>
std::unique_ptr<Exercise> make_exercise() {
  return std::make_unique<Body>(body_args...);
}

// Ends the program when an exercise cannot get the memory it needs: the
// message on standard error, exit status 1.
[[noreturn]] void end_for_lack_of_memory();
