// Key scripts from the start of the program to each screen the monkey must
// reach, with the sign (screen_signs.h) seen there: the main menu, each unit
// of the table (its menu, or the activity of a unit without one), and the
// activities and feedback screens reached from them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "units.h"

struct ScreenPath {
  std::string sign;
  std::string keys;
  std::array<const char*, 2> also = {};  // other activity screens passed on the way
};

// The keys from the main menu to the unit of box n (rows of four) and Enter.
inline std::string to_unit(std::size_t box) {
  std::string keys = box >= 4 ? "Down " : "";
  for (std::size_t i = 0; i < box % 4; ++i) keys += "Right ";
  return keys + "Enter";
}

inline const std::vector<ScreenPath> screen_paths = [] {
  std::vector<ScreenPath> paths{{"main menu", ""}};
  for (std::size_t box = 0; box < units.size(); ++box)
    paths.push_back({units[box].items.empty() ? "inverse" : "unit menu " + std::to_string(box), to_unit(box)});
  paths.insert(
      paths.end(),
      {
          {"free graphing", "Down Down Enter"},
          {"linear exercise 1", to_unit(0) + " 1"},
          {"linear exercise 2", to_unit(0) + " 2"},
          {"linear exercise 3", to_unit(0) + " 3"},
          {"linear exercise 4", to_unit(0) + " 4"},
          {"linear exercise 5", to_unit(0) + " 5"},
          {"linear exercise 6", to_unit(0) + " 6"},
          {"linear exercise 7", to_unit(0) + " 7"},
          {"linear mixed practice", to_unit(0) + " 8"},
          {"quadratic basic", to_unit(1) + " 1"},
          {"quadratic advanced", to_unit(1) + " 2"},
          {"power demonstration", to_unit(2) + " 1"},
          {"power exercise", to_unit(2) + " 2"},
          {"exponential demonstration", to_unit(3) + " 1"},
          {"exponential two", to_unit(3) + " 2"},
          {"exponential three", to_unit(3) + " 3"},
          {"logarithm demonstration", to_unit(4) + " 1"},
          {"logarithm two", to_unit(4) + " 2"},
          {"logarithm three", to_unit(4) + " 3"},
          {"power summary", to_unit(2) + " 1 2 Enter z", "power demonstration"},
          {"exponential summary 1", to_unit(3) + " 1 2 Enter z", "exponential demonstration"},
          {"exponential summary 2",
           to_unit(3) + " 1 2 Enter z Esc",
           {"exponential demonstration", "exponential summary 1"}},
          {"logarithm summary 1", to_unit(4) + " 1 2 Enter z", "logarithm demonstration"},
          {"logarithm summary 2", to_unit(4) + " 1 2 Enter z Esc", {"logarithm demonstration", "logarithm summary 1"}},
          {"lesson 1 rules", to_unit(6) + " 1"},
          {"lesson 1 example", to_unit(6) + " 1 Space", "lesson 1 rules"},
          {"lesson 2 rules", to_unit(6) + " 2"},
          {"lesson 2 example", to_unit(6) + " 2 Space", "lesson 2 rules"},
          {"lesson 3 rules", to_unit(6) + " 3"},
          {"lesson 3 example", to_unit(6) + " 3 Space", "lesson 3 rules"},
          {"right mark", to_unit(2) + " 2 2 Enter 1 Enter", "power exercise"},  // N = 2: quadrants 1 and 2
          {"wrong mark", to_unit(0) + " 3 4 Enter n 9 Enter 9 Enter n",
           "linear exercise 3"},  // no relation 4, nor that point
          {"retry prompt", to_unit(0) + " 1 1 Enter", "linear exercise 1"},
          {"revealed answer", to_unit(0) + " 1 1 Enter n", "linear exercise 1"},
      });
  return paths;
}();
