// The records' rows as problems: where one problem ends, what counts as
// right, the problems per pupil and activity in time order, and a class's
// figures per activity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_files.h"
#include "record_problems.h"

namespace {

// The product is a whole number of days from 1970-01-01, so morning + 86400 is eight o'clock on
// the next day.
constexpr RecordTime morning = 20809LL * 86400 + 8 * 3600;  // 2026-12-22 08:00

// Rows made here agree in all but the four arguments, so a test that changes one more field shows
// what that field alone does. The fixed 5 seconds let a problem's or a tally's seconds be checked
// as five times its rows.
RecordRow row(std::string_view number, std::string_view result, int hints = 0, bool shown = false) {
  return {.time = morning,
          .pupil = "王小明",
          .unit = "一次函数",
          .activity = "１．",
          .number = number,
          .problem = "k=1 b=2",
          .result = result,
          .hints = hints,
          .seconds = 5,
          .visit = 1,
          .answer_shown = shown};
}

TEST(ProblemsTest, ConsecutiveRowsOfOneProblemMakeOne) {
  struct Outcome {
    std::size_t rows;
    bool right_first_try, right_in_end, answer_shown;
    // With equality defaulted, the whole vectors are compared below, so a problem too many or too
    // few fails as surely as a wrong flag.
    bool operator==(const Outcome&) const = default;
  };
  struct Case {
    const char* what;
    std::vector<RecordRow> rows;
    std::vector<Outcome> problems;
  };
  // Four copies of the same right answer, each then changed in a single field. Placed after the
  // unchanged row, each must begin a new problem.
  RecordRow other_text = row("1", "对"), other_visit = row("1", "对"), other_activity = row("1", "对"),
            other_pupil = row("1", "对");
  other_text.problem = "k=2 b=1";
  other_visit.visit = 2;
  other_activity.activity = "２．";
  other_pupil.pupil = "";
  // An outcome reads rows, right at the first try, right in the end, answer shown. A right answer
  // after the worked solution is not right in the end: wrong, then right with the answer shown,
  // gives {2, false, false, true}, while the plain retry gives {2, false, true, false}.
  const Case cases[] = {
      {"right at once", {row("1", "对")}, {{1, true, true, false}}},
      {"right after a retry", {row("1", "错"), row("1", "对")}, {{2, false, true, false}}},
      {"right after a hint", {row("1", "对", 1)}, {{1, false, true, false}}},
      {"the answer shown after the last try",
       {row("1", "错"), row("1", "错"), row("1", "看答案", 0, true)},
       {{3, false, false, true}}},
      {"right after the worked solution", {row("1", "错", 1), row("1", "对", 3, true)}, {{2, false, false, true}}},
      {"two problems", {row("1", "错"), row("2", "对")}, {{1, false, false, false}, {1, true, true, false}}},
      {"the same number, another problem",
       {row("1", "对"), other_text},
       {{1, true, true, false}, {1, true, true, false}}},
      {"the same problem in the next visit",
       {row("1", "错"), other_visit},
       {{1, false, false, false}, {1, true, true, false}}},
      {"another activity", {row("1", "对"), other_activity}, {{1, true, true, false}, {1, true, true, false}}},
      {"another pupil", {row("1", "对"), other_pupil}, {{1, true, true, false}, {1, true, true, false}}},
  };
  for (const Case& c : cases) {
    std::vector<Outcome> found;
    for (const Problem& problem : file_problems(c.rows)) {
      found.push_back({problem.rows.size(), problem.right_first_try, problem.right_in_end, problem.answer_shown});
      // A problem's seconds are the sum over its rows: the case with three rows must give 15.
      EXPECT_EQ(problem.seconds, 5.0 * static_cast<double>(problem.rows.size())) << c.what;
    }
    EXPECT_EQ(found, c.problems) << c.what;
  }
}

// Sets what grouping and tallying tell rows apart by; hints, visit and problem text stay as row()
// made them, so within one pupil's activity only the number separates problems here.
RecordRow at(RecordTime time, std::string_view pupil, std::string_view activity, std::string_view number,
             std::string_view result, std::string_view mistake = {}, std::string_view message = {}) {
  RecordRow made = row(number, result);
  made.time = time;
  made.pupil = pupil;
  made.activity = activity;
  made.mistake = mistake;
  made.mistake_message = message;
  return made;
}

// Two computers' files: 王小明 on both (the later file first by path), 李雷
// on one, and a pupil without a name.
RecordSet class_records() {
  RecordSet records;
  records.files.push_back(
      {.path = "a/later.csv",
       .rows = {at(morning + 86400, "王小明", "１．", "1", "错", "k-b-swapped", "斜率和截距交换了"),
                at(morning + 86400, "王小明", "１．", "1", "对"), at(morning + 86460, "王小明", "１．", "2", "对")}});
  records.files.push_back(
      {.path = "b/earlier.csv",
       .rows = {at(morning, "王小明", "１．", "1", "对"), at(morning + 60, "王小明", "２．", "1", "错", "sign-lost"),
                at(morning + 60, "王小明", "２．", "1", "错", "k-b-swapped"),
                at(morning + 120, "李雷", "１．", "1", "错", "k-b-swapped"),
                at(morning + 130, "李雷", "１．", "1", "错", "k-b-swapped"),
                at(morning + 140, "李雷", "１．", "1", "看答案", {}, {}), at(morning + 200, "", "１．", "1", "对")}});
  // Row 5 is 李雷's 看答案 row, the third of that problem. at() takes no such flag, so it is set by
  // index, and rows put in before it would move the index.
  records.files[1].rows[5].answer_shown = true;
  return records;
}

TEST(ProblemsTest, ProblemsArePerPupilAndActivityInTimeOrder) {
  const RecordSet records = class_records();
  const std::vector<PupilActivityProblems> groups = group_problems(records);
  struct Group {
    std::string pupil, activity;
    std::vector<RecordTime> times;
    bool operator==(const Group&) const = default;
  };
  std::vector<Group> found;
  for (const PupilActivityProblems& group : groups) {
    Group seen{std::string(group.pupil), std::string(group.activity), {}};
    // A problem's time is that of its first row: 李雷's rows at 120, 130 and 140 seconds past
    // morning make one problem at 120.
    for (const Problem& problem : group.problems) seen.times.push_back(problem.time);
    found.push_back(seen);
  }
  // Groups come by pupil, then activity, the empty name first. 王小明's problem from the second file
  // stands before the two from the first, so the order follows time and not the files.
  const std::vector<Group> expected = {
      {"", "１．", {morning + 200}},
      {"李雷", "１．", {morning + 120}},
      {"王小明", "１．", {morning, morning + 86400, morning + 86460}},
      {"王小明", "２．", {morning + 60}},
  };
  EXPECT_EQ(found, expected);
}

TEST(ProblemsTest, AClassFiguresPerActivity) {
  const RecordSet records = class_records();
  const std::vector<ActivityTally> tallies = tally_activities(group_problems(records));
  ASSERT_EQ(tallies.size(), 2u);
  const ActivityTally& first = tallies[0];
  EXPECT_EQ(first.activity, "１．");
  // The nameless rows count as a pupil of their own, beside 王小明 and 李雷.
  EXPECT_EQ(first.pupils, 3);
  EXPECT_EQ(first.counts.problems, 5);
  EXPECT_EQ(first.counts.right_first_try, 3);  // 王小明's first and third, the nameless one's
  // Four of the five problems: 李雷's ended with the answer shown, and 王小明's second day began wrong
  // but came right.
  EXPECT_EQ(first.counts.right_in_end, 4);
  EXPECT_EQ(first.counts.answer_shown, 1);
  // Eight rows of this activity, three in the first file and five in the second, though they make
  // only five problems.
  EXPECT_EQ(first.counts.seconds, 5.0 * 8);
  EXPECT_DOUBLE_EQ(percent(first.counts.right_first_try, first.counts.problems), 60);
  ASSERT_EQ(first.mistakes.size(), 1u);
  EXPECT_EQ(first.mistakes[0].tag, "k-b-swapped");
  // Mistakes are counted by row, not by problem: one wrong try of 王小明's and two of 李雷's in a
  // single problem make 3 times, but 2 pupils.
  EXPECT_EQ(first.mistakes[0].times, 3);
  EXPECT_EQ(first.mistakes[0].pupils, 2);
  // Only one of the three rows with this tag carries a message, and the tally still has it.
  EXPECT_EQ(first.mistakes[0].message, "斜率和截距交换了");
  const ActivityTally& second = tallies[1];
  EXPECT_EQ(second.pupils, 1);
  EXPECT_EQ(second.counts.problems, 1);
  EXPECT_EQ(second.counts.right_in_end, 0);
  ASSERT_EQ(second.mistakes.size(), 2u);  // equal: by tag
  EXPECT_EQ(second.mistakes[0].tag, "k-b-swapped");
  EXPECT_EQ(second.mistakes[1].tag, "sign-lost");
  // No problems at all gives 0 percent, not a division by zero.
  EXPECT_EQ(percent(0, 0), 0);
}

// The same rules on rows that come through the reader. The four rows share one default time, so
// their order in the file is all that puts the retry after the wrong try. Number 1 in visit 1 is
// one problem, number 1 in visit 2 another, and number 2 with its hint the third: one right at the
// first try, three in the end.
TEST(ProblemsTest, ProblemsOfFilesReadFromAFolder) {
  const ScratchFolder folder;
  folder.write("s.csv", new_file({{.number = "1", .result = "错"},
                                  {.number = "1", .result = "对"},
                                  {.number = "1", .visit = "2"},
                                  {.number = "2", .hints = "1", .visit = "2"}}));
  const std::string folders[] = {folder.path().string()};
  const RecordSet records = read_records(folders);
  const std::vector<PupilActivityProblems> groups = group_problems(records);
  ASSERT_EQ(groups.size(), 1u);
  const ProblemCounts counts = count_problems(groups[0].problems);
  EXPECT_EQ(counts.problems, 3);
  EXPECT_EQ(counts.right_first_try, 1);
  EXPECT_EQ(counts.right_in_end, 3);
}

}  // namespace
