#include "activity_order.h"

#include <string>
#include <tuple>
#include <vector>

#include "text_utf8.h"
#include "units.h"

namespace {

struct NamedActivity {
  std::string unit, activity;  // UTF-8, as the records write them
};

// Every activity of the menus in order: a unit with a menu names each item
// (its title and its last item, 返回, aside); a unit without one is its own
// activity.
std::vector<NamedActivity> menu_activities() {
  std::vector<NamedActivity> named;
  for (const Unit& unit : units) {
    const std::string unit_name = utf8_from_gb2312(unit.name);
    if (unit.items.empty()) {
      named.push_back({unit_name, unit_name});
      continue;
    }
    for (std::size_t i = 1; i + 1 < unit.items.size(); ++i)
      named.push_back({unit_name, utf8_from_gb2312(unit.items[i])});
  }
  return named;
}

}  // namespace

int activity_place(std::string_view unit, std::string_view activity) {
  static const std::vector<NamedActivity> named = menu_activities();
  for (std::size_t i = 0; i < named.size(); ++i)
    if (named[i].unit == unit && named[i].activity == activity) return static_cast<int>(i);
  return static_cast<int>(named.size());
}

bool activity_before(std::string_view unit_a, std::string_view activity_a, std::string_view unit_b,
                     std::string_view activity_b) {
  return std::tuple(activity_place(unit_a, activity_a), unit_a, activity_a) <
         std::tuple(activity_place(unit_b, activity_b), unit_b, activity_b);
}
