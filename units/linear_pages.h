// The pages of the linear exercises: for each its title and score rows, and
// the places and texts of its labels, fields and reveals. Internal to the
// linear unit.
#pragma once

#include <array>

#include "activity.h"

// What the exercise loop shows of each exercise: its title, its item in the unit's
// list (the subtitle), the row of its score and whether the score is redrawn
// after the answer.
struct ExerciseInfo {
  const char* title;
  int item;
  int score_row;
  bool score_redrawn;
};
constexpr std::array<ExerciseInfo, 7> exercise_infos = {{
    {"练习一"_gb, 1, 8, true},
    {"练习二"_gb, 2, 8, true},
    {"练习三"_gb, 3, 6, false},
    {"练习四"_gb, 4, 6, false},
    {"练习五"_gb, 5, 8, true},
    {"练习六"_gb, 6, 6, false},
    {"练习七"_gb, 7, 7, true},
}};
constexpr int title_row = 1, title_col = 16;
constexpr int item_row = 3, item_col = 12;
constexpr int problem_row = 5;

constexpr int kx_field_len = 30;          // the field for an answer written kx+b
constexpr double point_tolerance = 0.05;  // the intersection of exercise 3

constexpr const char* y_equals = "y=";
constexpr Point no_text{-1, -1};

// Exercises 1, 4 and 5.
constexpr Label slope_intercept_labels[] = {{19, 2, "斜率"_gb}, {19, 10, "截距"_gb}, {19, 19, "则直线方程为："_gb}};
constexpr Label point_slope_labels[] = {
    {8, 23, "已知直线过点："_gb}, {10, 24, "斜率"_gb}, {19, 2, "这个函数为：（ｋｘ＋ｂ的形式）"_gb}};
constexpr Label two_points_labels[] = {{14, 25, "输入近似值到０．０１"_gb}, {19, 2, "过"_gb}, {21, 2, "的直线为："_gb}};

// Exercise 2.
constexpr Label figure_label[] = {{19, 2, "已知直线如图："_gb}};
constexpr Label slope_intercept_fields_labels[] = {
    {21, 2, "斜率ｋ＝"_gb}, {21, 16, "截距ｂ＝"_gb}, {14, 25, "输入近似值精确到０．０１"_gb, hint_colour}};
// Each value's reveal under its own field, as the fields stand on row 21:
// the slope's from column 2, the intercept's from column 16.
constexpr int read_off_reveal_row = 23;
constexpr Point read_off_reveal{144, 372};
constexpr int intercept_reveal_col = 16;
constexpr Point intercept_reveal_at{368, 372};

// Exercise 3.
constexpr Label relation_labels[] = {{19, 2, "其位置关系，选择１，２，３"_gb}, {21, 2, "１）相交２）重合３）平行"_gb}};
constexpr Label intersection_label[] = {{19, 2, "二直线交点为："_gb}};
constexpr Point line_texts[] = {{436, 134}, {436, 166}};
constexpr Point x_label{32, 328}, y_label{128, 328};
constexpr int no_correction_reveal_row = 23;
constexpr Point no_correction_reveal{136, 376};
// Once the point is judged at the places of every judgement, a wrong
// digit's judgement and its right digit stand on row 22 as one line:
// "错误！正确答案为：N".
constexpr int relation_verdict_row = 22, relation_verdict_col = 2, relation_reveal_col = 6;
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
  float k_factor, b_factor;
};
constexpr std::array<SymmetryPart, 3> symmetry_parts = {{
    {"１）关于原点对称的直线："_gb, 1, -1},
    {"２）关于Ｘ轴对称的直线："_gb, -1, -1},
    {"３）关于Ｙ轴对称的直线："_gb, -1, 1},
}};
constexpr int prompt_row = 19, prompt_col = 2;
constexpr Label given_line_label[] = {{9, 29, "已知直线方程为："_gb}};
constexpr Point given_line_at{464, 168};
constexpr Point symmetric_y_label{40, 344};
constexpr int symmetric_reveal_row = 23;
constexpr Point symmetric_reveal{134, 376};
