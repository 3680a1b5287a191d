#include "session_record.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "csv.h"
#include "number_text.h"
#include "platform.h"
#include "record_store.h"
#include "record_time.h"
#include "text_utf8.h"

namespace {

std::string local_time_text(long when) { return record_time_text(local_record_time(when), TimeText::second); }

// A number as a spreadsheet reads it, without trailing zeros: 12, 2.5.
constexpr int seconds_digits = 15;

bool same_activity(const ActivityName& a, const ActivityName& b) {
  return std::string_view(a.unit) == b.unit && std::string_view(a.activity) == b.activity;
}

std::string_view verdict_text(Verdict verdict) {
  switch (verdict) {
    case Verdict::right:
      return "对";
    case Verdict::wrong:
      return "错";
    case Verdict::answer_shown:
      break;
  }
  return "看答案";
}

}  // namespace

std::vector<std::string> attempt_cells(const Attempt& attempt, long when, std::string_view pupil) {
  const bool shown = attempt.verdict == Verdict::answer_shown;
  return {local_time_text(when),
          valid_utf8(pupil),
          utf8_from_gb2312(attempt.activity.unit),
          utf8_from_gb2312(attempt.activity.activity),
          std::to_string(attempt.problem),
          utf8_from_gb2312(attempt.problem_text),
          shown ? std::string() : utf8_from_gb2312(attempt.typed),
          std::string(verdict_text(attempt.verdict)),
          shown ? std::string() : utf8_from_gb2312(attempt.mistake),
          std::to_string(attempt.hints),
          number_text(attempt.seconds, seconds_digits),
          std::to_string(attempt.visit),
          shown || attempt.solution_shown ? "是" : "",
          shown ? std::string() : utf8_from_gb2312(attempt.mistake_message)};
}

void count_attempt(ActivitySummary& summary, const Attempt& attempt) {
  if (attempt.verdict == Verdict::answer_shown) return;  // no answer: the moment the answer was shown
  ++summary.attempts;
  summary.seconds += attempt.seconds;
  if (attempt.try_number == 1) ++summary.problems;
  if (attempt.verdict == Verdict::right) {
    if (attempt.solution_shown) return;  // the worked solution gave it away
    if (attempt.hints > 0)
      ++summary.right_after_hints;
    else if (attempt.try_number == 1)
      ++summary.right_first_try;
    return;
  }
  if (attempt.mistake.empty()) return;
  auto& mistakes = summary.mistakes;
  auto it =
      std::find_if(mistakes.begin(), mistakes.end(), [&](const MistakeCount& m) { return m.tag == attempt.mistake; });
  if (it == mistakes.end()) {
    mistakes.push_back({std::string(attempt.mistake), 0, std::string(attempt.mistake_message)});
    it = std::prev(mistakes.end());
  }
  ++it->count;
  // Commonest first; among equals, the one made first.
  while (it != mistakes.begin() && std::prev(it)->count < it->count) {
    std::iter_swap(it, std::prev(it));
    --it;
  }
}

SessionRecord::SessionRecord(const RecordSetup& setup, long start)
    : store_(setup.store ? setup.store(start) : default_record_store(start)), pupil_(setup.pupil) {}

void SessionRecord::judged(const Attempt& attempt) {
  const std::string pupil = pupil_ ? pupil_() : std::string();
  rows_.push_back(csv_row(attempt_cells(attempt, time_seconds(), pupil)));
  count_attempt(summary_for(attempt.activity), attempt);
  // Every row goes to the store, after a failure too: the file store refuses
  // it at once, the browser's keeps it for the page's download.
  std::string reason;
  if (!store_->append(rows_.back(), reason)) failure_.report(store_->place().text, reason);
  tell_lost_file();
}

// A file the store found moved or deleted is said once on standard error.
void SessionRecord::tell_lost_file() {
  const std::string lost = store_->lost_file();
  if (lost.empty() || lost == told_lost_) return;
  told_lost_ = lost;
  if (failure_.failed()) return;  // the failure's line says where the rows are not
  write_now(STDERR_FILENO, "curvepark: the session record file " + lost +
                               " was moved or deleted; the rows from now on are saved in " + store_->place().text +
                               "\n");
}

void SessionRecord::finish() {
  if (finished_) return;
  finished_ = true;
  store_->close();
}

// The reference holds only until a later push_back moves the vector's elements; judged() uses it
// up within one statement.
ActivitySummary& SessionRecord::summary_for(ActivityName name) {
  for (ActivitySummary& summary : activities_)
    if (same_activity(summary.name, name)) return summary;
  activities_.push_back(ActivitySummary{.name = name, .mistakes = {}});
  return activities_.back();
}
