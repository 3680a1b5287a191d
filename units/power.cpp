// The power-function unit: its menu, demonstration and exercise.
#include "units.h"

namespace {

// Menu items 1 and 2, in order.
constexpr UnitActivity power_activities[] = {
    nullptr,  // power_demo
    nullptr,  // power_quadrant_exercise
};

}  // namespace

void power_unit(const MainCaptions& captions, const FunctionTable& functions, int unit) {
  run_unit_menu(captions, functions, unit, power_items, power_activities);
}
