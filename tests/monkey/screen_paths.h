// Key scripts from the start of the program to each screen the monkey must
// reach, with the sign (screen_signs.h) seen there.
#pragma once

#include <array>

struct ScreenPath {
  const char* sign;
  const char* keys;
  std::array<const char*, 2> also = {};  // other activity screens passed on the way
};

inline constexpr ScreenPath screen_paths[] = {
    {"main menu", ""},
    {"unit menu 0", "Enter"},
    {"unit menu 1", "Right Enter"},
    {"unit menu 2", "Right Right Enter"},
    {"unit menu 3", "Right Right Right Enter"},
    {"unit menu 4", "Down Enter"},
    {"unit menu 6", "Down Right Right Enter"},
    {"linear exercise 1", "Enter 1"},
    {"linear exercise 2", "Enter 2"},
    {"linear exercise 3", "Enter 3"},
    {"linear exercise 4", "Enter 4"},
    {"linear exercise 5", "Enter 5"},
    {"linear exercise 6", "Enter 6"},
    {"linear exercise 7", "Enter 7"},
    {"linear mixed practice", "Enter 8"},
    {"quadratic basic", "Right Enter 1"},
    {"quadratic advanced", "Right Enter 2"},
    {"power demonstration", "Right Right Enter 1"},
    {"power exercise", "Right Right Enter 2"},
    {"exponential demonstration", "Right Right Right Enter 1"},
    {"exponential two", "Right Right Right Enter 2"},
    {"exponential three", "Right Right Right Enter 3"},
    {"logarithm demonstration", "Down Enter 1"},
    {"logarithm two", "Down Enter 2"},
    {"logarithm three", "Down Enter 3"},
    {"power summary", "Right Right Enter 1 2 Enter z", "power demonstration"},
    {"exponential summary 1", "Right Right Right Enter 1 2 Enter z", "exponential demonstration"},
    {"exponential summary 2", "Right Right Right Enter 1 2 Enter z Esc", {"exponential demonstration", "exponential summary 1"}},
    {"logarithm summary 1", "Down Enter 1 2 Enter z", "logarithm demonstration"},
    {"logarithm summary 2", "Down Enter 1 2 Enter z Esc", {"logarithm demonstration", "logarithm summary 1"}},
    {"inverse", "Down Right Enter"},
    {"lesson 1 rules", "Down Right Right Enter 1"},
    {"lesson 1 example", "Down Right Right Enter 1 Space", "lesson 1 rules"},
    {"lesson 2 rules", "Down Right Right Enter 2"},
    {"lesson 2 example", "Down Right Right Enter 2 Space", "lesson 2 rules"},
    {"lesson 3 rules", "Down Right Right Enter 3"},
    {"lesson 3 example", "Down Right Right Enter 3 Space", "lesson 3 rules"},
    {"right mark", "Right Right Enter 2 2 Enter 1 Enter", "power exercise"},  // N = 2: quadrants 1 and 2
    {"wrong mark", "Enter 3 4 Enter 9 Enter 9 Enter", "linear exercise 3"},  // no relation 4, nor that point
    {"retry prompt", "Enter 1 1 Enter", "linear exercise 1"},
    {"revealed answer", "Enter 1 1 Enter n", "linear exercise 1"},
};
