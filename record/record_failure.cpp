/*
 * Latches the first failure: the flag goes up before the line is written, and a later call returns
 * without touching either string.
 */
#include "record_failure.h"

#include <unistd.h>

#include "platform.h"

void RecordFailure::report(std::string_view place, std::string_view reason) {
  if (failed_) return;
  failed_ = true;
  place_ = place;
  reason_ = reason;
  write_now(STDERR_FILENO, "curvepark: the session record is not being saved in " + place_ + ": " + reason_ +
                               " (the program goes on; this session's rows are kept until it ends)\n");
}
