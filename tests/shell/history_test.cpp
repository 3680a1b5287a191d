// The pupil's history across sessions: the unit menus mark each item with
// the pupil's state in its activity, from the records of earlier sessions
// and this one's rows.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "activity.h"
#include "colours.h"
#include "gb2312.h"
#include "line_geometry.h"
#include "menu_screen.h"
#include "problems.h"
#include "program.h"
#include "record.h"
#include "record_reader.h"

namespace {

constexpr long day_one = 1800000000;  // 2027-01-15 08:00 UTC
constexpr long one_day = 24 * 60 * 60;

void type_right_answers(HeadlessBackend& backend, long clock, int n);

class HistoryTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  // A first session on day one: exercise one right at the first try three
  // times.
  void master_exercise_one(const std::string& pupil) {
    run_session(pupil, day_one, [&] {
      backend->type("Enter 1");
      type_right_answers(*backend, day_one, 3);
      backend->type("Esc Esc");
    });
  }
  // A whole run of the program for the pupil at the clock, on the keys.
  void run_session(const std::string& pupil, long clock, const std::function<void()>& keys) {
    MenuTest::SetUp();
    backend->set_clock(clock);
    keys();
    EXPECT_EQ(run_program({.pupil = [pupil] { return pupil; }, .store = {}}), 0);
  }
};

std::string line_text(Line l) {
  char text[64];
  std::snprintf(text, sizeof text, "%gx%+g", l.k, l.b);
  return text;
}

// Types the answers to the first n problems of exercise one, right at the
// first try, as the generator seeded with the clock draws them; Esc after
// the last.
void type_right_answers(HeadlessBackend& backend, long clock, int n) {
  ProblemRandom random(static_cast<std::uint64_t>(clock));
  std::optional<Line> previous;
  for (int i = 0; i < n; ++i) {
    const Line line = draw_unlike(previous, [&] { return draw_slope_intercept(random); });
    backend.type_text(line_text(line));
    backend.type(i + 1 < n ? "Enter Space" : "Enter Esc");
  }
}

// The colours of the marks at the left of the unit menu's items 1-9.
std::vector<int> item_marks() {
  const Rect& half = screen_layout.menu_boxes[unit_right_half_box];
  std::vector<int> marks;
  for (int item = 1; item <= 9; ++item) {
    const int top = half.top + 32 * (item + 1);
    int mark = -1;
    for (int colour : {YELLOW, LIGHTGREEN, LIGHTCYAN, LIGHTMAGENTA})
      if (count_colour(half.left + 3, top, half.left + 13, top + 19, colour) > 0) mark = colour;
    marks.push_back(mark);
  }
  return marks;
}

TEST_F(HistoryTest, ThreeRightAtTheFirstTryMarkExerciseOneMasteredNextDay) {
  master_exercise_one("王小明");
  // The marks on the linear menu, at its key wait.
  std::vector<int> marks;
  const auto open_linear_menu = [&] {
    backend->on_wait = [&](HeadlessBackend::Wait) {
      if (backend->waits() == 2) marks = item_marks();
    };
    backend->type("Enter Esc Esc");
  };
  run_session("王小明", day_one + one_day, open_linear_menu);
  const std::vector<int> expected = {LIGHTGREEN, -1, -1, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(marks, expected);
  // Another pupil at the same computer has no history.
  marks.clear();
  run_session("李华", day_one + one_day, open_linear_menu);
  EXPECT_EQ(marks, std::vector<int>(9, -1));
  // The history page, from the record page's H: the unit, then exercise one
  // mastered.
  bool shown = false;
  run_session("王小明", day_one + one_day, [&] {
    backend->on_wait = [&](HeadlessBackend::Wait) {
      if (backend->waits() != 3) return;
      shown = hanzi_at(5, 2, YELLOW, "一次函数"_gb) && hanzi_at(6, 35, LIGHTGREEN, "已掌握"_gb);
    };
    backend->type("R H Space Esc");
  });
  EXPECT_TRUE(shown);
}

// The practice of the day a week after exercise one was mastered: on day 7
// (six days on) it starts with a new activity, on day 8 with exercise one's
// review. Esc at the first problem's end leaves; the answer counts, and
// the end page says so.
TEST_F(HistoryTest, AReviewDueAfterSevenDaysOpensThePracticeOnDayEight) {
  const std::string pupil = "张三";
  master_exercise_one(pupil);
  for (const int day : {7, 8}) {
    SCOPED_TRACE(day);
    bool end_page = false;
    run_session(pupil, day_one + (day - 1) * one_day, [&] {
      backend->on_wait = [&](HeadlessBackend::Wait) {
        end_page = end_page || hanzi_at(4, 2, YELLOW, "做了１题，第一次就对了０题（共１０题）。"_gb);
      };
      backend->type("Down Down Enter 9 Enter n Esc Space Esc");
    });
    EXPECT_TRUE(end_page);
    const std::string folders[] = {records_folder()};
    const RecordSet records = read_records(folders, {.pupil = pupil});
    ASSERT_FALSE(records.files.empty());
    const RecordFile& last = records.files.back();
    ASSERT_FALSE(last.rows.empty());
    EXPECT_EQ(last.rows.front().activity == utf8_from_gb2312(linear_items[1]), day == 8) << last.rows.front().activity;
  }
}

// k and b swapped in exercise one yesterday: today's practice of the day
// opens with exercise one (in progress), steered to a problem where the
// swap shows (k and b apart, the swapped line in the frame), on a clock
// whose unsteered problem would hide it.
TEST_F(HistoryTest, YesterdaysSwapOfKAndBSteersTodaysPractice) {
  const std::string pupil = "钱七";
  const auto first_problem = [](long clock) {
    ProblemRandom random(static_cast<std::uint64_t>(clock));
    return draw_slope_intercept(random);
  };
  const Line first = first_problem(day_one);
  ASSERT_NE(first.k, first.b);
  run_session(pupil, day_one, [&] {
    backend->type("Enter 1");
    backend->type_text(line_text({first.b, first.k}));
    backend->type("Enter n Esc Esc Esc");
  });
  const auto hides = [](Line l) { return std::fabs(l.k - l.b) < 0.5 || !line_seen(l.b, l.k); };
  long today = day_one + one_day;
  while (!hides(first_problem(today))) ++today;
  run_session(pupil, today, [&] { backend->type("Down Down Enter 9 Enter n Esc Space Esc"); });
  const std::string folders[] = {records_folder()};
  const RecordSet records = read_records(folders, {.pupil = pupil});
  ASSERT_EQ(records.files.size(), 2u);
  ASSERT_FALSE(records.files.back().rows.empty());
  const RecordRow& asked = records.files.back().rows.front();
  EXPECT_EQ(asked.activity, utf8_from_gb2312(linear_items[1]));
  EXPECT_EQ(records.files.front().rows.front().mistake, "k_b_swapped");
  float k = 0, b = 0;
  ASSERT_EQ(std::sscanf(std::string(asked.problem).c_str(), "k=%f b=%f", &k, &b), 2) << asked.problem;
  EXPECT_FALSE(hides({k, b})) << asked.problem;
}

// A file in the folder that is no record, beside the pupil's own: the
// history is read from the good one, the bad one said once on standard
// error and left as it was.
TEST_F(HistoryTest, ABadFileBesideGoodOnes) {
  const std::string pupil = "赵六";
  master_exercise_one(pupil);
  const std::string bad = records_folder() + "/zz-notes.csv";
  std::ofstream(bad, std::ios::binary) << "not,a,record\r\n";
  std::vector<int> marks;
  ::testing::internal::CaptureStderr();
  run_session(pupil, day_one + one_day, [&] {
    backend->on_wait = [&](HeadlessBackend::Wait) {
      if (backend->waits() == 2 || backend->waits() == 4) marks = item_marks();
    };
    backend->type("Enter Esc Enter Esc Esc");
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(marks.front(), LIGHTGREEN);
  EXPECT_EQ(said, "curvepark: records: " + bad + " skipped: not a record (its first row is not the record's header)\n");
  std::ifstream kept(bad, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not,a,record\r\n");
  std::remove(bad.c_str());
}

}  // namespace
