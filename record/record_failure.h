// A store's failure as the session sees it: said once on standard error,
// kept for the record page. The program goes on either way, and the rows
// stay in memory.
#pragma once

#include <string>
#include <string_view>

class RecordFailure {
 public:
  // The first failure only: writes one line on standard error,
  //   curvepark: the session record is not being saved in PLACE: REASON
  // and keeps both. Later failures change nothing.
  void report(std::string_view place, std::string_view reason);
  bool failed() const { return failed_; }
  const std::string& place() const { return place_; }
  const std::string& reason() const { return reason_; }

 private:
  bool failed_ = false;
  std::string place_, reason_;
};
