// The places and texts of the linear exercises' headings, labels and
// reveals. The answer fields' places, where exercises 1, 4 and 5 write
// their givens and the rows of each exercise's counters stand with its
// class and page in linear.cpp. Internal to the linear unit.
#pragma once

#include <array>

#include "activity.h"

// The heading of every page: the title, then the exercise's item.
constexpr int title_row = 1, title_col = 16;
constexpr int item_col = 12;
constexpr int problem_row = 5;

constexpr int kx_field_len = 30;  // the field for an answer written kx+b

constexpr const char* y_equals = "y=";
constexpr Point no_text{-1, -1};

// Exercises 1, 4 and 5. Exercise one's labels follow its numbers on row
// 19: each label from the first whole cell after the number before it and
// a blank, each number label_value_gap pixels after its label.
constexpr Label slope_intercept_labels[] = {{19, 2, "斜率"_gb}, {19, 10, "截距"_gb}, {19, 19, "则直线方程为："_gb}};
constexpr int slope_value_x = 72, slope_intercept_text_y = 312;
constexpr int label_value_gap = 40;  // a two-character label and a blank
constexpr Label point_slope_labels[] = {
    {8, 23, "已知直线过点："_gb}, {10, 24, "斜率"_gb}, {19, 2, "这个函数为：（ｋｘ＋ｂ的形式）"_gb}};
// What is accepted where a value may have no finite decimal form.
constexpr Label rounding_note{14, 25, "除不尽时保留两位小数"_gb, note_colour};
constexpr Label two_points_labels[] = {rounding_note, {19, 2, "过"_gb}, {21, 2, "的直线为："_gb}};

// Exercise 2.
constexpr Label figure_label[] = {{19, 2, "已知直线如图："_gb}};
// The values read off the picture are right within a quarter of a unit,
// as the note says: the line can be read no closer than that.
constexpr double read_off_tolerance = 0.25;
constexpr Label slope_intercept_fields_labels[] = {
    {21, 2, "斜率ｋ＝"_gb}, {21, 16, "截距ｂ＝"_gb}, {14, 25, "允许误差小于０．２５"_gb, note_colour}};
// Each value's reveal under its own field, as the fields stand on row 21:
// the slope's from column 2, the intercept's from column 16.
constexpr int read_off_reveal_row = 23;
constexpr Point read_off_reveal{144, 372};
constexpr int intercept_reveal_col = 16;
constexpr Point intercept_reveal_at{368, 372};

// Exercise 3.
constexpr Label relation_labels[] = {{19, 2, "其位置关系，选择１，２，３"_gb},
                                     {21, 2, "１）相交　２）重合　３）平行"_gb}};
// Each choice as the page offers it, by its digit from '1': the revealed
// answer and the worked solution's last words.
constexpr const char* relation_choices[] = {"１）相交"_gb, "２）重合"_gb, "３）平行"_gb};
inline const char* relation_choice(char digit) { return relation_choices[digit - '1']; }
constexpr Label intersection_label[] = {{19, 2, "二直线交点为："_gb}, rounding_note};
constexpr Point line_texts[] = {{436, 134}, {436, 166}};
constexpr Point x_label{32, 328}, y_label{128, 328};
constexpr int no_correction_reveal_row = 23;
constexpr Point no_correction_reveal{136, 376};
// Once the point is judged at the places of every judgement, a wrong
// digit's judgement and its right digit stand on row 22 as one line:
// "错误！正确答案为：N", two pixels up, clear of the point's reveal below.
constexpr int relation_verdict_row = 22, relation_verdict_col = 2, relation_reveal_col = 6;
constexpr int relation_verdict_lift = 2;
constexpr Point relation_reveal_at{200, 360};

// Exercise 6.
// A set of quadrants to choose and the signs of k and b for which it is the
// set the line passes through; a b sign of 0 (a line through the origin)
// never comes.
struct QuadrantChoice {
  const char* text;
  int k_sign, b_sign;
};
constexpr QuadrantChoice quadrant_choices[] = {
    {"（１）２，３，４"_gb, -1, -1}, {"（２）２，４"_gb, -1, 0}, {"（３）１，２，４"_gb, -1, 1},
    {"（４）１，３，４"_gb, 1, -1},  {"（５）１，３"_gb, 1, 0},  {"（６）１，２，３"_gb, 1, 1},
};
constexpr int first_choice_row = 11, choice_col = 28;
constexpr Label quadrant_labels[] = {{9, 28, "所在象限："_gb}, {20, 2, "请选择（１－６）："_gb}};
constexpr Point equation_at{452, 130};

// Exercise 7.
// A part of the question: the prompt and the symmetric line's slope and
// constant as multiples of the given line's.
struct SymmetryPart {
  const char* prompt;
  int k_factor, b_factor;
};
constexpr std::array<SymmetryPart, 3> symmetry_parts = {{
    {"１）关于原点对称的直线："_gb, 1, -1},
    {"２）关于ｘ轴对称的直线："_gb, -1, -1},
    {"３）关于ｙ轴对称的直线："_gb, -1, 1},
}};
constexpr int prompt_row = 19, prompt_col = 2;
constexpr Label given_line_label[] = {{9, 29, "已知直线方程为："_gb}};
constexpr Point given_line_at{464, 168};
constexpr Point symmetric_y_label{40, 344};
constexpr int symmetric_reveal_row = 23;
constexpr Point symmetric_reveal{134, 376};
