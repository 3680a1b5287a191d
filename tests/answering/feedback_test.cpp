// The retry prompt, the feedback texts and the continue prompt.
#include "feedback.h"

#include "answering_screen.h"
#include "entry_field.h"
#include "gb2312.h"

namespace {

// Checks the prompts and texts that follow an answer, by the pixels they draw and the keys they
// accept. Keys are queued first, since the prompts block until they get one they take. What is
// seen during a wait is tested from the on_wait hook, and what remains is tested after the call
// returns.
constexpr int field_x = 100, field_y = 330, field_len = 30;

// A field whose every cell, the last included, holds a character.
void fill_field() {
  setcolor(white);
  for (int i = 0; i <= field_len; ++i) outtextxy(field_x + 10 * i, field_y, "8");
}

// While ask_retry waits: both texts in yellow and the cursor after them.
void expect_prompt_shown() {
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "错　误！"_gb));
  EXPECT_TRUE(hanzi_at(21, 31, yellow, "改正吗？ｙ／ｎ"_gb));
  EXPECT_EQ(count_colour(610, 353, 617, 353, white), 8);
}

// Text cells are 16 pixels square: row 19, column 32 starts at (512, 304). The second area runs
// down to 356 to take in the cursor at 353.
void expect_prompt_erased() {
  EXPECT_TRUE(only_colour(512, 304, 639, 319, blue));
  EXPECT_TRUE(only_colour(496, 336, 639, 356, blue));
}

}  // namespace

TEST_F(AnsweringTest, RetryYesClearsTheWholeField) {
  fill_field();
  // "a" and Enter are refused with a bell each and the prompt stays up, hence three waits and two
  // bells; capital Y counts as yes.
  backend->type("a Enter Y");
  int waits = 0;
  backend->on_wait = [&](HeadlessBackend::Wait) {
    ++waits;
    expect_prompt_shown();
  };
  EXPECT_EQ(ask_retry(field_x, field_y, field_len), Retry::yes);
  EXPECT_EQ(waits, 3);
  EXPECT_EQ(backend->bells(), 2);
  expect_prompt_erased();
  // The right edge covers all 31 cells, including the one at index field_len.
  EXPECT_TRUE(only_colour(field_x - 2, field_y - 2, field_x + 10 * (field_len + 1), field_y + 8, blue));
  EXPECT_EQ(getcolor(), white);
}

TEST_F(AnsweringTest, RetryNoKeepsTheField) {
  fill_field();
  backend->type("N");
  EXPECT_EQ(ask_retry(field_x, field_y, field_len), Retry::no);
  EXPECT_EQ(backend->bells(), 0);
  expect_prompt_erased();
  EXPECT_TRUE(field_shows(field_x, field_y, std::string(field_len + 1, '8')));
}

TEST_F(AnsweringTest, RevealAndItsErasure) {
  const Reveal reveal{23, "k=2.000000", 144, 372};
  AnswerFeedback feedback;
  feedback.show_right();
  feedback.show_reveal(reveal);
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
  EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
  EXPECT_TRUE(text8_at(144, 372, white, "k=2.000000"));
  EXPECT_EQ(getcolor(), white);
  feedback.erase();
  EXPECT_TRUE(only_colour(0, 0, 639, 479, blue));
  EXPECT_EQ(getcolor(), white);
  feedback.erase();  // twice: nothing more is drawn
  EXPECT_TRUE(only_colour(0, 0, 639, 479, blue));
}

TEST_F(AnsweringTest, LeavePromptTellsEscFromOtherKeys) {
  // Each call takes a single key: Esc gives true, Space false.
  backend->type("Esc Space");
  EXPECT_TRUE(ask_leave());
  EXPECT_TRUE(hanzi_at(24, 28, yellow, "ＥＳＣ返回，其它键继续！"_gb));
  EXPECT_FALSE(ask_leave());
  EXPECT_EQ(backend->keys_left(), 0u);
}
