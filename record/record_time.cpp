/*
 * Converts between record times, day numbers and dates by integer arithmetic, asking the system's
 * time zone only in local_record_time. That function splits a moment into local date and clock
 * time and puts them together again through days_from_civil as if there were no zone.
 * record_time_text goes the other way, through record_day and civil_from_days, and needs no zone.
 */
#include "record_time.h"

#include <ctime>

#include "platform.h"

namespace {

struct Civil {
  long long year;
  int month, day;
};

// The date of the proleptic Gregorian calendar that lies days after
// 1970-01-01 (before it for days < 0).
Civil civil_from_days(long long days) {
  // Counts from 0000-03-01 instead, so that a leap day falls at the end of its year. Day 0 becomes
  // 719468: era 4, year 369 of it, day 306, shifted month 10, which is 1970-01-01.
  days += 719468;
  // Division truncates towards zero, so negative days are moved down first to keep day_of_era
  // within 0 to 146096.
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long day_of_era = days - era * 146097;
  const long long year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const long long shifted_month = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  return {year_of_era + era * 400 + (month <= 2), month, day};
}

// value in at least width digits, zeros in front.
void append_number(std::string& text, long long value, int width) {
  // The sign comes before the padding and is not counted in width: -5 in width 4 is "-0005".
  if (value < 0) {
    text += '-';
    value = -value;
  }
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) text.append(width - digits.size(), '0');
  text += digits;
}

}  // namespace

long long days_from_civil(int year, int month, int day) {
  // January and February count as the last months of the year before, matching civil_from_days.
  year -= month <= 2;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int year_of_era = year - era * 400;
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097LL + day_of_era - 719468;
}

int record_day(RecordTime time) {
  // Rounds down before 1970 as well: -1 and -86400 are both day -1, where plain division would
  // give 0 for -1.
  return static_cast<int>(time >= 0 ? time / seconds_per_day : -((-time + seconds_per_day - 1) / seconds_per_day));
}

RecordTime local_record_time(long seconds) {
  const std::time_t t = seconds;
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * seconds_per_day +
         local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

int today_record_day() { return record_day(local_record_time(time_seconds())); }

std::string record_time_text(RecordTime time, TimeText what) {
  const long long days = record_day(time);
  // Because record_day rounds down, this lies within 0 to 86399 even for negative times: -1 gives
  // 86399, 23:59:59 on 1969-12-31.
  const long long of_day = time - days * seconds_per_day;
  const Civil date = civil_from_days(days);
  std::string text;
  if (what != TimeText::month_day) {
    append_number(text, date.year, 4);
    text += '-';
  }
  append_number(text, date.month, 2);
  text += '-';
  append_number(text, date.day, 2);
  if (what == TimeText::day || what == TimeText::month_day) return text;
  text += ' ';
  append_number(text, of_day / 3600, 2);
  text += ':';
  append_number(text, of_day / 60 % 60, 2);
  if (what == TimeText::minute) return text;
  text += ':';
  append_number(text, of_day % 60, 2);
  return text;
}
