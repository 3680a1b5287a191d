// The logarithmic-function unit: its menu, demonstration and exercises.
#include "units.h"

namespace {

// Menu items 1 to 3, in order.
constexpr UnitActivity logarithm_activities[] = {
    nullptr,  // logarithm_demo
    nullptr,  // logarithm_compare_two
    nullptr,  // logarithm_compare_three
};

}  // namespace

void logarithm_unit(const MainCaptions& captions, const FunctionTable& functions, int unit) {
  run_unit_menu(captions, functions, unit, logarithm_items, logarithm_activities);
}
