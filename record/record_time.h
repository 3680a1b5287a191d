// A record's time (seconds of the computer's local clock, counted as if at
// no zone: record_reader.h RecordTime) as the texts the record, the history
// page and the class's report show, worked out from the count itself.
#pragma once

#include <string>

#include "record_reader.h"

enum class TimeText {
  second,     // "2027-01-02 09:05:00", the record's own
  minute,     // "2027-01-02 09:05"
  day,        // "2027-01-02"
  month_day,  // "01-02"
};

std::string record_time_text(RecordTime time, TimeText what);
