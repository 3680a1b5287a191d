// The quadratic-function unit: its menu and exercises.
#include "units.h"

namespace {

// Menu items 1 and 2, in order.
constexpr UnitActivity quadratic_activities[] = {
    nullptr,  // quadratic_basic
    nullptr,  // quadratic_advanced
};

}  // namespace

void quadratic_unit(const MainCaptions& captions, const FunctionTable& functions, int unit) {
  run_unit_menu(captions, functions, unit, quadratic_items, quadratic_activities);
}
