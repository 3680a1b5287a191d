// The shared answer sequence and its judges.
#include "answer_sequence.h"

#include <cmath>
#include <utility>

#include "answer_parser.h"

bool within(float typed, float expected, double tolerance) {
  const float difference = typed - expected;  // a single-precision difference
  return std::fabs(difference) < tolerance;
}

AnswerJudge judge_line(float k, float b, double tolerance) {
  return [=](std::span<const AnswerField> fields) {
    if (fields.empty()) return false;
    const auto typed = read_linear_answer(fields.front().text());
    return typed && within(typed->k, k, tolerance) && within(typed->b, b, tolerance);
  };
}

AnswerJudge judge_values(std::vector<float> expected, double tolerance) {
  return [expected = std::move(expected), tolerance](std::span<const AnswerField> fields) {
    if (fields.size() < expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto typed = read_number_answer(fields[i].text());
      if (!typed || !within(*typed, expected[i], tolerance)) return false;
    }
    return true;
  };
}

AnswerJudge judge_choice(char expected) {
  return [=](std::span<const AnswerField> fields) {
    return !fields.empty() && read_choice_answer(fields.front().text()) == expected;
  };
}

AnswerJudge judge_function(std::string expected) {
  return [expected = std::move(expected)](std::span<const AnswerField> fields) {
    return !fields.empty() && same_function(fields.front().text(), expected);
  };
}

bool answer_sequence(const AnswerSequence& sequence, Retry& retry_choice, int& right_count) {
  if (sequence.fields.empty() || !sequence.judge) return false;
  for (;;) {
    for (AnswerField& field : sequence.fields) field.read();
    if (sequence.after_read) sequence.after_read();
    if (sequence.judge(sequence.fields)) {
      draw_right_mark();
      const bool counted = retry_choice == Retry::no;
      if (counted) ++right_count;
      return counted;
    }
    if (!sequence.offers_correction) {
      if (sequence.marks_wrong) draw_wrong_mark();
      draw_reveal(sequence.reveal);
      return false;
    }
    const AnswerField& last = sequence.fields.back();
    retry_choice = ask_retry(last.x, last.y, last.len());
    if (retry_choice != Retry::yes) {
      draw_reveal(sequence.reveal);
      return false;
    }
    // ask_retry cleared the last field; the others are typed again too.
    for (const AnswerField& field : sequence.fields.first(sequence.fields.size() - 1)) field.clear();
    if (sequence.on_retry) sequence.on_retry();
  }
}
