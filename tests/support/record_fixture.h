// Records for tests: a store that keeps its rows in memory, and attempts
// made up as the answer path makes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "record.h"

// Keeps the rows it is given in the test's log, and refuses every row from
// the refuse_from-th on, as a full disk would.
struct MemoryStore : RecordStore {
  struct Log {
    std::vector<std::string> rows;  // those taken
    int tries = 0;                  // rows offered, taken or not
    int closes = 0;
  };
  MemoryStore(Log& log, StorePlace where, int refuse_from = 1 << 30)
      : log_(log), where_(std::move(where)), refuse_from_(refuse_from) {}

  bool append(std::string_view row, std::string& reason) override {
    if (++log_.tries >= refuse_from_) {
      reason = "No space left on device";
      return false;
    }
    log_.rows.emplace_back(row);
    return true;
  }
  StorePlace place() const override { return where_; }
  void close() override { ++log_.closes; }

 private:
  Log& log_;
  StorePlace where_;
  int refuse_from_;
};

// An attempt at a problem whose text and typed answer do not matter.
inline Attempt test_attempt(ActivityName activity, int problem, int try_number, Verdict verdict,
                            std::string_view mistake = {}, int hints = 0, double seconds = 5) {
  return {.activity = activity,
          .problem = problem,
          .try_number = try_number,
          .problem_text = "k=-2.5 b=3.5",
          .typed = "-2.5x+3.5",
          .verdict = verdict,
          .mistake = mistake,
          .hints = hints,
          .seconds = seconds};
}
