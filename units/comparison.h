// The comparison exercises of the exponential and logarithm units: two or
// three powers or logarithms to put in order. Each unit describes its
// exercises with the tables below (texts, positions, curve, draws); the
// routine does the rest. Internal to units/.
#pragma once

#include <array>
#include <span>

#include "activity.h"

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
  Curve curve;
  Frame frame;
  int subtitle_item;
  int number_row, right_row;      // the counters at (row, 32); numbers 6 pixels lower
  const char* term_middle;        // between the letter and the shown value: "=" or "=log" and blanks
  bool base_shown_small;          // the base (else the argument) in the small text
  std::array<Point, 3> term_at;   // the line of each term
  std::array<Point, 3> small_at;  // its raised exponent or lowered base
  const ChoiceSet& choices;
  int curve_count;
  // The problem's draw (problems.h).
  ComparisonProblem (*draw)(ProblemRandom& random, int problem_number);
};

void run_comparison(const Comparison& exercise, ItemList items);
