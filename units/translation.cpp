// The graph-translation unit: its menu and lessons.
#include "units.h"

namespace {

// Menu items 1 to 3, in order.
constexpr UnitActivity translation_activities[] = {
    nullptr,  // horizontal_shift_lesson
    nullptr,  // vertical_shift_lesson
    nullptr,  // combined_shift_lesson
};

}  // namespace

void translation_unit(const MainCaptions& captions, const FunctionTable& functions, int unit) {
  run_unit_menu(captions, functions, unit, translation_items, translation_activities);
}
