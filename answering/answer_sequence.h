// The answer sequence every exercise runs for a question: read the fields,
// judge, then "正确！" or the retry prompt (as often as the pupil asks) or
// the revealed answer. The exercise gives the parameters; see answering.h.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "entry_field.h"
#include "exact_value.h"
#include "feedback.h"

// An entry field of the exercise: its position, length and buffer. The
// exercise keeps its fields for its whole run.
struct AnswerField {
  AnswerField(int x, int y, int len) : x(x), y(y), buffer(len) {}

  int len() const { return buffer.len(); }
  std::string_view text() const { return buffer.text(); }
  void read() { read_answer(x, y, buffer); }
  void clear() const { clear_answer_field(x, y, len()); }

  int x, y;
  AnswerBuffer buffer;
};

// Decides on the fields' texts whether the answer is right.
using AnswerJudge = std::function<bool(std::span<const AnswerField> fields)>;

// |typed - expected| strictly below the tolerance, in single precision.
bool within(float typed, float expected, double tolerance);

// The judges read the fields with answer_reading.h; a text that reads as
// nothing is wrong. Where the problem's numbers are exact, so is the judge:
// a value is right as matches_exact (exact_value.h) says.
// The first field's text written linear in x, with exactly the k and b.
AnswerJudge judge_line(Exact k, Exact b);
// Field i holds a number (an expression without x) that is expected[i].
AnswerJudge judge_values(std::vector<Exact> expected);
// Field i holds a number within the tolerance of expected[i]: values read
// off a drawn picture, which cannot be read exactly.
AnswerJudge judge_read_off(std::vector<float> expected, double tolerance);
// The first field holds the expected digit and nothing else.
AnswerJudge judge_choice(char expected);
// The first field holds the expected digits, each once, in any order, and
// nothing else: the quadrants "13" of a graph typed as 13 or 31.
AnswerJudge judge_digit_set(std::string expected);
// The first field's text is the same function of x as the expected text.
AnswerJudge judge_function(std::string expected);

struct AnswerSequence {
  std::span<AnswerField> fields = {};  // read in order; the retry prompt clears the last
  AnswerJudge judge = nullptr;
  Reveal reveal = {};             // shown when the pupil declines a correction
  bool offers_correction = true;  // false: a wrong answer is revealed at once
  bool marks_wrong = false;       // without correction: "错误！" at (19, 32) too
  // Called after every reading of the fields, before judging (erasing what
  // an earlier part or attempt left on screen).
  std::function<void()> after_read = nullptr;
  // Called when the pupil chose to correct, before the fields are read again.
  std::function<void()> on_retry = nullptr;
};

// How a question's answers ended, and what they left on the page.
struct AnswerResult {
  bool counted = false;   // right at the first attempt
  bool revealed = false;  // the right answer was shown
  AnswerFeedback feedback;
};

// Runs the sequence. Every judged reading of the fields is reported as an
// attempt (attempt.h) before anything is shown or cleared. A right answer
// draws "正确！". A wrong one asks ask_retry with the last field: y clears
// every field and reads them again, n draws the reveal.
AnswerResult answer_sequence(const AnswerSequence& sequence);
