// The feedback every exercise gives on an answer: the right and wrong marks,
// the retry prompt, the revealed answer and the continue prompt.
#pragma once

#include <string>

#include "layout.h"

inline constexpr int mark_row = 19, mark_col = 32;  // "正确！" / "错误！"
inline constexpr int reveal_col = 2;                // "正确答案为：" at (row, 2)

// The pupil's reply to the retry prompt, y or n as typed: correct the answer,
// or see the right one.
enum class Retry : char { yes = 'y', no = 'n' };

// The right answer shown after a wrong one: "正确答案为：" at text cell
// (row, 2) in yellow (row 22 or 23), the answer text in white at pixel (x, y).
struct Reveal {
  int row = 22;
  std::string text = {};
  int x = 140, y = 360;
  int col = reveal_col;  // of the label; a second answer on the row has its own
};

// "正确！" at (19, 32); drawn in the background colour it is erased.
void draw_right_mark(int colour = feedback_colour);
// "错误！" at (19, 32), for exercises that offer no correction, or at another
// text cell where an earlier part's judgement stays beside a later one's.
void draw_wrong_mark(int colour = feedback_colour, int row = mark_row, int col = mark_col);
// The label and the answer text of the reveal, in the given colours.
void draw_reveal(const Reveal& reveal, int label_colour = feedback_colour, int text_colour = value_colour);
// Erases what an answer left at (19, 32) (either mark) and the reveal by drawing them in
// the background colour; the colour is white afterwards. Exercises asking
// several answers on one screen call it before judging the next one.
void erase_feedback(const Reveal& previous);
// Erases either mark alone, where an earlier answer's reveal stays on screen
// beside the next answer's mark.
void erase_marks();

// Shows "错　误！" at (19, 32) and "改正吗？ｙ／ｎ" at (21, 31), waits with
// getch for y, Y, n or N (other keys ring the bell), erases both texts and
// the prompt's cursor, and on y clears the whole entry field at (x, y) of
// length len.
Retry ask_retry(int x, int y, int len);

// Shows "ＥＳＣ返回，其它键继续！" at (24, 28) and waits for one key or a
// click or tap (which goes on). True when it was Esc: the pupil leaves.
bool ask_leave();
