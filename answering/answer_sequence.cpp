// The shared answer sequence and its judges.
#include "answer_sequence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "answer_reading.h"
#include "attempt.h"
#include "expression.h"
#include "gb2312.h"
#include "key_codes.h"
#include "platform.h"

// Turns a question's expected values into judges, closures over the entry fields, and runs the
// question with them. The judge factories copy what they need, so a judge can outlive the problem
// that built it. answer_sequence reads the fields, passes them to the judge, and looks for a
// matching wrong form only when the judge says no. It then reports the attempt, and only after
// that draws feedback, asks for a retry or reveals the answer. The key handler given to the fields
// also serves the retry prompt, so the count of rungs shown carries over from one attempt to the
// next.
bool within(float typed, float expected, double tolerance) {
  const float difference = typed - expected;  // a single-precision difference
  return std::fabs(difference) < tolerance;
}

namespace {

// The linear reading of the text in double precision, as typed.
std::optional<LinearForm> typed_line(std::string_view text) {
  const auto expression = Expression::read(text);
  return expression ? expression->linear() : std::nullopt;
}

// The value of an expression without x, in double precision.
std::optional<double> typed_number(std::string_view text) {
  const auto expression = Expression::read(text);
  // The test for x comes first because at(0) would also give 2x+3 a value, 3, and accept a line as
  // a number.
  if (!expression || expression->has_x()) return std::nullopt;
  return expression->at(0);
}

}  // namespace

AnswerJudge judge_line(Exact k, Exact b) {
  return [=](std::span<const AnswerField> fields) {
    if (fields.empty()) return false;
    const auto typed = typed_line(fields.front().text());
    return typed && matches_exact(typed->k, k) && matches_exact(typed->b, b);
  };
}

AnswerJudge judge_values(std::vector<Exact> expected) {
  return [expected = std::move(expected)](std::span<const AnswerField> fields) {
    // Too few fields is wrong rather than an out-of-range read; fields beyond the expected values
    // are ignored.
    if (fields.size() < expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto typed = typed_number(fields[i].text());
      if (!typed || !matches_exact(*typed, expected[i])) return false;
    }
    return true;
  };
}

AnswerJudge judge_read_off(std::vector<float> expected, double tolerance) {
  return [expected = std::move(expected), tolerance](std::span<const AnswerField> fields) {
    if (fields.size() < expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto typed = read_number_answer(fields[i].text());
      // The bound itself is outside: with expected 2 and tolerance 0.5, a typed 2.5 is wrong and
      // 2.4 is right.
      if (!typed || !within(*typed, expected[i], tolerance)) return false;
    }
    return true;
  };
}

AnswerJudge judge_choice(char expected) {
  return [=](std::span<const AnswerField> fields) {
    // An empty reading compares unequal to every digit, so malformed text needs no test of its
    // own.
    return !fields.empty() && read_choice_answer(fields.front().text()) == expected;
  };
}

namespace {

// How many times each character stands in text: two texts of the same
// characters in any order have the same counts.
std::array<int, 256> character_counts(std::string_view text) {
  std::array<int, 256> counts{};
  // Plain char may be signed; without the cast a byte above 127 could become a negative index.
  for (const char c : text) ++counts[static_cast<unsigned char>(c)];
  return counts;
}

}  // namespace

AnswerJudge judge_digit_set(std::string expected) {
  // The expected text is counted once, when the judge is built. For "13", a typed 31 has equal
  // counts, while 133 counts the 3 twice and 1 lacks it, so both are wrong.
  return [counts = character_counts(expected)](std::span<const AnswerField> fields) {
    return !fields.empty() && character_counts(fields.front().text()) == counts;
  };
}

AnswerJudge judge_function(std::string expected) {
  return [expected = std::move(expected)](std::span<const AnswerField> fields) {
    return !fields.empty() && same_function(fields.front().text(), expected);
  };
}

namespace {

constexpr const char* rounded_early_message = "数值对了，但除不尽时要保留两位小数"_gb;

// Every typed value right, exact or rounded too early, and one of them
// rounded too early.
bool right_but_rounded_early(std::span<const double> typed, std::span<const Exact> expected) {
  bool rounded = false;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (rounded_too_early(typed[i], expected[i]))
      rounded = true;
    else if (!matches_exact(typed[i], expected[i]))
      return false;
  }
  return rounded;
}

}  // namespace

WrongForm rounded_early_values(std::vector<Exact> expected) {
  return {rounded_early_tag, rounded_early_message,
          [expected = std::move(expected)](std::span<const AnswerField> fields) {
            if (fields.size() < expected.size()) return false;
            std::vector<double> typed;
            for (std::size_t i = 0; i < expected.size(); ++i) {
              const auto value = typed_number(fields[i].text());
              if (!value) return false;
              typed.push_back(*value);
            }
            return right_but_rounded_early(typed, expected);
          }};
}

WrongForm rounded_early_line(Exact k, Exact b) {
  return {rounded_early_tag, rounded_early_message, [=](std::span<const AnswerField> fields) {
            if (fields.empty()) return false;
            const auto typed = typed_line(fields.front().text());
            if (!typed) return false;
            // The order k, b must be the same in both arrays, as they are compared by index.
            const double values[] = {typed->k, typed->b};
            const Exact expected[] = {k, b};
            return right_but_rounded_early(values, expected);
          }};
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

OwnerKey close_on_esc(int code) { return code == key_code::esc ? OwnerKey::closes : OwnerKey::not_taken; }

namespace {

bool is_hint_key(int code) { return char_code(code) == 'h' || char_code(code) == 'H'; }

// The result points into sequence.wrong_forms and is valid only while the sequence lives. Earlier
// forms win, so a narrow form belongs before a broader one.
const WrongForm* matched_form(const AnswerSequence& sequence) {
  for (const WrongForm& form : sequence.wrong_forms)
    if (form.matches && form.matches(sequence.fields)) return &form;
  return nullptr;
}

}  // namespace

AnswerResult answer_sequence(const AnswerSequence& sequence) {
  AnswerResult result;
  if (sequence.fields.empty() || !sequence.judge) return result;
  // Refers into the result that is returned, so the rungs drawn by the key handler below belong to
  // the feedback the caller receives.
  TeachingRows& teaching = result.feedback.teaching();
  const std::size_t rung_count = sequence.hints.size();
  std::size_t rungs_shown = 0;
  const auto clear_earlier = [&] {
    if (sequence.earlier) sequence.earlier->erase_mark();
  };
  const OwnerKeys keys = [&](int code) {
    // Without a ladder H is handled like any other key the field does not take: close_on_esc
    // declines it.
    if (!is_hint_key(code) || rung_count == 0) return close_on_esc(code);
    if (rungs_shown == rung_count) {
      bell();  // the ladder is at its end
      return OwnerKey::taken;
    }
    clear_earlier();
    // The count goes up here, so the lines below see the new total. With three rungs, the third H
    // makes it 3: the rung is noted as the solution and the hint key is switched off. A fourth H
    // only rings the bell.
    teaching.show_rung(sequence.hints[rungs_shown++]);
    note_hint_shown(rungs_shown == rung_count);
    teaching.show_hint_key(rungs_shown < rung_count);
    return OwnerKey::taken;
  };
  // The loop has no limit of its own: only a yes at the first attempt reaches continue, and every
  // other path returns, so there are at most two passes.
  for (int attempt = 1;; ++attempt) {
    teaching.show_hint_key(rungs_shown < rung_count);
    for (AnswerField& field : sequence.fields) {
      if (field.read(keys)) continue;
      // On a second attempt, right, last_typed and mistake still describe the first one, so
      // callers must test left before the rest.
      result.left = true;
      return result;
    }
    clear_earlier();
    if (sequence.after_read) sequence.after_read();
    result.right = sequence.judge(sequence.fields);
    const WrongForm* form = result.right ? nullptr : matched_form(sequence);
    // Taken before ask_retry, which clears the last field.
    result.last_typed = typed_text(sequence.fields);
    // A view, not a copy: the tag's characters must outlive the result, as those of a string
    // literal do.
    result.mistake = form ? form->tag : std::string_view{};
    report_attempt(result.last_typed, result.right ? Verdict::right : Verdict::wrong, result.mistake,
                   form ? std::string_view(form->message) : std::string_view{});
    if (result.right) {
      teaching.show_hint_key(false);
      teaching.erase_message();
      result.feedback.show_right();
      // With three rungs, a first answer after two of them still counts, but not after the third,
      // the worked solution. An empty ladder needs its own test because 0 < 0 is false.
      result.counted = attempt == 1 && (rung_count == 0 || rungs_shown < rung_count);
      return result;
    }
    teaching.show_message(form ? form->message : "");
    if (attempt == 1) {
      const AnswerField& last = sequence.fields.back();
      const std::optional<Retry> retry = ask_retry(last.x, last.y, last.len(), keys);
      // An empty retry means the prompt was left with Esc; a refusal is a value and falls through
      // to the reveal.
      if (!retry) {
        result.left = true;
        return result;
      }
      if (retry == Retry::yes) {
        // ask_retry cleared the last field; the others are typed again too.
        for (const AnswerField& field : sequence.fields.first(sequence.fields.size() - 1)) field.clear();
        if (sequence.on_retry) sequence.on_retry();
        continue;
      }
    }
    report_answer_shown();
    teaching.show_hint_key(false);
    if (sequence.marks_wrong) result.feedback.show_wrong();
    result.feedback.show_reveal(sequence.reveal);
    // Not passed to note_hint_shown, so the recorded hints stay those the pupil asked for. The
    // test guards back(), which needs a non-empty ladder.
    if (rung_count > 0) teaching.show_rung(sequence.hints.back());
    result.revealed = true;
    return result;
  }
}
