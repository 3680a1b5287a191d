// A record's time (seconds of the computer's local clock, counted as if at
// no zone: record_reader.h RecordTime) worked out from and into its date:
// the day count and this computer's moment of record_reader.h, the texts
// the record, the history page and the class's report show.
#pragma once

#include <string>

#include "record_reader.h"

inline constexpr long long seconds_per_day = 86400;

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar.
long long days_from_civil(int year, int month, int day);

// Today on this computer's clock, as record_day counts days.
int today_record_day();

enum class TimeText {
  second,     // "2027-01-02 09:05:00", the record's own
  minute,     // "2027-01-02 09:05"
  day,        // "2027-01-02"
  month_day,  // "01-02"
};

std::string record_time_text(RecordTime time, TimeText what);
