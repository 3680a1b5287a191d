// The rows below an exercise's answer fields (the reveals, the hint key, the
// mistake's message, the hint rungs and the worked solution) each keep to
// their own pixel rows, with a blank pixel row between any two of them, and
// an earlier question's teaching gives way to the next question's.
#include <string>
#include <vector>

#include "exercise_screen.h"
#include "line_geometry.h"
#include "linear_teaching.h"
#include "problems.h"
#include "textbook.h"

namespace {

constexpr int blue = 1, yellow = 14;
// The left part of the page where every one of those rows starts; the
// prompts on the right (the retry question, the continue prompt) are not
// among them.
constexpr int left = 16, right = 319, top = 346, bottom = 477;

ProblemRandom at(long clock) { return ProblemRandom(static_cast<std::uint64_t>(clock)); }

struct Span {
  int first, last;
};

// Where each of the rows may have ink: the reveals on rows 22 (two pixels
// higher for exercise three's verdict) and 23, the hint key, the message,
// and the three rungs together.
std::vector<Span> row_spans() {
  const int rungs_end = teaching_row_y(hint_first_row + hint_row_count - 1) + 15;
  return {{top, 16 * 22 + 15},
          {16 * 23, 16 * 23 + 15},
          {teaching_row_y(hint_key_row), teaching_row_y(hint_key_row) + 15},
          {teaching_row_y(message_row), teaching_row_y(message_row) + 15},
          {teaching_row_y(hint_first_row), rungs_end}};
}

// Every run of pixel rows with ink lies within one row's span: no two rows
// overlap or touch.
::testing::AssertionResult rows_apart() {
  const std::vector<Span> spans = row_spans();
  const auto inked = [](int y) { return count_colour(left, y, right, y, blue) < right - left + 1; };
  for (int y = top; y <= bottom;) {
    if (!inked(y)) {
      ++y;
      continue;
    }
    int end = y;
    while (end + 1 <= bottom && inked(end + 1)) ++end;
    bool within = false;
    for (const Span& s : spans) within = within || (s.first <= y && end <= s.last);
    if (!within) return ::testing::AssertionFailure() << "ink runs from pixel row " << y << " to " << end;
    y = end + 1;
  }
  return ::testing::AssertionSuccess();
}

// The rung rows show the rung and nothing else: as many light cyan pixels
// as the rung drawn alone on a cleared page.
::testing::AssertionResult rung_alone(const std::string& rung) {
  const int first = teaching_row_y(hint_first_row), last = teaching_row_y(hint_first_row + hint_row_count - 1) + 15;
  const int shown = count_colour(0, first, 639, last, LIGHTCYAN);
  clearviewport();
  TeachingRows alone;
  alone.show_rung(rung);
  const int expected = count_colour(0, first, 639, last, LIGHTCYAN);
  if (shown != expected)
    return ::testing::AssertionFailure() << shown << " light cyan pixels, the rung has " << expected;
  return ::testing::AssertionSuccess();
}

struct RowsCase {
  const char* name;
  const char* activity;
  const char* script;  // keys by name; "t:TEXT" types the text
};

class FeedbackRows : public ActivityTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(FeedbackRows, StandApart) {
  play(GetParam().script);
  run_until_out_of_keys(GetParam().activity);
  EXPECT_TRUE(rows_apart());
}

// Wrong then declined, wrong twice, a hint at the retry prompt, and a hint
// before a wrong answer, in every exercise that judges.
INSTANTIATE_TEST_SUITE_P(
    Exercises, FeedbackRows,
    ::testing::Values(RowsCase{"line_wrong_declined", "line_from_slope_intercept", "t:9 Enter n"},
                      RowsCase{"line_wrong_twice", "line_from_slope_intercept", "t:9 Enter y t:8 Enter"},
                      RowsCase{"line_hint_at_retry", "line_from_slope_intercept", "t:9 Enter h"},
                      RowsCase{"line_hint_then_wrong", "line_from_slope_intercept", "h h t:9 Enter"},
                      RowsCase{"read_off_slope_revealed", "slope_intercept_from_graph", "t:9 Enter n h"},
                      RowsCase{"read_off_both_revealed", "slope_intercept_from_graph", "t:9 Enter n t:9 Enter n"},
                      RowsCase{"two_lines_declined", "two_lines_relation", "t:9 Enter n"},
                      RowsCase{"point_slope_declined", "line_from_point_slope", "t:9 Enter n"},
                      RowsCase{"point_slope_hint", "line_from_point_slope", "h t:9 Enter h"},
                      RowsCase{"two_points_declined", "line_from_two_points", "t:9 Enter n"},
                      RowsCase{"two_points_twice", "line_from_two_points", "t:9 Enter y t:8 Enter"},
                      RowsCase{"quadrants_declined", "line_quadrants", "t:9 Enter n"},
                      RowsCase{"symmetric_declined", "symmetric_lines", "t:9 Enter n"},
                      RowsCase{"symmetric_next_part_hint", "symmetric_lines", "t:9 Enter n Space h"},
                      RowsCase{"quadratic_declined", "quadratic_basic", "t:9 Enter t:9 Enter n"},
                      RowsCase{"quadratic_advanced_hint", "quadratic_advanced", "h t:9 Enter t:9 Enter y h"},
                      RowsCase{"power_declined", "power_quadrant_exercise", "t:2 Enter t:9 Enter n"},
                      RowsCase{"exponential_two_declined", "exponential_compare_two", "t:9 Enter n"},
                      RowsCase{"exponential_three_twice", "exponential_compare_three", "t:9 Enter y t:8 Enter"},
                      RowsCase{"logarithm_two_hint", "logarithm_compare_two", "t:9 Enter h"},
                      RowsCase{"logarithm_three_declined", "logarithm_compare_three", "t:9 Enter n"},
                      RowsCase{"inverse_declined", "inverse_exercise", "t:9 Enter n"},
                      RowsCase{"inverse_hint_twice", "inverse_exercise", "h t:9 Enter y t:8 Enter"}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

class QuestionAfterQuestion : public ExerciseTest {};

// Exercise one with k and b swapped: the message stands apart from the hint
// key and the rungs at the retry prompt, and from the reveal and the worked
// solution once the correction is declined.
TEST_F(QuestionAfterQuestion, AMistakesMessageStandsApart) {
  ProblemRandom random = at(backend->clock());
  const Line line = draw_slope_intercept(random);
  ASSERT_NE(line.k, line.b);
  const std::string swapped = number_text(Exact::of(line.b)) + "x+(" + number_text(Exact::of(line.k)) + ")";
  for (const char* rest : {"", " h", " h n"}) {
    SCOPED_TRACE(rest);
    SetUp();
    play("t:" + swapped + " Enter" + rest);
    run_until_out_of_keys("line_from_slope_intercept");
    EXPECT_TRUE(teaching_text_at(message_row, teaching_col, yellow, "k和b的位置颠倒了：k是x的系数，b是常数项"_gb));
    EXPECT_TRUE(rows_apart());
  }
}

// Exercise two: with the slope revealed, a hint at the intercept's field
// takes the slope's message and worked solution away; its own rung stands
// alone, apart from the slope's reveal.
TEST_F(QuestionAfterQuestion, TheInterceptsHintReplacesTheSlopesSolution) {
  ProblemRandom random = at(backend->clock());
  const Line line = draw_line_to_read_off(random);
  play("t:9 Enter n h");
  run_until_out_of_keys("slope_intercept_from_graph");
  EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
  EXPECT_TRUE(only_colour(left, teaching_row_y(message_row), 631, teaching_row_y(message_row) + 15, blue));
  EXPECT_TRUE(rows_apart());
  EXPECT_TRUE(rung_alone(intercept_read_teaching(line).hints.front()));
}

// Exercise three, intersecting lines and a wrong digit declined: the point's
// hint takes the relation's mark, message and solution away; the point's
// retry prompt stands without the relation's "错误！"; the relation's
// verdict and the point's reveal keep apart.
TEST_F(QuestionAfterQuestion, ThePointsFeedbackReplacesTheRelations) {
  const long clock = clock_where([](long c) {
    ProblemRandom random = at(c);
    const TwoLines drawn = draw_two_lines(random, 1);
    return relation_of(drawn.first, drawn.second) == intersecting;
  });
  ProblemRandom random = at(clock);
  const TwoLines drawn = draw_two_lines(random, 1);
  const std::string first_rung =
      intersection_teaching(drawn.first, drawn.second, exact_intersection(drawn.first, drawn.second)).hints.front();
  const Rect mark{16 * 32, 16 * 19, 16 * 36 - 1, 16 * 19 + 15};

  start_clock(clock);
  play("t:2 Enter n h");
  run_until_out_of_keys("two_lines_relation");
  EXPECT_TRUE(only_colour(mark.left, mark.top, mark.right, mark.bottom, blue));  // the relation's "错误！" went
  EXPECT_TRUE(only_colour(left, teaching_row_y(message_row), 631, teaching_row_y(message_row) + 15, blue));
  EXPECT_TRUE(rows_apart());
  EXPECT_TRUE(rung_alone(first_rung));

  // At the point's retry prompt, "错　误！" stands alone at the mark, without
  // the relation's "错误！" under it; at the point's reveal, the rows apart.
  for (const bool declined : {false, true}) {
    SCOPED_TRACE(declined ? "point declined" : "point's retry prompt");
    SetUp();
    start_clock(clock);
    play(std::string("t:2 Enter n t:99 Enter t:99 Enter") + (declined ? " n" : ""));
    run_until_out_of_keys("two_lines_relation");
    EXPECT_TRUE(rows_apart());
    if (!declined) {
      EXPECT_TRUE(hanzi_at(19, 32, yellow, "错　误！"_gb));
      EXPECT_TRUE(only_colour(16 * 33, mark.top, 16 * 34 - 1, mark.bottom, blue));
    }
  }
}

}  // namespace
