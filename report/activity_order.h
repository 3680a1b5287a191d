// The order in which the class view and the report list activities: as the
// unit menus list them, units in main-menu order. The records carry each
// activity by its unit's and its menu item's names, so this is the one
// place that maps those names back to the menus.
#pragma once

#include <string_view>

// The activity's place among the menus' activities, from 0; an activity no
// menu lists (an older program's name) comes after all of them.
int activity_place(std::string_view unit, std::string_view activity);
// Whether activity a comes before b: by place, then by their names.
bool activity_before(std::string_view unit_a, std::string_view activity_a, std::string_view unit_b,
                     std::string_view activity_b);
