/*
 * Turns numbers and record times into short strings, leaving shares and time layouts to the record
 * helpers.
 */
#include "report_text.h"

#include <cmath>

#include "record_problems.h"
#include "record_time.h"

std::string minutes_seconds(double seconds) {
  // Rounding comes before the split, so 119.6 gives "2:00", not "1:60"; negative, infinite and NaN
  // input counts as 0.
  const long whole = std::isfinite(seconds) && seconds > 0 ? std::lround(seconds) : 0;
  const long s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::string percent_text(int part, int whole) {
  if (whole == 0) return "-";
  return std::to_string(std::lround(percent(part, whole))) + "%";
}

std::string day_text(RecordTime time) { return record_time_text(time, TimeText::day); }
std::string minute_text(RecordTime time) { return record_time_text(time, TimeText::minute); }
