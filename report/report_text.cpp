#include "report_text.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "record_problems.h"

namespace {

std::string time_text(RecordTime time, const char* format) {
  const std::time_t t = static_cast<std::time_t>(time);
  std::tm parts{};
  gmtime_r(&t, &parts);  // the rows' times are the writer's local clock, kept as if at no zone
  char text[32];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

}  // namespace

std::string minutes_seconds(double seconds) {
  const long whole = std::isfinite(seconds) && seconds > 0 ? std::lround(seconds) : 0;
  const long s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::string percent_text(int part, int whole) {
  if (whole == 0) return "-";
  return std::to_string(std::lround(percent(part, whole))) + "%";
}

std::string day_text(RecordTime time) { return time_text(time, "%Y-%m-%d"); }
std::string minute_text(RecordTime time) { return time_text(time, "%Y-%m-%d %H:%M"); }
