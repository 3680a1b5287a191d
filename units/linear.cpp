// The linear-function unit: its menu, the mixed practice and the seven
// exercises.
#include "units.h"

namespace {

// Exercises 1 to 7, in menu order.
constexpr LinearExercise linear_exercises[] = {
    nullptr,  // line_from_slope_intercept
    nullptr,  // slope_intercept_from_graph
    nullptr,  // two_lines_relation
    nullptr,  // line_from_point_slope
    nullptr,  // line_from_two_points
    nullptr,  // line_quadrants
    nullptr,  // symmetric_lines
};

// Menu item n (1-7): exercise n as a run of problems with a score. The menu
// does not look at the leave flag.
template <int n>
void exercise_from_menu(const ExercisePanels& panels, ItemList items) {
  char leave = 'n';
  if (const LinearExercise exercise = linear_exercises[n - 1]) exercise(panels, items, run_mode, leave);
}

// Menu items 1 to 8, in order.
constexpr UnitActivity linear_activities[] = {
    exercise_from_menu<1>, exercise_from_menu<2>, exercise_from_menu<3>, exercise_from_menu<4>,
    exercise_from_menu<5>, exercise_from_menu<6>, exercise_from_menu<7>,
    nullptr,  // linear_mixed_practice
};

}  // namespace

void linear_unit(const MainCaptions& captions, const FunctionTable& functions, int unit) {
  run_unit_menu(captions, functions, unit, linear_items, linear_activities);
}
