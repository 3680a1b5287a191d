// What each colour is for on the program's pages, defined once from the
// palette's names.
#pragma once

#include "colours.h"

inline constexpr int page_background = BLUE;    // every page but the main menu's
inline constexpr int frame_colour = WHITE;      // screen frames, boxes, axes
inline constexpr int text_colour = YELLOW;      // Chinese texts: titles, labels, menu names
inline constexpr int value_colour = WHITE;      // formulas, numbers, curves
inline constexpr int feedback_colour = YELLOW;  // "正确！", the retry prompt, the reveal's label
inline constexpr int field_colour = WHITE;      // typed characters and the visible cursor
inline constexpr int highlight_colour = RED;    // the menus' highlight
inline constexpr int hint_colour = RED;         // the mirror line
inline constexpr int note_colour = LIGHTCYAN;   // what an answer may be (legible on blue, unlike red)
inline constexpr int pupil_answer_colour = LIGHTRED;  // the pupil's wrong answer drawn beside the right one
