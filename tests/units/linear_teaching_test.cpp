// The known wrong forms of the linear questions: for a problem and a typed
// answer, the tag of the first form that matches, judged as the answer
// sequence judges (the right answer first, then the forms in order).
#include "linear_teaching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answering.h"
#include "linear_pages.h"

namespace {

// The fields holding the texts.
std::vector<AnswerField> typed(const std::vector<std::string>& texts) {
  std::vector<AnswerField> fields;
  for (const std::string& text : texts) {
    AnswerField& field = fields.emplace_back(0, 0, 30);
    for (std::size_t i = 0; i < text.size(); ++i) field.buffer.set_cell(static_cast<int>(i), text[i]);
  }
  return fields;
}

// "right", the matched tag, or "" when no form matches.
std::string verdict(const AnswerJudge& right, const QuestionTeaching& teaching, const std::vector<std::string>& texts) {
  const std::vector<AnswerField> fields = typed(texts);
  if (right(fields)) return "right";
  for (const WrongForm& form : teaching.wrong_forms)
    if (form.matches(fields)) return std::string(form.tag);
  return "";
}

struct FormCase {
  const char* typed;
  const char* expected;
};

void expect_forms(const AnswerJudge& right, const QuestionTeaching& teaching, std::initializer_list<FormCase> cases) {
  for (const FormCase& c : cases) EXPECT_EQ(verdict(right, teaching, {c.typed}), c.expected) << c.typed;
}

TEST(LinearTeachingTest, SlopeAndIntercept) {  // y = -1.5x + 2.5
  const Line l{-1.5f, 2.5f};
  expect_forms(judge_line(Exact(-3, 2), Exact(5, 2)), slope_intercept_teaching(l),
               {{"-1.5x+2.5", "right"},
                {"2.5-1.5x", "right"},
                {"2.5x-1.5", "k_b_swapped"},
                {"(5x-3)/2", "k_b_swapped"},  // the swap written otherwise
                {"1.5x+2.5", "k_sign"},
                {"-1.5x-2.5", "b_sign"},
                {"-1.5x+3.75", "b_as_x_intercept"},  // through (2.5, 0)
                {"-1.51x+2.5", ""},                  // a near miss is no known mistake either
                {"2.5x-1.51", ""},
                {"x", ""},
                {"x^2", ""}});
}

TEST(LinearTeachingTest, PointAndSlope) {  // through (2, 1), k = 3: y = 3x - 5
  const PointSlope p{2, 1, 3};
  expect_forms(judge_line(3, -5), point_slope_teaching(p),
               {{"3x-5", "right"},
                {"3(x+2)+1", "x0_sign"},
                {"3(x-2)-1", "y0_sign"},
                {"-3(x-2)+1", "k_sign"},  // the sign of k lost, through the point
                {"-5x+3", "k_b_swapped"},
                {"2x", ""}});
}

TEST(LinearTeachingTest, TwoPoints) {  // (1, 1) and (3, 5): k = 2, y = 2x - 1
  const TwoPoints p{1, 1, 3, 5};
  expect_forms(judge_line(2, -1), two_points_teaching(p),
               {{"2x-1", "right"},
                {"0.5(x-1)+1", "slope_upside_down"},
                {"0.5(x-3)+5", "slope_upside_down"},  // through the second point
                {"-2(x-1)+1", "slope_one_difference_reversed"},
                {"-2(x-3)+5", "slope_one_difference_reversed"},
                {"-x+2", "k_b_swapped"},
                {"4x", ""}});
}

TEST(LinearTeachingTest, AValueRoundedTooEarlyIsNamed) {  // (0, 0) and (3, 1): y = x/3
  expect_forms(judge_line(Exact(1, 3), 0), two_points_teaching({0, 0, 3, 1}),
               {{"0.33x", "right"}, {"x/3", "right"}, {"0.3x", "rounded_early"}, {"0.34x", ""}});
  // y = x + 2 and y = -2x + 3 meet at (1/3, 7/3).
  const QuestionTeaching point = intersection_teaching({1, 2}, {-2, 3}, {Exact(1, 3), Exact(7, 3)});
  const AnswerJudge right = judge_values({Exact(1, 3), Exact(7, 3)});
  EXPECT_EQ(verdict(right, point, {"0.33", "2.33"}), "right");
  EXPECT_EQ(verdict(right, point, {"0.3", "2.33"}), "rounded_early");
  EXPECT_EQ(verdict(right, point, {"0.3", "2"}), "rounded_early");
  EXPECT_EQ(verdict(right, point, {"0.3", "2.5"}), "");
}

TEST(LinearTeachingTest, ReadingTheDrawnLine) {  // y = 2x - 4
  const Line l{2, -4};
  expect_forms(judge_read_off({l.k}, read_off_tolerance), slope_read_teaching(l),
               {{"2", "right"},
                {"-2", "k_read_sign"},
                {"0.5", "k_upside_down"},
                {"4", "k_wrong_run"},
                {"1", "k_wrong_run"},
                {"3", ""}});
  expect_forms(judge_read_off({l.b}, read_off_tolerance), intercept_read_teaching(l),
               {{"-4", "right"}, {"4", "b_sign"}, {"2", "b_as_x_intercept"}, {"1", ""}});
  const Line falling{-2, 1};  // its sign named by the falling line's rule
  const QuestionTeaching slope = slope_read_teaching(falling);
  EXPECT_EQ(verdict(judge_read_off({-2}, read_off_tolerance), slope, {"2"}), "k_read_sign");
  EXPECT_NE(std::string(slope.wrong_forms.front().message).find("下降"_gb), std::string::npos);
}

TEST(LinearTeachingTest, TwoLines) {
  const Line a{1, 2}, parallel_to_a{1, -3}, across{3, 2};
  expect_forms(judge_choice('3'), relation_teaching(a, parallel_to_a, '3'),
               {{"3", "right"}, {"1", "relation_against_slopes"}, {"2", "parallel_for_same"}, {"4", ""}});
  expect_forms(judge_choice('2'), relation_teaching(a, a, '2'),
               {{"2", "right"}, {"1", "relation_against_slopes"}, {"3", "same_for_parallel"}});
  expect_forms(judge_choice('1'), relation_teaching(a, across, '1'),
               {{"1", "right"}, {"2", "relation_against_slopes"}, {"3", "relation_against_slopes"}});
  // The point (1, 3) of y = x + 2 and y = 3x: x and y swapped.
  const QuestionTeaching point = intersection_teaching(a, {3, 0}, {1, 3});
  const AnswerJudge right = judge_values({1, 3});
  EXPECT_EQ(verdict(right, point, {"1", "3"}), "right");
  EXPECT_EQ(verdict(right, point, {"3", "1"}), "point_swapped");
  EXPECT_EQ(verdict(right, point, {"3", "3"}), "");
}

// The digits of exercise six's choices by the signs of k and b.
char digit_of(int k, int b) {
  if (k < 0) return b < 0 ? '1' : b == 0 ? '2' : '3';
  return b < 0 ? '4' : b == 0 ? '5' : '6';
}

TEST(LinearTeachingTest, Quadrants) {  // y = -x + 2: quadrants 1, 2, 4
  expect_forms(judge_choice('3'), quadrants_teaching({-1, 2}, digit_of),
               {{"3", "right"}, {"6", "k_sign_read"}, {"1", "b_sign_read"}, {"4", "k_b_signs_read"}, {"2", ""}});
}

TEST(LinearTeachingTest, SymmetricLines) {  // y = -2x + 3
  const Line g{-2, 3};
  // About the origin y = -2x - 3, the x axis y = 2x - 3, the y axis y = 2x + 3.
  expect_forms(judge_line(-2, -3), symmetry_teaching(g, 0),
               {{"-2x-3", "right"}, {"2x-3", "took_x_axis"}, {"2x+3", "took_y_axis"}, {"-2x+3", "given_line"}});
  expect_forms(judge_line(2, -3), symmetry_teaching(g, 1),
               {{"2x-3", "right"}, {"-2x-3", "took_origin"}, {"2x+3", "took_y_axis"}});
  expect_forms(judge_line(2, 3), symmetry_teaching(g, 2),
               {{"2x+3", "right"}, {"-2x-3", "took_origin"}, {"2x-3", "took_x_axis"}, {"5", ""}});
}

// Every message fits its row, and every ladder ends with the answer.
TEST(LinearTeachingTest, MessagesFitTheirRowAndLaddersEndWithTheAnswer) {
  const Line l{-1.5f, 2.5f};
  const std::vector<QuestionTeaching> all = {
      slope_intercept_teaching(l),     point_slope_teaching({2, 1, 3}), two_points_teaching({1, 1, 3, 5}),
      slope_read_teaching(l),          intercept_read_teaching(l),      relation_teaching(l, l, '2'),
      quadrants_teaching(l, digit_of), symmetry_teaching(l, 1),
  };
  for (const QuestionTeaching& t : all) {
    for (const WrongForm& form : t.wrong_forms) EXPECT_EQ(teaching_rows(form.message).size(), 1u) << form.tag;
    ASSERT_EQ(t.hints.size(), 3u);
    for (const std::string& rung : t.hints) EXPECT_LE(teaching_rows(rung).size(), 3u);
  }
  EXPECT_NE(slope_intercept_teaching(l).hints.back().find("y=-1.5x+2.5"), std::string::npos);
  EXPECT_EQ(hint_line({1, 0}), "y=x");
  EXPECT_EQ(hint_line({-1, 1}), "y=-x+1");
  EXPECT_EQ(hint_line({0, 3}), "y=3");
}

}  // namespace
