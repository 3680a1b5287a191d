// Every judged try at a problem leaves the answer sequence as one Attempt,
// handed to the one observer the program's top has set: the session record
// (and, in the tests, their logs). No exercise calls it itself.
//
// Whoever runs an activity says what is being worked on (open_activity,
// open_problem); the answer sequence fills in the rest when it judges.
#pragma once

#include <string>
#include <string_view>

enum class Verdict : char { right, wrong };

// The unit and the activity as the menus name them, in GB2312 as drawn
// ("一次函数", "１．已知斜率ｋ、截距ｂ，求直线"). Empty texts outside any
// activity.
struct ActivityName {
  const char* unit = "";
  const char* activity = "";
};

struct Attempt {
  ActivityName activity;
  int problem = 0;           // the problem's number in this visit of the activity, from 1
  int try_number = 1;        // 1 for the first answer to the problem, 2 after one retry...
  std::string problem_text;  // the problem as shown, its formulas in ASCII: "k=-2.5 b=3.5"
  std::string typed;         // the fields' texts as typed; several fields joined by " ; "
  Verdict verdict = Verdict::wrong;
  std::string_view mistake;               // the stable tag of the known wrong form it matched; empty for none
  std::string_view mistake_message = {};  // that form's message to the pupil (GB2312 and ASCII); empty for none
  int hints = 0;                          // hint rungs shown for this problem before this answer
  bool solution_shown = false;            // one of them was a worked solution, which gives the answer away
  double seconds = 0;                     // from the problem shown (or the previous try) to this judgement
};

// What reads the attempts: set once at the program's top.
class AttemptObserver {
 public:
  virtual ~AttemptObserver() = default;
  virtual void judged(const Attempt& attempt) = 0;
  // The program ends (Esc, the window closed, a signal, the display lost):
  // whatever is held is written out. May be called more than once.
  virtual void finish() {}
};

// The observer every attempt goes to, or none (nullptr). Not owned.
void set_attempt_observer(AttemptObserver* observer);
AttemptObserver* attempt_observer();

// The activity being worked on, set by whoever starts it (the unit menu,
// the inverse unit's box) from its row of the table of activities; the
// problem's number and text, set as each problem is shown. The attempt's seconds count from
// open_problem or from the previous attempt.
void open_activity(ActivityName name);
void open_problem(int number, std::string problem_text);
// The current problem's text, as open_problem or set_problem_text left it.
void set_problem_text(std::string problem_text);
// A hint rung was shown for the current problem; the last rung of a ladder
// is its worked solution.
void note_hint_shown(bool solution);

// Builds the attempt from the open activity and problem and hands it to the
// observer; counts the problem's tries.
void report_attempt(std::string typed, Verdict verdict, std::string_view mistake = {},
                    std::string_view mistake_message = {});

// The program ends: the observer writes out what it holds.
void finish_attempts();
