// The mastery rule over a pupil's problems of one activity, as sequences of
// days and outcomes.
#include "mastery.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "record_problems.h"

namespace {

// "1R 1H 8W 2W*3": each problem's day, then R (right at the first try), H
// (right after a hint) or W (wrong at the first try); "*3" makes it three.
std::vector<Problem> sequence(const std::string& text) {
  std::vector<Problem> problems;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    int times = 1;
    if (const auto star = word.find('*'); star != std::string::npos) {
      times = std::stoi(word.substr(star + 1));
      word.erase(star);
    }
    const int day = std::stoi(word);
    const char outcome = word.back();
    for (int i = 0; i < times; ++i) {
      const RecordTime time = day * 86400LL + 8 * 3600 + static_cast<RecordTime>(problems.size()) * 60;
      problems.push_back({.time = time, .right_first_try = outcome == 'R', .right_in_end = outcome != 'W', .rows = {}});
    }
  }
  return problems;
}

TEST(MasteryTest, StatesFollowTheRule) {
  using S = MasteryState;
  struct Case {
    const char* problems;
    int today;
    MasteryState state;
    int review_day;
  };
  const Case cases[] = {
      {"", 1, S::not_tried, 0},
      {"1R 1R", 1, S::practising, 0},
      {"1R 1R 1R", 1, S::mastered, 8},  // three right in a row
      {"1W 1R 1R 1R", 1, S::mastered, 8},
      {"1R 1H 1R 1R", 1, S::practising, 0},  // a hint breaks the run
      {"1R 1H 1R 1R 1R", 1, S::mastered, 8},
      {"1R 1R 2R", 2, S::mastered, 9},  // the run goes on across days
      {"1R 1R 1R", 7, S::mastered, 8},
      {"1R 1R 1R", 8, S::review_due, 8},        // a week after mastery
      {"1R 1R 1R 3R", 8, S::review_due, 8},     // practice between reviews moves nothing
      {"1R 1R 1R 3W", 8, S::practising, 0},     // but a wrong answer ends the mastery
      {"1R 1R 1R 8W", 8, S::practising, 0},     // a review answered wrong
      {"1R 1R 1R 8H", 8, S::practising, 0},     // or with a hint
      {"1R 1R 1R 8R", 8, S::mastered, 22},      // a review passed: 14 days on
      {"1R 1R 1R 8R 8W", 8, S::practising, 0},  // a review's second problem wrong
      {"1R 1R 1R 9R", 22, S::mastered, 23},     // a review done late counts from its day
      {"1R 1R 1R 8R", 22, S::review_due, 22},
      {"1R 1R 1R 8R 22R", 49, S::mastered, 50},         // then 28
      {"1R 1R 1R 8R 22R 50R", 50, S::mastered, 78},     // and 28 from then on
      {"1R 1R 1R 8W 8R 8R 8R", 15, S::review_due, 15},  // mastered again: a week again
      {"1W*9", 1, S::practising, 0},
      {"1W*10", 1, S::needs_help, 0},  // ten in one day without mastery
      {"1W*5 2W*5", 2, S::practising, 0},
      {"1W*10 2R 2R", 9, S::needs_help, 0},  // until it is mastered
      {"1W*10 2R 2R 2R", 2, S::mastered, 9},
      {"1W*7 1R 1R 1R 1W*3", 1, S::practising, 0},  // mastered on the day: its count starts again
      {"1R 1R 1R 8W 8W*9", 8, S::needs_help, 0},    // a failed review and nine more that day
  };
  for (const Case& c : cases) {
    const Mastery mastery = mastery_of(sequence(c.problems), c.today);
    EXPECT_EQ(mastery.state, c.state) << c.problems << " on day " << c.today;
    EXPECT_EQ(mastery.review_day, c.review_day) << c.problems << " on day " << c.today;
  }
}

TEST(MasteryTest, CountsAndTheLastPractice) {
  const std::vector<Problem> problems = sequence("1W 1H 3R 3R 5W");
  const Mastery mastery = mastery_of(problems, 6);
  EXPECT_EQ(mastery.problems, 5);
  EXPECT_EQ(mastery.right_first_try, 2);
  EXPECT_EQ(mastery.last_practised, problems.back().time);
  EXPECT_EQ(mastery.right_in_a_row, 0);
  EXPECT_EQ(mastery_of(sequence("1W 1R 1R"), 1).right_in_a_row, 2);
  EXPECT_EQ(mastery_of(sequence("1R 1R 1R 3W 4R"), 4).right_in_a_row, 1);
  EXPECT_EQ(mastery_of({}, 6).last_practised, 0);
}

TEST(MasteryTest, NamesAsTheTeacherReadsThem) {
  EXPECT_EQ(mastery_text(MasteryState::practising), "练习中");
  EXPECT_EQ(mastery_text(MasteryState::needs_help), "需要帮助");
  EXPECT_EQ(mastery_text(MasteryState::mastered), "已掌握");
  EXPECT_EQ(mastery_text(MasteryState::review_due), "需复习");
  EXPECT_EQ(mastery_text(MasteryState::not_tried), "未练习");
}

}  // namespace
