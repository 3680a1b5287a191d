// The comparison exercises of the exponential and logarithm units: two or
// three powers or logarithms to put in order. Each unit describes its
// exercises with the tables below (texts, positions, curve, draws); the
// routine does the rest. Internal to units/.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "activity.h"

struct ComparisonWords;
struct ComparisonTeaching;  // the wrong forms and hints of one problem

// Two values (three choices) or three (six orderings).
struct ChoiceSet {
  int terms;
  int prompt_col;                  // "请选择：" on row 12
  std::span<const Text8> choices;  // white
  const char* answer_label;        // "答案１－３：" at (19, 2)
  char (*expected)(std::span<const float> values);
  ComparisonTeaching (*teaching)(const ComparisonWords& words, const ComparisonProblem& problem,
                                 std::span<const float> values, char expected);
};
extern const ChoiceSet two_values;
extern const ChoiceSet three_values;

using BridgeText = std::string (*)(const Term& term, int bridge);

// What a wrong order teaches, in the unit's words (GB2312, ASCII mixed in
// where a hint rung has it).
struct ComparisonWords {
  const char* function_name;       // "y=a^x"
  const char* function_format;     // the curve of the problem's base, "%g" for it: "y=%g^x"
  const char* argument;            // what A and B differ in: "指数"
  const char* value;               // what A, B and C are: "幂"
  const char* decreasing_message;  // the order kept although the base is between 0 and 1
  const char* increasing_message;  // the order turned although the base is above 1
  const char* base_message;        // B and C of three the wrong way round (their bases' rule)
  // The worked step from B to C of three ("所以B<C" with the relation) from
  // the problem, by the rule for one exponent or argument.
  std::string (*b_against_c)(const ComparisonProblem& problem, const char* relation);
  // Whether B and C on either side of 0 or 1 are compared through it
  // rather than by that rule (logarithms: the rule needs both bases on one
  // side of 1).
  bool bridges_b_and_c;
  // The bridge 0 or 1 written with the term's base, the number a worked
  // step sets the term against: "8.22^0" (= 1), "log_3.24 1" (= 0),
  // "log_3.24 3.24" (= 1).
  BridgeText bridge;
};

// Where a compared value lies against the bridges 0 and 1 (log_a 1 = 0,
// log_a a = 1, a^0 = 1): below 0, between them, above 1.
int bridge_interval(float value);

// The values of the first terms of a problem, computed with the curve's
// function and held in single precision, as the answer is worked out.
std::array<float, 3> term_values(Curve curve, const ComparisonProblem& problem, int terms);

// Whether three values can be put in order by hand: A against B (one base)
// and B against C (one exponent or argument) give the order, or else the
// bridges 0 and 1 part A and C. Of three values that cannot, only the
// decimals tell A from C: the draws of three leave such problems out.
bool ordered_by_hand(std::span<const float> values);

// The order kept for a base between 0 and 1, or turned for a base above 1:
// the function's monotonicity read the wrong way.
inline constexpr std::string_view decreasing_tag = "decreasing_ignored";
inline constexpr std::string_view increasing_tag = "increasing_ignored";
// B and C (one exponent or argument, two bases) the wrong way round.
inline constexpr std::string_view base_tag = "base_rule";

// Of B and C, the one of the larger base is the smaller value (a negative
// exponent; logarithms of bases on one side of 1 for a number above 1).
bool larger_base_smaller_value(const ComparisonProblem& problem, Curve curve);

// The telling cases of the unit's comparisons (problems.h).
template <Curve curve>
constexpr TellingCase<ComparisonProblem> comparison_cases[] = {
    {decreasing_tag, [](const ComparisonProblem& p) { return p.terms[0].base < 1; }},
    {increasing_tag, [](const ComparisonProblem& p) { return p.terms[0].base > 1; }},
    {base_tag, [](const ComparisonProblem& p) { return larger_base_smaller_value(p, curve); }},
};

struct Comparison {
  Curve curve;
  Frame frame;
  int number_row, right_row;     // the counters at (row, 32); numbers 6 pixels lower
  std::array<Point, 3> term_at;  // the line of each term, its exponent raised or its base lowered
  const ChoiceSet& choices;
  int curve_count;
  // The problem's draw (problems.h).
  ComparisonProblem (*draw)(ProblemRandom& random, int problem_number, const Steer& steer);
  const ComparisonWords& words;
};

// The exercise of a comparison, made with make_comparison.
std::unique_ptr<Exercise> make_comparison(const Comparison& exercise);
// Its page: the unit's title, the row's item from column 14.
template <const Comparison& exercise>
ExerciseKind comparison_kind() {
  return {exercise.frame, 1, 16, 14, exercise.number_row, exercise.right_row, [] { return make_comparison(exercise); }};
}
