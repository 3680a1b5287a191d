// The seven units of the main menu, one source file each, and the table of
// them (at the end) from which the shell makes the main menu, the unit menus
// and the main loop. A unit with a menu has an item list and the activity
// behind each item; the inverse-function unit has no menu and one activity.
// An activity returns when the pupil leaves it.
//
// A new activity is a function in its unit's file, declared here, and its
// place in that unit's activity list and item list below.
#pragma once

#include <array>
#include <span>

#include "gb2312.h"
#include "graphing.h"
#include "layout.h"

// Seeds the generator every problem of the program is drawn from: once, when
// the program starts, with the time of day in seconds. Each problem takes the
// next numbers of its running sequence, so two problems in a row differ
// unless their draw says so.
void seed_problems(long seconds);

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
    "二次函数练习"_gb,
    "１．基础题"_gb,
    "２．提高题"_gb,
    "３．返回"_gb,
};
inline constexpr std::array<const char*, 4> power_items = {
    "幂函数性质"_gb,
    "１．演示"_gb,
    "２．练习"_gb,
    "３．返回"_gb,
};
inline constexpr std::array<const char*, 5> exponential_items = {
    "指数函数性质"_gb, "１．认识指数函数的图像"_gb, "２．比较大小（两两比较）"_gb, "３．比较大小（三者比较）"_gb,
    "４．返回"_gb,
};
inline constexpr std::array<const char*, 5> logarithm_items = {
    "对数函数性质"_gb, "１．认识对数函数的图像"_gb, "２．比较大小（两两比较）"_gb, "３．比较大小（三者比较）"_gb,
    "４．返回"_gb,
};
inline constexpr std::array<const char*, 5> translation_items = {
    "函数与图像之间的关系"_gb,
    "１．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ＋Ｍ）"_gb,
    "２．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ）＋Ｍ"_gb,
    "３．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ＋Ｍ）＋Ｎ"_gb,
    "４．返回"_gb,
};

// An activity behind a unit menu item (or the one activity of a unit without
// a menu), given the unit's item list.
using UnitActivity = void (*)(ItemList items);

// ---- the linear-function unit ---------------------------------------------------

// Exercise modes, 'y' and 'n' as the unit's menu has always passed them: a
// run of problems with number and score, or one problem without them.
enum class RunMode : char { run = 'y', single = 'n' };
// How a linear exercise ended: with Esc (the pupil leaves) or otherwise.
enum class Leave : char { stay = 'n', leave = 'y' };

// A linear exercise: the unit's item list, the mode and the number its
// first problem has on the attempt path.
using LinearExercise = Leave (*)(ItemList items, RunMode mode, int first_problem);

// The seven exercises (each problem seeds a generator with the clock and
// draws its numbers with the exercise's draw of problems.h) and the mixed
// practice, which serves one problem of a randomly chosen exercise in single
// mode after another until the pupil ends one with Esc, numbering them on
// from 1.
Leave line_from_slope_intercept(ItemList items, RunMode mode, int first_problem);
Leave slope_intercept_from_graph(ItemList items, RunMode mode, int first_problem);
Leave two_lines_relation(ItemList items, RunMode mode, int first_problem);
Leave line_from_point_slope(ItemList items, RunMode mode, int first_problem);
Leave line_from_two_points(ItemList items, RunMode mode, int first_problem);
Leave line_quadrants(ItemList items, RunMode mode, int first_problem);
Leave symmetric_lines(ItemList items, RunMode mode, int first_problem);
void linear_mixed_practice(ItemList items);

// A linear exercise as its menu item runs it: a run of problems.
template <LinearExercise exercise>
void run_of_problems(ItemList items) {
  exercise(items, RunMode::run, 1);
}

// ---- the quadratic-function unit ------------------------------------------------

// The vertex of y = a(x+m)^2 + k (basic) and of y = ax^2 + bx + c (advanced):
// problems until the pupil presses Esc after one.
void quadratic_basic(ItemList items);
void quadratic_advanced(ItemList items);

// ---- the power, exponential and logarithm units ------------------------------------

// Each returns when the pupil presses Esc at its key prompt.
void power_demo(ItemList items);
void power_quadrant_exercise(ItemList items);
void exponential_demo(ItemList items);
void exponential_compare_two(ItemList items);
void exponential_compare_three(ItemList items);
void logarithm_demo(ItemList items);
void logarithm_compare_two(ItemList items);
void logarithm_compare_three(ItemList items);

// ---- the inverse-function unit -----------------------------------------------------

// Its problems until the pupil leaves; it has no items.
void inverse_exercise(ItemList items);

// ---- the graph-translation unit ------------------------------------------------

// The lessons on y = f(x+M), y = f(x)+M and y = f(x+M)+N: a page of rules,
// then the animated examples. Each returns after its last page; the first two
// also when Esc is pressed after their first example.
void horizontal_shift_lesson(ItemList items);
void vertical_shift_lesson(ItemList items);
void combined_shift_lesson(ItemList items);

// ---- the free graphing page ----------------------------------------------------

// The ninth choice of the main menu, beside the units: y = any formula in x,
// up to six curves in a frame that zooms and moves, until Esc.
inline constexpr const char* free_graph_name = "自由作图"_gb;
void free_graph(ItemList items);

// ---- the table of units -----------------------------------------------------------

// One curve of a unit's picture in the menus, in its colour.
struct PictureCurve {
  PlottedCurve curve;
  int colour = value_colour;
};

// A unit: its name in the main menu and over its picture, its menu (the
// title, then the items; the last item returns; none for a unit without a
// menu), the activities of items 1, 2, ... in order (or the one activity of a
// unit without a menu) and its picture's curves, drawn in order.
struct Unit {
  const char* name;
  ItemList items;
  std::span<const UnitActivity> activities;
  std::span<const PictureCurve> picture;
};

inline constexpr UnitActivity linear_activities[] = {
    run_of_problems<line_from_slope_intercept>, run_of_problems<slope_intercept_from_graph>,
    run_of_problems<two_lines_relation>,        run_of_problems<line_from_point_slope>,
    run_of_problems<line_from_two_points>,      run_of_problems<line_quadrants>,
    run_of_problems<symmetric_lines>,           linear_mixed_practice,
};
inline constexpr UnitActivity quadratic_activities[] = {quadratic_basic, quadratic_advanced};
inline constexpr UnitActivity power_activities[] = {power_demo, power_quadrant_exercise};
inline constexpr UnitActivity exponential_activities[] = {exponential_demo, exponential_compare_two,
                                                          exponential_compare_three};
inline constexpr UnitActivity logarithm_activities[] = {logarithm_demo, logarithm_compare_two, logarithm_compare_three};
inline constexpr UnitActivity inverse_activities[] = {inverse_exercise};
inline constexpr UnitActivity translation_activities[] = {horizontal_shift_lesson, vertical_shift_lesson,
                                                          combined_shift_lesson};

inline constexpr PictureCurve linear_picture[] = {{{Curve::linear, Frame::linear, {1, 0, 0}}}};            // y = x
inline constexpr PictureCurve quadratic_picture[] = {{{Curve::quadratic, Frame::quadratic, {-1, 0, 2}}}};  // -x^2 + 2
inline constexpr PictureCurve power_picture[] = {{{Curve::power, Frame::power, {3, 0, 0}}}};               // y = x^3
inline constexpr PictureCurve exponential_picture[] = {{{Curve::exponential, Frame::exponential, {4, 0, 0}}}};
inline constexpr PictureCurve logarithm_picture[] = {{{Curve::logarithm, Frame::logarithmic, {2, 0, 0}}}};
// y = 2x + 1 and its inverse either side of the red mirror line y = x.
inline constexpr PictureCurve inverse_picture[] = {
    {{Curve::linear, Frame::linear, {1, 0, 0}}, hint_colour},
    {{Curve::linear, Frame::linear, {2, 1, 0}}},
    {{Curve::linear, Frame::linear, {0.5f, -0.5f, 0}}},
};
// y = x^2 and the same parabola moved down.
inline constexpr PictureCurve translation_picture[] = {
    {{Curve::quadratic, Frame::quadratic, {1, 0, 0}}},
    {{Curve::quadratic, Frame::quadratic, {1, 0, -8}}},
};

// The units in main-menu box order.
inline constexpr std::array<Unit, 7> units = {{
    {"一次函数"_gb, linear_items, linear_activities, linear_picture},
    {"二次函数"_gb, quadratic_items, quadratic_activities, quadratic_picture},
    {"幂函数"_gb, power_items, power_activities, power_picture},
    {"指数函数"_gb, exponential_items, exponential_activities, exponential_picture},
    {"对数函数"_gb, logarithm_items, logarithm_activities, logarithm_picture},
    {"反函数"_gb, {}, inverse_activities, inverse_picture},
    {"图象平移"_gb, translation_items, translation_activities, translation_picture},
}};

// Every item of a menu but the last has its activity; a unit without a menu
// has one.
constexpr bool activities_match_items() {
  for (const Unit& unit : units)
    if (unit.items.empty() ? unit.activities.size() != 1 : unit.activities.size() + 2 != unit.items.size())
      return false;
  return true;
}
static_assert(activities_match_items(), "a unit's activities and its menu items disagree");
