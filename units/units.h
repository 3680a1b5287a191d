// The seven units of the main menu, one source file each, and the table of
// their activities (below) from which the shell makes the main menu, the
// unit menus and the main loop, the mixed practice its pool, the attempts
// their activity names and the tests their lists. A unit with a menu has a
// title, its activities, one row each, and the item that returns; the
// inverse-function unit has no menu and one activity. An activity returns
// when the pupil leaves it.
//
// A new exercise is one row in its unit's table below, an ExerciseKind in
// its unit's file (activity.h: its page and the Exercise that draws, shows,
// judges and teaches one problem, with a draw of problems.h) declared here,
// and a row in the test of the whole table (tests/units/activity_table_test.cpp).
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "gb2312.h"
#include "graphing.h"
#include "layout.h"
#include "steer.h"

class ProblemRandom;
struct ExerciseKind;  // how an exercise's page shows one of its problems (activity.h)

// Seeds the generator every problem of the program is drawn from: once, when
// the program starts, with the time of day in seconds. Each problem takes the
// next numbers of that one running sequence.
void seed_problems(long seconds);
// That generator.
ProblemRandom& problem_random();

// A unit's menu title followed by its items; the last item returns.
using ItemList = std::span<const char* const>;

// ---- activities ------------------------------------------------------------------

struct Activity;
// An activity as its menu item starts it, given its row.
using UnitActivity = void (*)(const Activity& activity);

// What a run of problems counts: the number of the problem on the page and
// the problems right at the first attempt. The mixed practice keeps one
// across its exercises.
struct Tally {
  int problem = 1;
  int right_count = 0;
};

// What an activity is: an exercise judges answers and counts them; a lesson
// or demonstration only shows.
enum class Counts : bool { shows, judges };

// One activity: a row of its unit's table.
struct Activity {
  // Stable, ASCII letters and '_', never shown: what records and counts of
  // mastery name the activity by.
  const char* id;
  // The menu text as shown, its number first ("１．已知斜率ｋ、截距ｂ，求直线"):
  // the subtitle of its pages and the activity's name in the attempts.
  const char* item;
  // The heading of its pages ("练习一").
  const char* title;
  Counts counts;
  UnitActivity run;
  // An exercise whose problems can be asked one at a time (ActivityProblems):
  // its page; none for the others.
  const ExerciseKind* exercise = nullptr;
};

// What follows a problem: the pupil leaves, or the next problem comes on a
// fresh page or over this one (the power exercise's D).
enum class NextProblem { leave, fresh_page, same_page };

// An exercise's problems asked one at a time, in its own run or anywhere
// else (the mixed practice), each on its page with its judging, hints,
// second try and attempts as in its own run. It keeps the exercise, and so
// its previous problem: no problem comes twice in a row.
class ActivityProblems {
 public:
  // The row must have an exercise.
  explicit ActivityProblems(const Activity& activity);
  ~ActivityProblems();
  ActivityProblems(ActivityProblems&&) noexcept;
  ActivityProblems& operator=(ActivityProblems&&) = delete;

  // Draws the exercise's next problem from random, unlike its last and
  // kept to the telling cases of the steer's mistakes (steer.h), shows it
  // on a fresh page (or, after same_page, over the last one) headed by the
  // title (the row's when null) and the row's item, numbered and counted
  // on the tally (the attempts numbered as it counts), asks it and waits at
  // its end. Returns what the pupil chose there: leave also when Esc left
  // the problem unanswered (not counted).
  NextProblem ask(ProblemRandom& random, Tally& tally, NextProblem page = NextProblem::fresh_page,
                  const char* title = nullptr, const Steer& steer = {});

 private:
  struct State;
  const Activity* activity_;
  std::unique_ptr<State> state_;
};

// An exercise's run from its menu: its problems until the pupil leaves.
void run_of_problems(const Activity& activity);

// ---- the linear-function unit ---------------------------------------------------

// The seven exercises (the page and problems of each); the mixed practice
// serves one problem of an exercise drawn at random from the unit's other
// rows after another until the pupil leaves one, its pages titled 综合练习
// and counting on one tally from 1.
extern const ExerciseKind line_from_slope_intercept;
extern const ExerciseKind slope_intercept_from_graph;
extern const ExerciseKind two_lines_relation;
extern const ExerciseKind line_from_point_slope;
extern const ExerciseKind line_from_two_points;
extern const ExerciseKind line_quadrants;
extern const ExerciseKind symmetric_lines;
void linear_mixed_practice(const Activity& activity);

// ---- the quadratic-function unit ------------------------------------------------

// The vertex of y = a(x+m)^2 + k (basic) and of y = ax^2 + bx + c (advanced).
extern const ExerciseKind quadratic_basic;
extern const ExerciseKind quadratic_advanced;

// ---- the power, exponential and logarithm units ------------------------------------

// The demonstrations return when the pupil presses Esc at their key prompt.
void power_demo(const Activity& activity);
extern const ExerciseKind power_quadrant_exercise;
void exponential_demo(const Activity& activity);
extern const ExerciseKind exponential_compare_two;
extern const ExerciseKind exponential_compare_three;
void logarithm_demo(const Activity& activity);
extern const ExerciseKind logarithm_compare_two;
extern const ExerciseKind logarithm_compare_three;

// ---- the inverse-function unit -----------------------------------------------------

extern const ExerciseKind inverse_exercise;

// ---- the graph-translation unit ------------------------------------------------

// The lessons on y = f(x+M), y = f(x)+M and y = f(x+M)+N: a page of rules,
// then the animated examples. Each returns after its last page; the first two
// also when Esc is pressed after their first example.
void horizontal_shift_lesson(const Activity& activity);
void vertical_shift_lesson(const Activity& activity);
void combined_shift_lesson(const Activity& activity);

// ---- the free graphing page ----------------------------------------------------

// The ninth choice of the main menu, beside the units: y = any formula in x,
// up to six curves in a frame that zooms and moves, until Esc.
inline constexpr const char* free_graph_name = "自由作图"_gb;
void free_graph(ItemList items);

// ---- the table of units -----------------------------------------------------------

// A unit menu shows at most this many items, chosen by the digits 1-9: its
// rows and the item that returns.
inline constexpr int max_menu_items = 9;

// One curve of a unit's picture in the menus, in its colour.
struct PictureCurve {
  PlottedCurve curve;
  int colour = value_colour;
};

// A unit: its name in the main menu and over its picture, its menu (the
// title, then the items of its rows, then the item that returns; none for a
// unit without a menu), its activities in menu order (or the one activity
// of a unit without a menu) and its picture's curves, drawn in order.
struct Unit {
  const char* name;
  ItemList items;
  std::span<const Activity> activities;
  std::span<const PictureCurve> picture;
};

// The menu titles, which the demonstrations, comparisons and lessons also
// have as their pages' heading.
inline constexpr const char* power_title = "幂函数性质"_gb;
inline constexpr const char* exponential_title = "指数函数性质"_gb;
inline constexpr const char* logarithm_title = "对数函数性质"_gb;
inline constexpr const char* translation_title = "函数与图像之间的关系"_gb;
inline constexpr const char* inverse_name = "反函数"_gb;

inline constexpr auto linear_activities = std::to_array<Activity>({
    {"line_from_slope_intercept", "１．已知斜率ｋ、截距ｂ，求直线"_gb, "练习一"_gb, Counts::judges, run_of_problems,
     &line_from_slope_intercept},
    {"slope_intercept_from_graph", "２．已知直线求斜率ｋ、截距ｂ"_gb, "练习二"_gb, Counts::judges, run_of_problems,
     &slope_intercept_from_graph},
    {"two_lines_relation", "３．已知两直线求交点"_gb, "练习三"_gb, Counts::judges, run_of_problems,
     &two_lines_relation},
    {"line_from_point_slope", "４．已知直线一点及斜率，求直线"_gb, "练习四"_gb, Counts::judges, run_of_problems,
     &line_from_point_slope},
    {"line_from_two_points", "５．已知直线两点，求直线"_gb, "练习五"_gb, Counts::judges, run_of_problems,
     &line_from_two_points},
    {"line_quadrants", "６．求直线所在象限"_gb, "练习六"_gb, Counts::judges, run_of_problems, &line_quadrants},
    {"symmetric_lines", "７．求以已知直线对称的直线"_gb, "练习七"_gb, Counts::judges, run_of_problems,
     &symmetric_lines},
    {"linear_mixed_practice", "８．综合练习"_gb, "综合练习"_gb, Counts::judges, linear_mixed_practice},
});
inline constexpr auto quadratic_activities = std::to_array<Activity>({
    {"quadratic_basic", "１．基础题"_gb, "练习一"_gb, Counts::judges, run_of_problems, &quadratic_basic},
    {"quadratic_advanced", "２．提高题"_gb, "练习二"_gb, Counts::judges, run_of_problems, &quadratic_advanced},
});
inline constexpr auto power_activities = std::to_array<Activity>({
    {"power_demo", "１．演示"_gb, power_title, Counts::shows, power_demo},
    {"power_quadrant_exercise", "２．练习"_gb, power_title, Counts::judges, run_of_problems, &power_quadrant_exercise},
});
inline constexpr auto exponential_activities = std::to_array<Activity>({
    {"exponential_demo", "１．认识指数函数的图像"_gb, exponential_title, Counts::shows, exponential_demo},
    {"exponential_compare_two", "２．比较大小（两两比较）"_gb, exponential_title, Counts::judges, run_of_problems,
     &exponential_compare_two},
    {"exponential_compare_three", "３．比较大小（三者比较）"_gb, exponential_title, Counts::judges, run_of_problems,
     &exponential_compare_three},
});
inline constexpr auto logarithm_activities = std::to_array<Activity>({
    {"logarithm_demo", "１．认识对数函数的图像"_gb, logarithm_title, Counts::shows, logarithm_demo},
    {"logarithm_compare_two", "２．比较大小（两两比较）"_gb, logarithm_title, Counts::judges, run_of_problems,
     &logarithm_compare_two},
    {"logarithm_compare_three", "３．比较大小（三者比较）"_gb, logarithm_title, Counts::judges, run_of_problems,
     &logarithm_compare_three},
});
inline constexpr auto inverse_activities = std::to_array<Activity>({
    {"inverse_exercise", inverse_name, inverse_name, Counts::judges, run_of_problems, &inverse_exercise},
});
inline constexpr auto translation_activities = std::to_array<Activity>({
    {"horizontal_shift_lesson", "１．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ＋Ｍ）"_gb, translation_title, Counts::shows,
     horizontal_shift_lesson},
    {"vertical_shift_lesson", "２．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ）＋Ｍ"_gb, translation_title, Counts::shows,
     vertical_shift_lesson},
    {"combined_shift_lesson", "３．ｙ＝ｆ（ｘ）与ｙ＝ｆ（ｘ＋Ｍ）＋Ｎ"_gb, translation_title, Counts::shows,
     combined_shift_lesson},
});

// A unit's menu: its title, its rows' items, then the item that returns.
template <std::size_t rows>
constexpr std::array<const char*, rows + 2> menu_items(const char* title, const std::array<Activity, rows>& activities,
                                                       const char* back) {
  std::array<const char*, rows + 2> items{title};
  for (std::size_t i = 0; i < rows; ++i) items[i + 1] = activities[i].item;
  items[rows + 1] = back;
  return items;
}

inline constexpr auto linear_items = menu_items("一次函数练习"_gb, linear_activities, "９．返回"_gb);
inline constexpr auto quadratic_items = menu_items("二次函数练习"_gb, quadratic_activities, "３．返回"_gb);
inline constexpr auto power_items = menu_items(power_title, power_activities, "３．返回"_gb);
inline constexpr auto exponential_items = menu_items(exponential_title, exponential_activities, "４．返回"_gb);
inline constexpr auto logarithm_items = menu_items(logarithm_title, logarithm_activities, "４．返回"_gb);
inline constexpr auto translation_items = menu_items(translation_title, translation_activities, "４．返回"_gb);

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
    {inverse_name, {}, inverse_activities, inverse_picture},
    {"图像平移"_gb, translation_items, translation_activities, translation_picture},
}};

// ---- what the table must hold --------------------------------------------------------

// A menu item starts with its number as the pupil types it: the full-width
// digit (GB2312 A3 B1 to A3 B9) and "．".
constexpr bool numbered(const char* item, std::size_t number) {
  const std::string_view text(item);
  return number >= 1 && number <= 9 && text.size() > 4 && static_cast<unsigned char>(text[0]) == 0xA3 &&
         static_cast<unsigned char>(text[1]) == 0xB0 + number && text.substr(2, 2) == "．"_gb;
}

constexpr bool stable_id(std::string_view id) {
  if (id.empty()) return false;
  for (const char c : id)
    if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
  return true;
}

// Every menu shows all its rows and its return item, each numbered as the
// digit that chooses it; a unit without a menu has one activity; every row
// has a stable identifier of its own. (That a run of problems has its
// exercise, the table's test checks: the sanitizers' build cannot compare
// the address of an object defined elsewhere while compiling.)
constexpr bool table_holds() {
  for (const Unit& unit : units) {
    if (unit.items.empty()) {
      if (unit.activities.size() != 1) return false;
    } else {
      if (unit.items.size() != unit.activities.size() + 2) return false;
      if (unit.activities.size() + 1 > static_cast<std::size_t>(max_menu_items)) return false;
      for (std::size_t i = 1; i < unit.items.size(); ++i)
        if (!numbered(unit.items[i], i)) return false;
    }
    for (const Activity& a : unit.activities) {
      if (!stable_id(a.id)) return false;
      int same_id = 0;
      for (const Unit& other : units)
        for (const Activity& b : other.activities) same_id += std::string_view(a.id) == b.id;
      if (same_id != 1) return false;
    }
  }
  return true;
}
static_assert(table_holds(), "a unit's menu cannot show its rows, or a row has no identifier of its own");

// The row of a stable identifier; throws std::out_of_range for none.
const Activity& activity_row(std::string_view id);
