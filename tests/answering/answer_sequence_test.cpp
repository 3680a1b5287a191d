// The answer sequence: counting, correcting and revealing.
#include "answer_sequence.h"

#include "answering_screen.h"
#include "gb2312.h"

namespace {

class AnswerSequenceTest : public AnsweringTest {
 protected:
  // Exercise one's question: y = 2x + 3 typed at (100, 330).
  AnswerField field{100, 330, 30};
  AnswerResult run_line_question() {
    return answer_sequence({.fields = {&field, 1},
                            .judge = judge_line(2, 3, usual_tolerance),
                            .reveal = {22, "2.000000x+3.000000", 140, 360}});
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
  EXPECT_TRUE(text8_at(140, 360, white, "2.000000x+3.000000"));
  EXPECT_TRUE(only_colour(512, 304, 575, 319, blue));  // neither mark
  EXPECT_TRUE(field_shows(100, 330, "5 "));
}

// Two fields (a vertex), the hint of a correction: every field is cleared
// before it is typed again, the hooks run in their places.
TEST_F(AnswerSequenceTest, TwoFieldsAreBothTypedAgain) {
  AnswerField vertex[2] = {{56, 328, 10}, {248, 328, 10}};
  std::string events;
  backend->type("3 Enter 1 Enter y 3 Enter 2 Enter");
  const AnswerResult result = answer_sequence(
      {.fields = vertex,
       .judge = judge_values({3, 2}, usual_tolerance),
       .reveal = {22, "x=3.000000            y=2.000000", 40, 376},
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

TEST_F(AnswerSequenceTest, ChoiceWithoutCorrection) {
  AnswerField choice{264, 344, 0};
  backend->type("1 Enter");
  const auto ask = [&](bool marks_wrong) {
    return answer_sequence({.fields = {&choice, 1},
                            .judge = judge_choice('2'),
                            .reveal = {23, "2", 136, 376},
                            .offers_correction = false,
                            .marks_wrong = marks_wrong})
        .counted;
  };
  EXPECT_FALSE(ask(true));
  EXPECT_EQ(backend->bells(), 0);  // no retry prompt
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "错误！"_gb));
  EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
  EXPECT_TRUE(text8_at(136, 376, white, "2"));

  backend->type("2 Enter");
  EXPECT_TRUE(ask(false));
}
