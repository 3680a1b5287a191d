// The shared answer sequence and its judges.
#include "answer_sequence.h"

#include <cmath>
#include <utility>

#include "answer_reading.h"
#include "attempt.h"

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

namespace {

// The fields' texts as the attempt records them.
std::string typed_text(std::span<const AnswerField> fields) {
  std::string typed;
  for (const AnswerField& field : fields) {
    if (!typed.empty()) typed += " ; ";
    typed += field.text();
  }
  return typed;
}

}  // namespace

AnswerResult answer_sequence(const AnswerSequence& sequence) {
  AnswerResult result;
  if (sequence.fields.empty() || !sequence.judge) return result;
  for (bool first = true;; first = false) {
    for (AnswerField& field : sequence.fields) field.read();
    if (sequence.after_read) sequence.after_read();
    const bool right = sequence.judge(sequence.fields);
    report_attempt(typed_text(sequence.fields), right ? Verdict::right : Verdict::wrong);
    if (right) {
      result.feedback.show_right();
      result.counted = first;
      return result;
    }
    if (!sequence.offers_correction) {
      if (sequence.marks_wrong) result.feedback.show_wrong();
      result.feedback.show_reveal(sequence.reveal);
      result.revealed = true;
      return result;
    }
    const AnswerField& last = sequence.fields.back();
    if (ask_retry(last.x, last.y, last.len()) != Retry::yes) {
      result.feedback.show_reveal(sequence.reveal);
      result.revealed = true;
      return result;
    }
    // ask_retry cleared the last field; the others are typed again too.
    for (const AnswerField& field : sequence.fields.first(sequence.fields.size() - 1)) field.clear();
    if (sequence.on_retry) sequence.on_retry();
  }
}
