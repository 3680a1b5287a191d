// The frame the seven linear exercises share: the page every problem starts
// from, the problem number and score, the lines drawn after the answer and
// the wait that ends every problem. Used by linear.cpp and its tests.
#pragma once

#include <array>
#include <cstdio>
#include <new>
#include <span>

#include "layout.h"
#include "menus.h"

// Colours of the exercise pages.
inline constexpr int page_background = 1;  // blue
inline constexpr int text_colour = 14;     // Chinese texts: yellow
inline constexpr int value_colour = 15;    // formulas, numbers, lines: white
inline constexpr int hint_colour = 4;      // the accuracy hints: red

// A text of the exercise's own, formatted into storage of its own (no heap).
using Text = std::array<char, 64>;

template <typename... Args>
Text format_text(const char* format, Args... args) {
  Text text{};
  std::snprintf(text.data(), text.size(), format, args...);
  return text;
}

// "<prefix>%fx%f" when b is negative, else "<prefix>%fx+%f"; a negative
// zero is written as 0.
Text format_line(const char* prefix, float k, float b);

struct Point {
  int x, y;
};
// A Chinese text at a text cell.
struct Label {
  int row, col;
  const char* text;
  int colour = text_colour;
};
// Draws the labels in their colours; erase_labels draws them again in the
// background colour.
void draw_labels(std::span<const Label> labels);
void erase_labels(std::span<const Label> labels);
// An 8x8 text at a screen pixel, in white unless the colour is given.
void draw_text(Point at, const char* text, int colour = value_colour);

// The line y = kx + b.
struct Line {
  float k, b;
};
// Plots the lines into the graph viewport in white; the full-screen viewport
// is active afterwards.
void draw_lines(const ExercisePanels& panels, std::span<const Line> lines);

// What the frame knows of an exercise.
struct ExerciseInfo {
  const char* title;  // "练习一" ...
  int item;           // its item in the unit's list, shown as the subtitle
  int score_row;      // text row of "对　  题"
  bool score_redrawn; // the count is redrawn after each problem
};
extern const std::array<ExerciseInfo, 7> exercise_infos;

// One exercise's problems. The frame makes a new problem for each round:
// it seeds the generator, calls draw_numbers, composes the page, calls ask
// and afterwards draws lines_after_answer.
class ExerciseBody {
 public:
  virtual ~ExerciseBody() = default;
  // Draws the problem's numbers with rand(), in the exercise's order.
  virtual void draw_numbers(int problem_number) = 0;
  // Shows the question on the composed page, reads and judges the answer and
  // gives the feedback. True when the problem counts as answered right.
  virtual bool ask(const ExercisePanels& panels) = 0;
  // The lines plotted once the answer is judged.
  virtual std::span<const Line> lines_after_answer() const = 0;
};

// Runs the exercise's problems in the mode until one ends with a key that is
// Esc or comes in single mode; Esc sets leave to 'y'.
void run_exercise(const ExerciseInfo& info, ExerciseBody& body, const ExercisePanels& panels, ItemList items,
                  char mode, char& leave);

// Ends the program when an exercise cannot get the memory it needs: the
// message on standard error, exit status 1.
[[noreturn]] void end_for_lack_of_memory();

// Makes the exercise's body (its buffers) from the arguments and runs it; a failed allocation,
// then or later, ends the program through end_for_lack_of_memory.
template <typename Body, typename... Args>
void run_exercise_of(int number, const ExercisePanels& panels, ItemList items, char mode, char& leave,
                     const Args&... body_args) {
  try {
    Body body(body_args...);
    run_exercise(exercise_infos[static_cast<std::size_t>(number - 1)], body, panels, items, mode, leave);
  } catch (const std::bad_alloc&) {
    end_for_lack_of_memory();
  }
}
