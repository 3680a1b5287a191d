// The counters and draws of the quadratic and inverse-function exercises.
#include "exercise_page.h"

#include <cstdlib>

#include "hanzi.h"
#include "platform.h"

namespace {

constexpr int number_drop = 6;  // the number's top below its label's row

// Text rows are 16 pixels high, so row 5 puts the number's top at 16 * 5 + 6 = 86.
int number_y(int row) { return 16 * row + number_drop; }

}  // namespace

void reseed_from_clock() { std::srand(static_cast<unsigned>(time_seconds())); }

// n must be above 0, as a remainder by 0 is undefined; the result runs from 0 to n - 1.
int draw_below(int n) { return std::rand() % n; }

ExerciseRun::ExerciseRun(int problem_row, int count_row)
    : problem_row_(problem_row),
      count_row_(count_row),
      problem_text_(counter_number_x, number_y(problem_row)),
      count_text_(counter_number_x, number_y(count_row)) {}

void ExerciseRun::draw_counters() {
  draw_hanzi(problem_row_, counter_col, hanzi_colour, number_counter);
  draw_hanzi(count_row_, counter_col, hanzi_colour, right_counter);
  problem_text_.show(problem);
  count_text_.show(right_count);
}

// Only the count is rewritten; a changed problem number waits for the next draw_counters.
void ExerciseRun::redraw_count(int background) {
  // Erasing comes first, or the new digits would be drawn over the old ones.
  count_text_.erase(background);
  count_text_.show(right_count);
}
