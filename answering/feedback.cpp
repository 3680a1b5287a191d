// The feedback texts, the retry prompt and the continue prompt.
#include "feedback.h"

#include "entry_field.h"
#include "gb2312.h"
#include "hanzi.h"
#include "input.h"
#include "key_codes.h"
#include "platform.h"

namespace {

constexpr const char* right_text = "正确！"_gb;
constexpr const char* wrong_text = "错误！"_gb;
constexpr const char* reveal_label = "正确答案为："_gb;

// The retry prompt: its two texts and the cursor after the question.
constexpr const char* retry_wrong_text = "错　误！"_gb;
constexpr const char* retry_question = "改正吗？ｙ／ｎ"_gb;
constexpr int question_row = 21, question_col = 31;
// With 16-pixel cells, the question's seven characters from column 31 end at x = 608, so the
// cursor stands just to their right.
constexpr int retry_cursor_x = 610, retry_cursor_y = 342;

// Drawing again in the background colour is how ask_retry takes the prompt off the screen.
void draw_retry_prompt(int colour) {
  draw_hanzi(mark_row, mark_col, colour, retry_wrong_text);
  draw_hanzi(question_row, question_col, colour, retry_question);
}

char lower(int c) { return static_cast<char>(c == 'Y' || c == 'N' ? c - 'A' + 'a' : c); }

}  // namespace

void AnswerFeedback::show_right() { mark_.show_hanzi(mark_row, mark_col, right_text, feedback_colour); }

// Cells become pixels here, and lift moves the mark up: row 10 with lift 8 gives y = 152.
void AnswerFeedback::show_wrong(int row, int col, int lift) {
  mark_.show_hanzi_at(16 * col, 16 * row - lift, wrong_text, feedback_colour);
}

void AnswerFeedback::show_reveal(const Reveal& reveal) {
  const int y = 16 * reveal.row - reveal.lift;
  reveal_label_.show_hanzi_at(16 * reveal.col, y, reveal_label, feedback_colour);
  constexpr int label_cells = 6;  // 正确答案为：
  // A non-empty choice wins over the text and follows the label on its line; the text has its own
  // pixel position, which lift does not change.
  if (!reveal.choice.empty())
    reveal_choice_.show_hanzi_at(16 * (reveal.col + label_cells), y, reveal.choice, value_colour);
  else
    reveal_text_.show(reveal.x, reveal.y, written_notation(reveal.text), value_colour);
}

// The revealed answer stays on screen; erase takes that away too.
void AnswerFeedback::erase_mark() {
  mark_.erase();
  teaching_.erase();
}

void AnswerFeedback::erase() {
  teaching_.erase();
  mark_.erase();
  reveal_label_.erase();
  reveal_text_.erase();
  reveal_choice_.erase();
}

// Waits until y or n is typed or the owner's key closes the prompt, which gives nothing.
std::optional<Retry> ask_retry(int x, int y, int len, const OwnerKeys& owner_keys) {
  const int background = getbkcolor();
  draw_retry_prompt(feedback_colour);
  char choice = 0;
  for (;;) {
    draw_cursor(retry_cursor_x, retry_cursor_y, field_colour);
    const int code = bioskey(0);
    choice = lower(char_code(code));
    if (choice == 'y' || choice == 'n') break;
    // The owner is asked only about keys other than y and n; without an owner, each of those rings
    // the bell.
    const OwnerKey owner = owner_keys ? owner_keys(code) : OwnerKey::not_taken;
    if (owner == OwnerKey::closes) break;
    if (owner == OwnerKey::not_taken) bell();
  }
  draw_cursor(retry_cursor_x, retry_cursor_y, background);
  draw_retry_prompt(background);
  setcolor(field_colour);
  // After n or a closing key the typed answer stays in its field.
  if (choice == 'y') clear_answer_field(x, y, len);
  if (choice == 'y') return Retry::yes;
  if (choice == 'n') return Retry::no;
  return std::nullopt;
}

bool ask_leave() {
  draw_hanzi(leave_row, leave_col, feedback_colour, leave_text);
  return read_key_or_press() == key_code::esc;
}
