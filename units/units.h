// The seven units of the main menu, one source file each. A unit with a menu
// gives its item list and the activity behind each item (UnitMenu); the
// shell's menus draw the menu and run them. The inverse-function unit has no
// menu and runs on its own. An activity returns when the pupil leaves it.
#pragma once

#include <array>
#include <span>

#include "gb2312.h"
#include "graphing.h"
#include "layout.h"

// A unit's title followed by its items; the last item returns.
using ItemList = std::span<const char* const>;

inline constexpr std::array<const char*, 10> linear_items = {
    "一次函数练习"_gb,
    "１．已知斜率ｋ、截距ｂ，求直线"_gb,
    "２．已知直线求斜率ｋ、截距ｂ"_gb,
    "３．已知两直线求交点"_gb,
    "４．已知直线一点及斜率，求直线"_gb,
    "５．已知直线两点，求直线"_gb,
    "６．求直线所在象限"_gb,
    "７．求以已知直线对称的直线"_gb,
    "８．综合练习"_gb,
    "９．返回"_gb,
};
inline constexpr std::array<const char*, 4> quadratic_items = {
    "二次函数练习"_gb, "１．基础题"_gb, "２．提高题"_gb, "３．返回"_gb,
};
inline constexpr std::array<const char*, 4> power_items = {
    "幂函数性质"_gb, "１．演示"_gb, "２．练习"_gb, "３．返回"_gb,
};
inline constexpr std::array<const char*, 5> exponential_items = {
    "指数函数性质"_gb,
    "１．认识指数函数的图像"_gb,
    "２．比较大小（两两比较）"_gb,
    "３．比较大小（三者比较）"_gb,
    "４．返回"_gb,
};
inline constexpr std::array<const char*, 5> logarithm_items = {
    "对数函数性质"_gb,
    "１．认识对数函数的图像"_gb,
    "２．比较大小（两两比较）"_gb,
    "３．比较大小（三者比较）"_gb,
    "４．返回"_gb,
};
inline constexpr std::array<const char*, 5> translation_items = {
    "函数与图像之间的关系"_gb,
    "１．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ＋Ｍ）"_gb,
    "２．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ）＋Ｍ"_gb,
    "３．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ＋Ｍ）＋Ｎ"_gb,
    "４．返回"_gb,
};

// An activity behind a unit menu item: an exercise, demonstration or lesson,
// given the exercise panels and the unit's item list.
using UnitActivity = void (*)(const ExercisePanels& panels, ItemList items);

// A unit's menu: its item list and the activities of items 1, 2, ... in order.
struct UnitMenu {
  ItemList items;
  std::span<const UnitActivity> activities;
};

extern const UnitMenu linear_menu;
extern const UnitMenu quadratic_menu;
extern const UnitMenu power_menu;
extern const UnitMenu exponential_menu;
extern const UnitMenu logarithm_menu;
extern const UnitMenu translation_menu;

// The inverse-function unit: its problems until the pupil leaves.
void inverse_unit();

// ---- the graph-translation unit ------------------------------------------------

// The lessons on y = f(x+M), y = f(x)+M and y = f(x+M)+N: a page of rules,
// then the animated examples. Each returns after its last page; the first two
// also when Esc is pressed after their first example.
void horizontal_shift_lesson(const ExercisePanels& panels, ItemList items);
void vertical_shift_lesson(const ExercisePanels& panels, ItemList items);
void combined_shift_lesson(const ExercisePanels& panels, ItemList items);

// ---- the linear-function unit ---------------------------------------------------

// Exercise modes: a run of problems with number and score, or one problem.
inline constexpr char run_mode = 'y';
inline constexpr char single_mode = 'n';

// A linear exercise: the panels, the unit's item list, the mode, and the
// leave flag, which the exercise sets to 'y' when the pupil ends it with Esc.
using LinearExercise = void (*)(const ExercisePanels& panels, ItemList items, char mode, char& leave);

// The seven exercises (each problem seeds a generator with the clock and
// draws its numbers with the exercise's draw of problems.h) and the mixed
// practice, which serves one problem of a randomly chosen exercise in single
// mode after another until the pupil ends one with Esc.
void line_from_slope_intercept(const ExercisePanels& panels, ItemList items, char mode, char& leave);
void slope_intercept_from_graph(const ExercisePanels& panels, ItemList items, char mode, char& leave);
void two_lines_relation(const ExercisePanels& panels, ItemList items, char mode, char& leave);
void line_from_point_slope(const ExercisePanels& panels, ItemList items, char mode, char& leave);
void line_from_two_points(const ExercisePanels& panels, ItemList items, char mode, char& leave);
void line_quadrants(const ExercisePanels& panels, ItemList items, char mode, char& leave);
void symmetric_lines(const ExercisePanels& panels, ItemList items, char mode, char& leave);
void linear_mixed_practice();

// ---- the power, exponential and logarithm units ------------------------------------

// Their activities, as their menus run them (UnitActivity): each returns when
// the pupil presses Esc at its key prompt.
void power_demo(const ExercisePanels& panels, ItemList items);
void power_quadrant_exercise(const ExercisePanels& panels, ItemList items);
void exponential_demo(const ExercisePanels& panels, ItemList items);
void exponential_compare_two(const ExercisePanels& panels, ItemList items);
void exponential_compare_three(const ExercisePanels& panels, ItemList items);
void logarithm_demo(const ExercisePanels& panels, ItemList items);
void logarithm_compare_two(const ExercisePanels& panels, ItemList items);
void logarithm_compare_three(const ExercisePanels& panels, ItemList items);

// ---- the quadratic-function unit ------------------------------------------------

// The vertex of y = a(x+m)^2 + k (basic) and of y = ax^2 + bx + c (advanced):
// problems until the pupil presses Esc after one.
void quadratic_basic(const ExercisePanels& panels, ItemList items);
void quadratic_advanced(const ExercisePanels& panels, ItemList items);
