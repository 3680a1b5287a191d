// The exponential-function unit: its menu, demonstration and exercises.
#include "units.h"

namespace {

// Menu items 1 to 3, in order.
constexpr UnitActivity exponential_activities[] = {
    nullptr,  // exponential_demo
    nullptr,  // exponential_compare_two
    nullptr,  // exponential_compare_three
};

}  // namespace

void exponential_unit(const MainCaptions& captions, const FunctionTable& functions, int unit) {
  run_unit_menu(captions, functions, unit, exponential_items, exponential_activities);
}
