// What the tests of the quadratic and inverse-function exercises add to the
// activity fixture: typing a field, running a unit, finding the clock that
// gives a problem, and checks of texts and curves on the exercise screen.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "../answering/answering_screen.h"
#include "activity_fixture.h"

class ExerciseTest : public ActivityTest {
 protected:
  // Types a field's text and Enter.
  void enter(std::string_view text) {
    backend->type_text(text);
    backend->type("Enter");
  }

  // Runs a unit on the typed keys as a program started at the clock would
  // (the problems seeded from it): true when it returned by itself, false
  // when the keys ran out (the screen is then the one of that wait).
  bool run(const std::function<void()>& unit) {
    seed_problems(backend->clock());
    try {
      unit();
      return true;
    } catch (const InputEnded&) {
      return false;
    }
  }
};

// The first clock from 1000 on that gives the wanted problem (the exercises
// seed their generator with the clock).
inline long clock_where(const std::function<bool(long clock)>& wanted) {
  for (long clock = 1000; clock < 1000000; ++clock)
    if (wanted(clock)) return clock;
  ADD_FAILURE() << "no clock gives the wanted problem";
  return 0;
}

// The 8x8 text at (x, y) in white and nothing else white in its cells.
inline ::testing::AssertionResult text8_alone(int x, int y, const std::string& text) {
  return number_alone_at(x, y, text.c_str(), static_cast<int>(text.size()));
}

// Some pixel of the colour within one pixel of (x, y): a polyline passes there.
inline bool colour_near(int x, int y, int colour) { return count_colour(x - 1, y - 1, x + 1, y + 1, colour) > 0; }

// The pixels of a colour in the graph viewport.
inline int graph_pixels(int colour) {
  return count_colour(graph_area.left, graph_area.top, graph_area.right, graph_area.bottom, colour);
}
