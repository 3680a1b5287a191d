// The session record: a row per judged attempt, handed to the store as it
// comes, the summary per activity, and a failing store said once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "gb2312.h"
#include "record.h"
#include "record_fixture.h"
#include "screen.h"

namespace {

// The session's start and the clock's first reading in these tests. Expected texts derive from it:
// a row judged at start + 12 reads 08:05:21, and the desktop store's file is named
// 2026-12-22_08-05-09.csv.
constexpr long start = 1797926709;  // 2026-12-22 08:05:09 UTC

// The names are GB2312 bytes, while the rows expected below are UTF-8, so each row compared also
// checks the conversion. The first two share a unit, so a summary kept by unit instead of by
// activity would merge them.
const ActivityName slope_intercept{"一次函数"_gb, "１．已知斜率ｋ、截距ｂ，求直线"_gb};
const ActivityName two_points{"一次函数"_gb, "５．已知直线两点，求直线"_gb};
const ActivityName vertex{"二次函数"_gb, "１．基础题"_gb};

class SessionRecordTest : public HeadlessTest {
 protected:
  // The zone is pinned because the expected times are written out in UTC; under the computer's own
  // zone they would shift. tzset makes the C library take up the new TZ.
  void SetUp() override {
    HeadlessTest::SetUp();
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    backend->set_clock(start);
  }
  // A record whose rows end up in log, which outlives the store and so can be read while the
  // record still owns it. Rows from number refuse_from on are refused; the default is too high to
  // be reached. The store's lambda holds this, so the record must not outlive the fixture.
  SessionRecord make_record(int refuse_from = 1 << 30, std::string pupil = "") {
    return SessionRecord({.pupil = [pupil] { return pupil; },
                          .store =
                              [this, refuse_from](long) {
                                return std::make_unique<MemoryStore>(
                                    log, StorePlace{StorePlace::Kind::file, "/data/records/2026-12-22_08-05-09.csv"},
                                    refuse_from);
                              }},
                         start);
  }
  MemoryStore::Log log;
  // Another name for log.rows, so it must be declared after log.
  std::vector<std::string>& stored = log.rows;
};

TEST_F(SessionRecordTest, EachAttemptIsARowHandedToTheStoreAtOnce) {
  // The name begins like a formula and holds a comma and quotes: it gets an apostrophe in front,
  // quotes round the cell, and its own quotes doubled. The typed -2.5x+3.5 gets only the
  // apostrophe, for its leading minus.
  SessionRecord record = make_record(1 << 30, "=王, \"小\"明");
  backend->set_clock(start + 12);
  record.judged(test_attempt(slope_intercept, 1, 1, Verdict::wrong, "k-b-swapped", 0, 12));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0],
            "2026-12-22 08:05:21,\"'=王, \"\"小\"\"明\",一次函数,１．已知斜率ｋ、截距ｂ，求直线,1,k=-2.5 b=3.5,"
            "'-2.5x+3.5,错,k-b-swapped,0,12,1,,\r\n");
  backend->set_clock(start + 20);
  record.judged(test_attempt(slope_intercept, 1, 2, Verdict::right, {}, 2, 7.5));
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1],
            "2026-12-22 08:05:29,\"'=王, \"\"小\"\"明\",一次函数,１．已知斜率ｋ、截距ｂ，求直线,1,k=-2.5 b=3.5,"
            "'-2.5x+3.5,对,,2,7.5,1,,\r\n");
  EXPECT_EQ(record.rows(), stored);
}

// The three later columns: the visit, 是 once the answer was shown, the
// mistake's message in UTF-8; the moment the answer is shown is a row of its
// own, nothing typed, and no attempt in the summary.
TEST_F(SessionRecordTest, VisitAnswerShownAndTheMistakesMessage) {
  SessionRecord record = make_record();
  Attempt told = test_attempt(slope_intercept, 2, 1, Verdict::wrong, "k-b-swapped", 0, 12);
  told.visit = 3;
  told.mistake_message = "ｋ与ｂ弄反了"_gb;
  // The copy keeps the typed text, tag and message of the wrong attempt, yet its expected row has
  // those cells empty: the record drops them for this verdict. The 是 also follows from the
  // verdict, as solution_shown is set only on the third attempt.
  Attempt shown = told;
  shown.verdict = Verdict::answer_shown;
  shown.hints = 4;
  shown.seconds = 0;
  Attempt after_solution = test_attempt(slope_intercept, 3, 1, Verdict::right, {}, 4, 9);
  after_solution.solution_shown = true;
  for (const Attempt& a : {told, shown, after_solution}) record.judged(a);
  ASSERT_EQ(stored.size(), 3u);
  const std::string at = "2026-12-22 08:05:09,,一次函数,１．已知斜率ｋ、截距ｂ，求直线,";
  EXPECT_EQ(stored[0], at + "2,k=-2.5 b=3.5,'-2.5x+3.5,错,k-b-swapped,0,12,3,,ｋ与ｂ弄反了\r\n");
  EXPECT_EQ(stored[1], at + "2,k=-2.5 b=3.5,,看答案,,4,0,3,是,\r\n");
  EXPECT_EQ(stored[2], at + "3,k=-2.5 b=3.5,'-2.5x+3.5,对,,4,9,1,是,\r\n");
  EXPECT_EQ(record.activities()[0].attempts, 2);
  EXPECT_EQ(record.activities()[0].problems, 2);
}

// A right answer after the worked solution was shown is not right: neither
// at the first try nor after hints.
TEST_F(SessionRecordTest, TheWorkedSolutionGivesNothingRight) {
  SessionRecord record = make_record();
  // Right at try 1 with three hints would otherwise count as right after hints, as two_points does
  // in the summary test below.
  Attempt after_solution = test_attempt(slope_intercept, 1, 1, Verdict::right, {}, 3, 10);
  after_solution.solution_shown = true;
  record.judged(after_solution);
  ASSERT_EQ(record.activities().size(), 1u);
  EXPECT_EQ(record.activities()[0].problems, 1);
  EXPECT_EQ(record.activities()[0].right_first_try, 0);
  EXPECT_EQ(record.activities()[0].right_after_hints, 0);
}

TEST_F(SessionRecordTest, SummaryCountsEachActivity) {
  SessionRecord record = make_record();
  const Attempt session[] = {
      test_attempt(slope_intercept, 1, 1, Verdict::right, {}, 0, 10),  // right at the first try
      test_attempt(slope_intercept, 2, 1, Verdict::wrong, "k-b-swapped", 0, 20),
      test_attempt(slope_intercept, 2, 2, Verdict::wrong, "sign-of-b", 1, 5),
      test_attempt(slope_intercept, 2, 3, Verdict::right, {}, 1, 5),  // right after a hint
      test_attempt(vertex, 1, 1, Verdict::wrong, "vertex-sign", 0, 30),
      test_attempt(slope_intercept, 3, 1, Verdict::wrong, "sign-of-b", 0, 8),
      test_attempt(slope_intercept, 3, 2, Verdict::right, {}, 0, 4),             // right later, no hint
      test_attempt(slope_intercept, 1, 1, Verdict::wrong, "k-b-swapped", 0, 6),  // a second visit
      test_attempt(slope_intercept, 1, 2, Verdict::wrong, {}, 0, 6),             // a plain wrong answer
      test_attempt(slope_intercept, 1, 3, Verdict::wrong, "k-b-swapped", 3, 2),
      test_attempt(two_points, 1, 1, Verdict::right, {}, 1, 9),  // hint before the first answer
  };
  for (const Attempt& a : session) record.judged(a);
  const auto& activities = record.activities();
  ASSERT_EQ(activities.size(), 3u);
  const ActivitySummary& first = activities[0];
  // The names are C strings, so their text is compared, not their addresses.
  EXPECT_STREQ(first.name.activity, slope_intercept.activity);
  // Problem 1 comes back at try 1 after problem 3 and counts anew: 1, 2, 3 and 1 again make four.
  EXPECT_EQ(first.problems, 4);
  EXPECT_EQ(first.right_first_try, 1);
  // Only problem 2. Problem 3, right at its second try without a hint, counts in neither figure.
  EXPECT_EQ(first.right_after_hints, 1);
  EXPECT_EQ(first.attempts, 9);
  // 10 + 20 + 5 + 5 + 8 + 4 + 6 + 6 + 2, wrong tries included.
  EXPECT_DOUBLE_EQ(first.seconds, 66);
  ASSERT_EQ(first.mistakes.size(), 2u);
  EXPECT_EQ(first.mistakes[0].tag, "k-b-swapped");
  // One from problem 2 and two from the second visit; the wrong answer without a tag adds to the
  // attempts but to no mistake.
  EXPECT_EQ(first.mistakes[0].count, 3);
  EXPECT_EQ(first.mistakes[1].tag, "sign-of-b");
  EXPECT_EQ(first.mistakes[1].count, 2);
  // Activities stand in the order first attempted, so vertex comes before two_points.
  EXPECT_STREQ(activities[1].name.unit, vertex.unit);
  EXPECT_EQ(activities[1].problems, 1);
  EXPECT_EQ(activities[1].right_first_try, 0);
  EXPECT_EQ(activities[2].right_first_try, 0);  // the hint costs the first try
  EXPECT_EQ(activities[2].right_after_hints, 1);
}

TEST_F(SessionRecordTest, FailingStoreIsSaidOnceAndRowsStayInMemory) {
  // Row 1 is stored and rows 2 to 4 are refused.
  SessionRecord record = make_record(2);
  ::testing::internal::CaptureStderr();
  for (int problem = 1; problem <= 4; ++problem) record.judged(test_attempt(vertex, problem, 1, Verdict::right));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "curvepark: the session record is not being saved in /data/records/2026-12-22_08-05-09.csv: No space left "
            "on device (the program goes on; this session's rows are kept until it ends)\n");
  EXPECT_EQ(stored.size(), 1u);
  EXPECT_EQ(log.tries, 4);  // each row offered, the failure said once
  // The record's own rows and its summary go on past the failure, so here they hold more than the
  // store does.
  EXPECT_EQ(record.rows().size(), 4u);
  EXPECT_EQ(record.activities()[0].problems, 4);
  EXPECT_TRUE(record.failure().failed());
  EXPECT_EQ(record.failure().reason(), "No space left on device");
}

TEST_F(SessionRecordTest, DesktopStoreByDefaultInTheRecordsFolder) {
  // With no hooks given, the record picks its own store and has no pupil's name to ask for.
  SessionRecord record({}, start);
  // Until a row is written the place is just the folder; the first row gives it a file, named
  // after the session's start.
  EXPECT_EQ(record.place().kind, StorePlace::Kind::folder);
  EXPECT_EQ(record.place().text, records_folder());
  record.judged(test_attempt(vertex, 1, 1, Verdict::right));
  EXPECT_EQ(record.place().text, records_folder() + "/2026-12-22_08-05-09.csv");
}

}  // namespace
