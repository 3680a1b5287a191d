// The path of judged attempts: the open activity and problem, and the one
// observer.
#include "attempt.h"

#include <algorithm>
#include <utility>

#include "platform.h"

namespace {

AttemptObserver* observer = nullptr;
Attempt opened;       // the activity and problem being worked on
long clock_from = 0;  // when the problem was shown or last judged, on the steady clock

}  // namespace

void set_attempt_observer(AttemptObserver* o) { observer = o; }

AttemptObserver* attempt_observer() { return observer; }

void open_activity(ActivityName name) {
  opened = Attempt{};
  opened.activity = name;
}

void open_problem(int number, std::string problem_text) {
  opened.problem = number;
  opened.try_number = 1;
  opened.problem_text = std::move(problem_text);
  opened.hints = 0;
  opened.solution_shown = false;
  clock_from = steady_seconds();
}

void set_problem_text(std::string problem_text) { opened.problem_text = std::move(problem_text); }

void note_hint_shown(bool solution) {
  ++opened.hints;
  if (solution) opened.solution_shown = true;
}

void report_attempt(std::string typed, Verdict verdict, std::string_view mistake, std::string_view mistake_message) {
  const long now = steady_seconds();
  Attempt attempt = opened;
  attempt.typed = std::move(typed);
  attempt.verdict = verdict;
  attempt.mistake = mistake;
  attempt.mistake_message = mistake_message;
  attempt.seconds = static_cast<double>(std::max(0L, now - clock_from));
  clock_from = now;
  ++opened.try_number;
  if (observer) observer->judged(attempt);
}

void finish_attempts() {
  if (observer) observer->finish();
}
