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
  // True when the field closed with an answer, false when owner_keys closed it.
  bool read(const OwnerKeys& owner_keys = {}) { return read_answer(x, y, buffer, owner_keys); }
  void clear() const { clear_answer_field(x, y, len()); }

  int x, y;
  AnswerBuffer buffer;
};

// Esc at an answer field or at the retry prompt: the pupil leaves the
// activity, the problem not counted (AnswerResult::left, passed up to the
// exercise loop). A field of an activity's own closes on Esc with
// close_on_esc.
OwnerKey close_on_esc(int code);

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

// A known wrong form of the answer: a judge of the same kind as the right
// answer's, on the value the mistake gives (so that every way of writing
// the mistake matches), the message that names it to the pupil (GB2312, one
// row) and a stable tag for the teacher's record, the same whatever the
// problem's numbers.
struct WrongForm {
  std::string_view tag;
  const char* message;
  AnswerJudge matches;
};

// The right values, each exact or rounded too early (exact_value.h), at
// least one rounded too early: the answer is right but for its decimals,
// and judged wrong. For the fields of judge_values, or the k and b of
// judge_line's line.
inline constexpr std::string_view rounded_early_tag = "rounded_early";
WrongForm rounded_early_values(std::vector<Exact> expected);
WrongForm rounded_early_line(Exact k, Exact b);

struct AnswerSequence {
  std::span<AnswerField> fields = {};  // read in order; the retry prompt clears the last
  AnswerJudge judge = nullptr;
  Reveal reveal = {};        // shown after a second wrong answer or a declined correction
  bool marks_wrong = false;  // then "错误！" at (19, 32) too
  // Tested in order after a wrong answer; the first that matches gives its
  // message and tag.
  std::vector<WrongForm> wrong_forms = {};
  // H at a field or the retry prompt shows the next rung; the last rung is
  // the worked solution, also shown with the reveal.
  HintLadder hints = {};
  // The feedback of the question before this one on the page: its mark and
  // teaching rows go when this question shows its first hint or its answer
  // is first judged, so that the two questions' rows never stand together;
  // its reveal stays.
  AnswerFeedback* earlier = nullptr;
  // Called after every reading of the fields, before judging (erasing what
  // an earlier part or attempt left on screen).
  std::function<void()> after_read = nullptr;
  // Called when the pupil chose to correct, before the fields are read again.
  std::function<void()> on_retry = nullptr;
};

// How a question's answers ended, and what they left on the page.
struct AnswerResult {
  bool left = false;         // Esc at a field or the retry prompt: nothing more was judged
  bool counted = false;      // right at the first attempt, without the worked solution
  bool right = false;        // right at the last attempt
  bool revealed = false;     // the right answer was shown
  std::string last_typed;    // the fields' texts at the last attempt (as attempts join them)
  std::string_view mistake;  // the tag of the wrong form the last attempt matched
  AnswerFeedback feedback;
};

// Runs the sequence: at most two attempts. Every judged reading of the
// fields is reported as an attempt (attempt.h), with the wrong form it
// matched and the hints shown, before anything is shown or cleared. A right
// answer erases an earlier try's message and draws "正确！" (the rungs the
// pupil asked for stay). A first wrong one shows its wrong form's message
// and asks ask_retry with the last field: y clears every field and reads
// them again; n, or a second wrong answer, draws the reveal and the worked
// solution. Esc at a field or at the retry prompt ends the sequence at
// once, left set: the caller leaves the activity without showing more.
AnswerResult answer_sequence(const AnswerSequence& sequence);
