// The feedback every exercise gives on an answer: the right and wrong marks,
// the retry prompt, the revealed answer and the continue prompt.
#pragma once

#include <optional>
#include <string>

#include "entry_field.h"
#include "formula_drawing.h"
#include "gb2312.h"
#include "layout.h"
#include "shown_text.h"
#include "teaching.h"

inline constexpr int mark_row = 19, mark_col = 32;  // "正确！" / "错误！"
// The continue prompt of ask_leave, at its cell; the lessons wait at it too.
inline constexpr const char* leave_text = "ＥＳＣ返回，其它键继续！"_gb;
inline constexpr int leave_row = 24, leave_col = 28;
inline constexpr int reveal_col = 2;  // "正确答案为：" at (row, 2)

// The pupil's reply to the retry prompt, y or n as typed: correct the answer,
// or see the right one.
enum class Retry : char { yes = 'y', no = 'n' };

// The right answer shown after a wrong one: "正确答案为：" at text cell
// (row, 2) in yellow (row 22 or 23), the answer text in white at pixel (x, y)
// in textbook notation (written_notation: "y=2^(x-3)" raises its exponent);
// or, for a choice, the choice's own text (GB2312, "３）平行") in the
// Hanzi font right after the label.
struct Reveal {
  int row = 22;
  std::string text = {};
  int x = 140, y = 360;
  int col = reveal_col;  // of the label; a second answer on the row has its own
  std::string choice = {};
  int lift = 0;  // pixels the label and the choice stand above the row
};

// What the answers to one question left on the page: its mark and its
// revealed answer, each erased without repeating it. Exercises asking
// several answers on one screen erase one question's feedback before the
// next is judged.
class AnswerFeedback {
 public:
  // "正确！" at (19, 32).
  void show_right();
  // "错误！" at (19, 32), for exercises that offer no correction, or at another
  // text cell where an earlier part's judgement stays beside a later one's.
  void show_wrong(int row = mark_row, int col = mark_col, int lift = 0);
  // The label in yellow and the answer text in white.
  void show_reveal(const Reveal& reveal);
  // The mark and the teaching rows, where the reveal stays beside the next
  // answer's mark.
  void erase_mark();
  // The mark, the reveal and the teaching rows; the colour is white
  // afterwards.
  void erase();
  // The message, hint and solution rows of the question.
  TeachingRows& teaching() { return teaching_; }

 private:
  ShownText mark_, reveal_label_, reveal_choice_;
  ShownFormula reveal_text_;
  TeachingRows teaching_;
};

// Shows "错　误！" at (19, 32) and "改正吗？ｙ／ｎ" at (21, 31), waits for
// y, Y, n or N (other keys go to the owner's keys when given, else ring the
// bell), erases both texts and the prompt's cursor, and on y clears the
// whole entry field at (x, y) of length len. Nothing when the owner closed
// the prompt.
std::optional<Retry> ask_retry(int x, int y, int len, const OwnerKeys& owner_keys = {});

// Shows "ＥＳＣ返回，其它键继续！" at (24, 28) and waits for one key or a
// click or tap (which goes on). True when it was Esc: the pupil leaves.
bool ask_leave();
