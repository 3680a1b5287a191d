// The session's record: every judged attempt becomes a row, handed to the
// store at once and kept in memory, and is counted into its activity's
// summary for the record page.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "attempt.h"
#include "record_failure.h"
#include "record_store.h"

// How often one mistake (its tag) was made in an activity.
struct MistakeCount {
  std::string tag;
  int count = 0;
  std::string message;  // the first message it was shown with (GB2312 and ASCII)
};

// What the pupil did in one activity this session (all its visits).
struct ActivitySummary {
  ActivityName name;                   // GB2312, as the menus draw it
  int problems = 0;                    // problems answered at least once
  int right_first_try = 0;             // right at the first answer with no hint shown
  int right_after_hints = 0;           // right after one hint or more, not after the worked solution
  int attempts = 0;                    // answers judged
  double seconds = 0;                  // the attempts' time together
  std::vector<MistakeCount> mistakes;  // tagged wrong answers, commonest first
};

// How a run keeps its record: who the pupil is and where the rows go.
struct RecordSetup {
  // The pupil's name at each attempt (UTF-8); none: the column stays empty.
  std::function<std::string()> pupil;
  // The store for a session that started at the time; none: the back
  // end's own (default_record_store).
  std::function<std::unique_ptr<RecordStore>(long start)> store;
  // The class list to choose the name from at the start (a file's path);
  // empty: 名单.txt in the records folder, where there is one. Not asked
  // when the pupil's name is given.
  std::string class_list = {};
};

class SessionRecord : public AttemptObserver {
 public:
  // A session that started at the time (seconds, as time_seconds gives it).
  SessionRecord(const RecordSetup& setup, long start);

  // The row: the time (local, "2026-12-22 08:05:09"), the pupil, the unit
  // and the activity, the problem's number and text, the typed text, 对 or
  // 错, the mistake's tag, the hints shown and the seconds spent, the visit
  // of the activity, 是 after the worked solution was shown, and the
  // mistake's message in UTF-8 (a moment the answer was shown: 结果 看答案,
  // 看答案 是, nothing typed, no mistake); written
  // and flushed to the store before this returns. The store's first
  // failure is reported (record_failure.h); the rows after it are offered
  // to the store all the same.
  void judged(const Attempt& attempt) override;
  // The run ends: every row is in the store already; the store is closed,
  // once however often this is called.
  void finish() override;

  // The session's rows, all of them, whether the store took them or not.
  const std::vector<std::string>& rows() const { return rows_; }
  // The activities in the order they were first practised.
  const std::vector<ActivitySummary>& activities() const { return activities_; }
  // Where the rows go (the store's place), and whether they are not being
  // kept there.
  StorePlace place() const { return store_->place(); }
  std::string lost_file() const { return store_->lost_file(); }
  const RecordFailure& failure() const { return failure_; }

 private:
  ActivitySummary& summary_for(ActivityName name);
  void tell_lost_file();

  std::unique_ptr<RecordStore> store_;
  std::function<std::string()> pupil_;
  std::vector<std::string> rows_;
  std::vector<ActivitySummary> activities_;
  RecordFailure failure_;
  std::string told_lost_;  // the lost file said on standard error
  bool finished_ = false;
};

// The cells of an attempt's row, in the header's order.
std::vector<std::string> attempt_cells(const Attempt& attempt, long when, std::string_view pupil);
// The summary with one more attempt counted in.
void count_attempt(ActivitySummary& summary, const Attempt& attempt);
