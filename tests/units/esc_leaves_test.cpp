// Esc at any answer field, value prompt or retry question leaves the
// activity, back to its unit menu, without counting the problem.
#include <string>

#include "activity_fixture.h"
#include "program.h"

namespace {

class EscLeavesTest : public ActivityTest {};

struct EscCase {
  const char* name;
  const char* activity;  // the row's stable identifier
  ItemList items;
  const char* keys;  // ending with Esc at a field or a prompt
};

const EscCase esc_cases[] = {
    {"linear 1, at the field", "line_from_slope_intercept", linear_items, "t:2x Esc"},
    {"linear 1, at the retry question", "line_from_slope_intercept", linear_items, "t:9 Enter Esc"},
    {"linear 2, at the intercept", "slope_intercept_from_graph", linear_items, "t:1 Enter y t:1 Enter n Esc"},
    {"linear 3, at the digit", "two_lines_relation", linear_items, "Esc"},
    {"linear 3, at the intersection", "two_lines_relation", linear_items, "t:1 Enter n Esc"},
    {"linear 4", "line_from_point_slope", linear_items, "Esc"},
    {"linear 5", "line_from_two_points", linear_items, "t:x Esc"},
    {"linear 6", "line_quadrants", linear_items, "Esc"},
    {"linear 7", "symmetric_lines", linear_items, "Esc"},
    {"linear 7, at the second line", "symmetric_lines", linear_items, "t:0 Enter n Space Esc"},
    {"mixed practice", "linear_mixed_practice", linear_items, "Esc"},
    {"quadratic basic, at y", "quadratic_basic", quadratic_items, "t:1 Enter Esc"},
    {"quadratic advanced", "quadratic_advanced", quadratic_items, "Esc"},
    {"power demonstration", "power_demo", power_items, "t:2 Esc"},
    {"power exercise, at N", "power_quadrant_exercise", power_items, "Esc"},
    {"power exercise, at the quadrants", "power_quadrant_exercise", power_items, "t:2 Enter t:1 Esc"},
    {"exponential demonstration", "exponential_demo", exponential_items, "Esc"},
    {"exponential two", "exponential_compare_two", exponential_items, "Esc"},
    {"exponential three", "exponential_compare_three", exponential_items, "Esc"},
    {"logarithm demonstration, on row 2", "logarithm_demo", logarithm_items, "t:2 Enter d Esc"},
    {"logarithm two", "logarithm_compare_two", logarithm_items, "Esc"},
    {"logarithm three", "logarithm_compare_three", logarithm_items, "Esc"},
    {"inverse", "inverse_exercise", {}, "t:2^x Esc"},
};

TEST_F(EscLeavesTest, EveryAnswerFieldAndPromptLeavesTheActivity) {
  for (const EscCase& c : esc_cases) {
    SCOPED_TRACE(c.name);
    ActivityTest::SetUp();
    play(c.keys);
    run_to_return(c.activity);
  }
}

// From the unit menu: Esc at the answer field brings the unit menu back, and
// the exercise entered again starts at problem 1 with nothing counted.
TEST_F(EscLeavesTest, BackAtTheUnitMenuWithNothingCounted) {
  play("1 t:9 Enter Esc");
  EXPECT_THROW(open_unit(0), InputEnded);
  EXPECT_TRUE(hanzi_at_pixel(433, 64, 14, "一次函数练习"_gb));

  ActivityTest::SetUp();
  play("1 t:9 Enter y Esc 1");
  EXPECT_THROW(open_unit(0), InputEnded);
  EXPECT_TRUE(number_alone_at(540, 86, "1"));
  EXPECT_TRUE(number_alone_at(540, 134, "0"));
}

}  // namespace
