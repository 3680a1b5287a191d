// What the exercises of the quadratic and inverse-function units add to the
// shared activity pieces: printf-style page texts, the reseeded draws and the
// two counters of a run of problems. Internal to units/.
#pragma once

#include <cstdio>
#include <string>

#include "shared_activities.h"

// A page text (equation, number, answer) formatted as printf does; up to 63
// characters are kept.
template <class... Values>
std::string formatted(const char* format, Values... values) {
  char text[64];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// Seeds the random generator with the time of day in seconds: every problem
// does it, so two problems begun in the same second are the same.
void reseed_from_clock();
// rand() mod n.
int draw_below(int n);

// The problem number and the right count of a run of problems: 1 and 0 at
// entry, shown as "第　  题" and "对　  题" at column 32 of their rows with
// the number in the blank cell, at x = 540 and 6 pixels below the row's top.
class ExerciseRun {
 public:
  ExerciseRun(int problem_row, int count_row);
  // The labels and both numbers, on a new page.
  void draw_counters();
  // After an answer: the count erased in the background colour and written
  // again.
  void redraw_count(int background);

  int problem = 1;
  int right_count = 0;

 private:
  int problem_row_, count_row_;
  ShownNumber problem_text_, count_text_;
};
