// The answer sequence: counting, correcting and revealing.
#include "answer_sequence.h"

#include "answering_screen.h"
#include "gb2312.h"
#include "teaching.h"

namespace {

class AnswerSequenceTest : public AnsweringTest {
 protected:
  // Exercise one's question: y = 2x + 3 typed at (100, 330).
  AnswerField field{100, 330, 30};
  AnswerResult run_line_question() {
    return answer_sequence({.fields = {&field, 1}, .judge = judge_line(2, 3), .reveal = {22, "2x+3", 140, 360}});
  }
};

}  // namespace

TEST_F(AnswerSequenceTest, RightFirstTimeCounts) {
  backend->type_text("2x+3");
  backend->type("Enter");
  const AnswerResult result = run_line_question();
  EXPECT_TRUE(result.counted);
  EXPECT_FALSE(result.revealed);
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
  EXPECT_TRUE(only_colour(0, 352, 639, 370, blue));  // no reveal
}

TEST_F(AnswerSequenceTest, RightAfterACorrectionDoesNotCount) {
  backend->type_text("2x+5");
  backend->type("Enter y");
  backend->type_text("3+2x");
  backend->type("Enter");
  const AnswerResult result = run_line_question();
  EXPECT_FALSE(result.counted);
  EXPECT_FALSE(result.revealed);
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
  EXPECT_TRUE(field_shows(100, 330, "3+2x      "));
  EXPECT_TRUE(only_colour(496, 336, 639, 356, blue));  // the question is gone
}

TEST_F(AnswerSequenceTest, DecliningRevealsTheAnswer) {
  backend->type("5 Enter n");
  const AnswerResult result = run_line_question();
  EXPECT_FALSE(result.counted);
  EXPECT_TRUE(result.revealed);
  EXPECT_TRUE(hanzi_at(22, 2, yellow, "正确答案为："_gb));
  EXPECT_TRUE(text8_at(140, 360, white, "2x+3"));
  EXPECT_TRUE(only_colour(512, 304, 575, 319, blue));  // neither mark
  EXPECT_TRUE(field_shows(100, 330, "5 "));
}

// Two fields (a vertex), the hint of a correction: every field is cleared
// before it is typed again, the hooks run in their places.
TEST_F(AnswerSequenceTest, TwoFieldsAreBothTypedAgain) {
  AnswerField vertex[2] = {{56, 328, 10}, {248, 328, 10}};
  std::string events;
  backend->type("3 Enter 1 Enter y 3 Enter 2 Enter");
  const AnswerResult result = answer_sequence({.fields = vertex,
                                               .judge = judge_values({3, 2}),
                                               .reveal = {22, "x=3                   y=2", 40, 376},
                                               .after_read = [&] { events += "judge "; },
                                               .on_retry =
                                                   [&] {
                                                     events += "hint ";
                                                     EXPECT_TRUE(only_colour(54, 326, 56 + 110, 336, blue));
                                                     EXPECT_TRUE(only_colour(246, 326, 248 + 110, 336, blue));
                                                   }});
  EXPECT_FALSE(result.counted);
  EXPECT_EQ(events, "judge hint judge ");
  EXPECT_TRUE(field_shows(56, 328, "3 "));
  EXPECT_TRUE(field_shows(248, 328, "2 "));
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
}

// A choice digit: a second try too, then "错误！" beside the revealed digit.
TEST_F(AnswerSequenceTest, ChoiceGetsASecondTryThenTheMarkAndReveal) {
  AnswerField choice{264, 344, 0};
  backend->type("1 Enter y 3 Enter");
  const AnswerResult result = answer_sequence(
      {.fields = {&choice, 1}, .judge = judge_choice('2'), .reveal = {23, "2", 136, 376}, .marks_wrong = true});
  EXPECT_FALSE(result.counted);
  EXPECT_TRUE(result.revealed);
  EXPECT_EQ(result.last_typed, "3");
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "错误！"_gb));
  EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
  EXPECT_TRUE(text8_at(136, 376, white, "2"));
}

// The first wrong form that matches names the mistake on row 25; a wrong
// answer that matches none shows no message.
TEST_F(AnswerSequenceTest, AKnownMistakeIsNamed) {
  const std::vector<WrongForm> forms = {
      {"k_b_swapped", "ｋ和ｂ的位置颠倒了"_gb, judge_line(3, 2)},
      {"never", "不该出现"_gb, judge_line(3, 2)},
  };
  const auto ask = [&] {
    return answer_sequence(
        {.fields = {&field, 1}, .judge = judge_line(2, 3), .reveal = {22, "y=2x+3", 140, 360}, .wrong_forms = forms});
  };
  backend->type_text("2+3x");  // the swap, written another way
  backend->type("Enter n");
  const AnswerResult swapped = ask();
  EXPECT_EQ(swapped.mistake, "k_b_swapped");
  EXPECT_TRUE(hanzi_at_pixel(16 * teaching_col, teaching_row_y(message_row), yellow, "ｋ和ｂ的位置颠倒了"_gb));

  AnsweringTest::SetUp();
  backend->type("5 Enter n");
  const AnswerResult plain = ask();
  EXPECT_TRUE(plain.mistake.empty());
  EXPECT_TRUE(only_colour(0, teaching_row_y(message_row), 639, teaching_row_y(message_row) + 15, blue));
}

// H shows the ladder's rungs in turn on rows 26 to 28, the last ringing the
// bell when pressed again; a right answer after the worked solution does
// not count, one after an earlier rung does.
TEST_F(AnswerSequenceTest, HintsClimbTheLadder) {
  const HintLadder ladder = {"规则"_gb, "第一步 k=2"_gb, "解：y=2x+3"_gb};
  const auto ask = [&] {
    return answer_sequence(
        {.fields = {&field, 1}, .judge = judge_line(2, 3), .reveal = {22, "y=2x+3", 140, 360}, .hints = ladder});
  };
  backend->type("h");
  backend->type("H");
  backend->type_text("2x+3");
  backend->type("Enter");
  EXPECT_TRUE(ask().counted);
  EXPECT_TRUE(
      hanzi_at_pixel(16 * teaching_col, teaching_row_y(hint_first_row), 11, hanzi_text("第一步 k=2"_gb).c_str()));

  AnsweringTest::SetUp();
  backend->type("h h h h");
  backend->type_text("2x+3");
  backend->type("Enter");
  const AnswerResult after_solution = ask();
  EXPECT_FALSE(after_solution.counted);
  EXPECT_TRUE(after_solution.right);
  EXPECT_EQ(backend->bells(), 1);  // the fourth H
  EXPECT_TRUE(
      hanzi_at_pixel(16 * teaching_col, teaching_row_y(hint_first_row), 11, hanzi_text("解：y=2x+3"_gb).c_str()));
  EXPECT_TRUE(
      only_colour(16 * teaching_col, teaching_row_y(hint_key_row), 16 * 7, teaching_row_y(hint_key_row) + 15, blue));
}

// The text of a rung: ASCII in full-width cells, rows of 36 cells at most,
// cut where the text says or where a row is full but never inside a
// number; exponents raised and log bases lowered, each beside its base or
// argument.
TEST(TeachingRowsTest, TextsForTheHanziFont) {
  EXPECT_EQ(hanzi_text("k=2"), "ｋ＝２"_gb);
  EXPECT_EQ(hanzi_text("斜率 -1"_gb), "斜率　－１"_gb);
  const auto texts = [](std::string_view mixed) {
    std::vector<std::string> out;
    for (const TeachingRow& row : teaching_rows(mixed)) out.push_back(row_text(row));
    return out;
  };
  using Rows = std::vector<std::string>;
  EXPECT_EQ(texts(std::string(40, '1') + "\n2"), (Rows{hanzi_text(std::string(36, '1')), hanzi_text("1111"), "２"_gb}));
  // 6.5 stays whole on the next row.
  EXPECT_EQ(texts(std::string(35, 'a') + "+6.5"), (Rows{hanzi_text(std::string(35, 'a') + "+"), hanzi_text("6.5")}));
  EXPECT_EQ(texts("y=x^2-3"), (Rows{hanzi_text("y=x") + "^{2}" + hanzi_text("-3")}));
  EXPECT_EQ(texts("y=2^(x-3)"), (Rows{hanzi_text("y=2") + "^{x-3}"}));
  EXPECT_EQ(texts("y=log_4.22 x"), (Rows{hanzi_text("y=log") + "_{4.22}" + hanzi_text("x")}));
  EXPECT_EQ(texts("y-y_0"), (Rows{hanzi_text("y-y") + "_{0}"}));
  EXPECT_EQ(texts("a^x，b^-1"_gb), (Rows{hanzi_text("a") + "^{x}" + "，"_gb + hanzi_text("b") + "^{-1}"}));
  // A raised or lowered run takes half a cell a character, and what follows
  // it comes straight after: 2^(x-3) is 2 + 3 half cells, log_0.5 x is
  // 12 + 3 after "=1，", and no half cell stays blank.
  const std::vector<TeachingRow> rows = teaching_rows("2^(x-3)=1，log_0.5 x"_gb);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].size(), 5u);
  const int halves[] = {0, 2, 5, 17, 20};
  for (std::size_t i = 0; i < rows[0].size(); ++i) EXPECT_EQ(rows[0][i].half, halves[i]) << i;
  // A row holds 72 half cells: 36 of ASCII, or 35 and two exponents.
  EXPECT_EQ(teaching_rows(std::string(35, '1') + "^2^3").size(), 1u);
  EXPECT_EQ(teaching_rows(std::string(35, '1') + "^2^3^4").size(), 2u);
}
