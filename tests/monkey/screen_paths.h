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
  std::array<std::string, 2> also = {};  // other activity screens passed on the way; empty for none
};

// The keys from the main menu to the unit of box n (rows of four) and Enter.
inline std::string to_unit(std::size_t box) {
  std::string keys = box >= 4 ? "Down " : "";
  for (std::size_t i = 0; i < box % 4; ++i) keys += "Right ";
  return keys + "Enter";
}

// The keys from the main menu to row n (from 0) of the unit of box n.
inline std::string to_row(std::size_t box, std::size_t row) { return to_unit(box) + " " + std::to_string(row + 1); }

inline const std::vector<ScreenPath> screen_paths = [] {
  std::vector<ScreenPath> paths{{"main menu", ""}, {"free graphing", "Down Down Enter"}};
  // Every unit's menu and every row of it: the lessons' rules, then their
  // first example; the unit without a menu opens its one activity.
  for (std::size_t box = 0; box < units.size(); ++box) {
    const Unit& unit = units[box];
    if (unit.items.empty()) {
      paths.push_back({unit.activities.front().id, to_unit(box)});
      continue;
    }
    paths.push_back({"unit menu " + std::to_string(box), to_unit(box)});
    for (std::size_t row = 0; row < unit.activities.size(); ++row) {
      const std::string id = unit.activities[row].id;
      if (unit.activities.data() == translation_activities.data()) {  // the lessons
        paths.push_back({id + " rules", to_row(box, row)});
        paths.push_back({id + " example", to_row(box, row) + " Space", {id + " rules"}});
      } else {
        paths.push_back({id, to_row(box, row)});
      }
    }
  }
  paths.insert(
      paths.end(),
      {
          {"power summary", to_unit(2) + " 1 2 Enter z", "power_demo"},
          {"exponential summary 1", to_unit(3) + " 1 2 Enter z", "exponential_demo"},
          {"exponential summary 2", to_unit(3) + " 1 2 Enter z Esc", {"exponential_demo", "exponential summary 1"}},
          {"logarithm summary 1", to_unit(4) + " 1 2 Enter z", "logarithm_demo"},
          {"logarithm summary 2", to_unit(4) + " 1 2 Enter z Esc", {"logarithm_demo", "logarithm summary 1"}},
          {"right mark", to_unit(2) + " 2 2 Enter 1 2 Enter", "power_quadrant_exercise"},  // N = 2: quadrants 1 and 2
          {"wrong mark", to_unit(0) + " 3 4 Enter n 9 Enter 9 Enter n",
           "two_lines_relation"},  // no relation 4, nor that point
          {"retry prompt", to_unit(0) + " 1 1 Enter", "line_from_slope_intercept"},
          {"revealed answer", to_unit(0) + " 1 1 Enter n", "line_from_slope_intercept"},
      });
  return paths;
}();
