// The seven units of the main menu, one source file each. The main loop calls
// a unit with the main-menu names, the function table and the unit's index;
// the inverse-function unit takes nothing. A unit returns when the pupil
// leaves it.
#pragma once

#include "graphing.h"
#include "layout.h"
#include "menus.h"

// A unit as the main loop calls it.
using Unit = void (*)(const MainCaptions& captions, const FunctionTable& functions, int unit);

void linear_unit(const MainCaptions& captions, const FunctionTable& functions, int unit);
void quadratic_unit(const MainCaptions& captions, const FunctionTable& functions, int unit);
void power_unit(const MainCaptions& captions, const FunctionTable& functions, int unit);
void exponential_unit(const MainCaptions& captions, const FunctionTable& functions, int unit);
void logarithm_unit(const MainCaptions& captions, const FunctionTable& functions, int unit);
void inverse_unit();
void translation_unit(const MainCaptions& captions, const FunctionTable& functions, int unit);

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

// The seven exercises (each problem seeds the generator with the clock and
// draws its numbers with rand() % N) and the mixed practice, which serves one
// problem of a randomly chosen exercise in single mode after another until
// the pupil ends one with Esc.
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
