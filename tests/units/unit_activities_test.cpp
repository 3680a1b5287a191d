// The menus of the power, exponential and logarithm units start their
// activities, come back to the menu when one returns and leave on the last
// item.
#include <string>

#include "activity_fixture.h"
#include "hanzi.h"
#include "program.h"

namespace {

struct UnitCase {
  const char* name;
  int index;
  ItemList items;
};

const UnitCase units[] = {
    {"power", 2, power_items},
    {"exponential", 3, exponential_items},
    {"logarithm", 4, logarithm_items},
};

class UnitActivitiesTest : public ActivityTest {};

TEST_F(UnitActivitiesTest, EachItemStartsItsActivity) {
  for (const UnitCase& u : units) {
    const int activities = static_cast<int>(u.items.size()) - 2;
    for (int item = 1; item <= activities; ++item) {
      SCOPED_TRACE(std::string(u.name) + " item " + std::to_string(item));
      ActivityTest::SetUp();
      backend->type(std::to_string(item));
      EXPECT_THROW(open_unit(u.index), InputEnded);
      // Demonstrations and the power exercise put their subtitle at column
      // 15, the comparisons at column 14.
      const bool comparison = u.index != 2 && item > 1;
      EXPECT_TRUE(hanzi_at(3, comparison ? 14 : 15, 14, u.items[static_cast<std::size_t>(item)]));
      EXPECT_TRUE(hanzi_at(1, 16, 14, u.items[0]));
    }
  }
}

TEST_F(UnitActivitiesTest, ActivityReturnsToTheMenuAndTheLastItemLeaves) {
  for (const UnitCase& u : units) {
    SCOPED_TRACE(u.name);
    ActivityTest::SetUp();
    // The first activity: a value, then Esc at its key prompt; the menu
    // again; the last item's digit leaves the unit.
    backend->type("1 2 Enter Esc");
    backend->type(std::to_string(u.items.size() - 1));
    EXPECT_NO_THROW(open_unit(u.index));
    EXPECT_EQ(backend->keys_left(), 0u);
  }
}

}  // namespace
