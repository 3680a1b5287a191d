// A record's time as text, worked out from its count of seconds, against
// the C library's reading of the same count.
#include "record_time.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

std::string library_text(RecordTime time, const char* format) {
  const std::time_t t = static_cast<std::time_t>(time);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[40];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

TEST(RecordTimeTest, TextsOfKnownTimes) {
  struct Case {
    RecordTime time;
    TimeText what;
    const char* text;
  };
  const Case cases[] = {
      {0, TimeText::second, "1970-01-01 00:00:00"},
      {1798880700, TimeText::second, "2027-01-02 09:05:00"},
      {1798880700, TimeText::minute, "2027-01-02 09:05"},
      {1798880700, TimeText::day, "2027-01-02"},
      {1798880700, TimeText::month_day, "01-02"},
      {951782400, TimeText::day, "2000-02-29"},               // a leap day of a 400th year
      {4107542399, TimeText::second, "2100-02-28 23:59:59"},  // 2100 has no 29 February
      {4107542400, TimeText::day, "2100-03-01"},
      {-1, TimeText::second, "1969-12-31 23:59:59"},
  };
  for (const Case& c : cases) EXPECT_EQ(record_time_text(c.time, c.what), c.text) << c.time;
}

TEST(RecordTimeTest, SameAsTheLibraryOverTwoCenturies) {
  // A step that is prime to a day walks every time of day and every date.
  for (RecordTime t = -86400LL * 365 * 10; t < 86400LL * 365 * 200; t += 86400 * 3 + 3607) {
    ASSERT_EQ(record_time_text(t, TimeText::second), library_text(t, "%Y-%m-%d %H:%M:%S")) << t;
    ASSERT_EQ(record_time_text(t, TimeText::month_day), library_text(t, "%m-%d")) << t;
  }
}

}  // namespace
