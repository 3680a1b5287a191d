// The unit menu screen, its key loop and the menu loop of the units.
#include <string>
#include <vector>

#include "hanzi.h"
#include "menu_screen.h"

namespace {

using UnitMenuTest = MenuTest;

constexpr std::size_t linear = 0, quadratic = 1, translation = 6;

// The red outline 2 pixels outside an item rectangle.
Rect highlight_of(const ItemRects& rects, int item) {
  const Rect& r = rects[static_cast<std::size_t>(item)];
  return {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2};
}

TEST_F(UnitMenuTest, KeysChooseAnItem) {
  struct Case {
    const char* keys;
    int choice;
    int highlighted;  // the item outlined when the choice is made
    int bells;
  };
  const Case cases[] = {
      {"Enter", 1, 1, 0},
      {"Up Enter", 3, 3, 0},       // wraps from the first item to the last
      {"Up Down Enter", 1, 1, 0},  // and from the last back to the first
      {"Down Down Down Enter", 1, 1, 0},
      {"Right Right Left Enter", 2, 2, 0},
      {"Down 2", 2, 2, 0},  // a digit chooses at once
      {"7", 7, 1, 0},       // also beyond the item count
      {"!", 1, 1, 0},       // a shifted digit key is still its digit
      {"3", 3, 1, 0},
      {"a Space x Esc", esc_choice, 1, 3},
      {"Down Esc", esc_choice, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    backend->type(c.keys);
    const ItemRects rects = draw_sub_menu(power_items);
    EXPECT_EQ(sub_menu_choice(rects, 3), c.choice);
    EXPECT_EQ(backend->bells(), c.bells);
    const ColourSplit red = colour_split(highlight_of(rects, c.highlighted), 4);
    EXPECT_GT(red.inside, 0);
    EXPECT_EQ(red.outside, 0);
  }
}

TEST_F(UnitMenuTest, RightHalfShowsTitleAndItems) {
  const ItemRects rects = draw_sub_menu(linear_items);
  EXPECT_TRUE(hanzi_at_pixel(433, 64, 14, linear_items[0]));
  for (int i = 1; i <= 9; ++i) {
    EXPECT_TRUE(hanzi_at_pixel(337, 64 + 32 * i, 14, linear_items[static_cast<std::size_t>(i)])) << "item " << i;
    const Rect& r = rects[static_cast<std::size_t>(i)];
    EXPECT_TRUE(r.left == 335 && r.top == 62 + 32 * i && r.right == 623 && r.bottom == 82 + 32 * i) << "item " << i;
  }
  EXPECT_EQ(rects[9].bottom, 370);  // all nine items fit
  // The thick white frame of the right half, item 1 outlined in red.
  EXPECT_TRUE(only_colour(319, 100, 320, 400, 15));
  EXPECT_TRUE(only_colour(638, 100, 639, 400, 15));
  EXPECT_EQ(colour_split(highlight_of(rects, 1), 4).outside, 0);

  backend->type("Up Enter");
  EXPECT_EQ(sub_menu_choice(rects, 9), 9);
  EXPECT_EQ(screen_pixel(400, 372), 4);
  EXPECT_EQ(colour_split(highlight_of(rects, 9), 4).outside, 0);
}

// Every item of every unit's menu, highlighted, stands whole inside its red
// outline, and the outline inside the half's white frame: no glyph cut by
// the screen's edge, drawn over the frame or out of the highlight.
TEST_F(UnitMenuTest, EveryItemFitsItsHighlightAndTheFrame) {
  const Rect inside_frame{321, 32, 637, 477};
  for (std::size_t u = 0; u < units.size(); ++u) {
    const Unit& unit = units[u];
    const int count = static_cast<int>(unit.items.size()) - 1;
    for (int item = 1; item <= count; ++item) {
      const char* text = unit.items[static_cast<std::size_t>(item)];
      SCOPED_TRACE(testing::Message() << "unit " << u << " item " << item);
      // The text's ink, drawn alone at the screen's left.
      SetUp();
      draw_hanzi(0, 0, 14, text);
      const int ink = count_colour(0, 0, 639, 15, 14);
      ASSERT_GT(ink, 0);

      SetUp();
      std::string keys;
      for (int i = 1; i < item; ++i) keys += "Down ";
      backend->type(keys + "Enter");
      const ItemRects rects = draw_sub_menu(unit.items);
      ASSERT_EQ(sub_menu_choice(rects, count), item);
      const Rect& r = rects[static_cast<std::size_t>(item)];
      EXPECT_EQ(count_colour(r.left, r.top, r.right, r.bottom, 14), ink);
      EXPECT_EQ(count_colour(0, r.top - 2, 639, r.bottom + 2, 14), ink);
      EXPECT_EQ(colour_split(highlight_of(rects, item), 4).outside, 0);
      EXPECT_EQ(colour_split(inside_frame, 4).outside, 0);
      EXPECT_TRUE(only_colour(319, 31, 320, 478, 15));
      EXPECT_TRUE(only_colour(638, 31, 639, 478, 15));
    }
  }
}

TEST_F(UnitMenuTest, LeftHalfShowsTheUnitsName) {
  clear_unit_screen();
  unit_preview(units[translation]);
  EXPECT_TRUE(hanzi_at_pixel(112, 30 + 368, 14, main_captions[translation]));
  EXPECT_TRUE(hanzi_at_pixel(273, 1, 14, program_title));
  EXPECT_TRUE(only_colour(0, 30, 319, 30, 15));  // thin white frame
  EXPECT_TRUE(only_colour(1, 31, 318, 31, 1));
  EXPECT_EQ(count_colour(0, 0, 639, 479, 4), 0);
  // The picture stays in its area, (60, 90)-(259, 339); the parabola moved
  // down crosses x = 1 at y = -7, near (175, 283).
  EXPECT_EQ(count_colour(1, 31, 318, 478, 15), count_colour(60, 90, 259, 339, 15));
  EXPECT_GT(count_colour(172, 280, 178, 286, 15), 0);
}

TEST_F(UnitMenuTest, ClearingKeepsTheScreensBorder) {
  setcolor(15);
  rectangle(0, 0, 639, 479);
  rectangle(1, 1, 638, 478);
  rectangle(2, 2, 637, 477);
  clear_unit_screen();
  EXPECT_TRUE(only_colour(0, 0, 639, 0, 15));
  EXPECT_TRUE(only_colour(1, 478, 638, 478, 15));
  EXPECT_TRUE(only_colour(2, 30, 637, 477, 1));
}

// Records the rows the test activity is called with.
std::vector<const Activity*> calls;
void record_call(const Activity& activity) { calls.push_back(&activity); }

TEST_F(UnitMenuTest, MenuLoopRunsActivitiesAndShowsTheMenuAgain) {
  calls.clear();
  std::array<Activity, 2> activities = quadratic_activities;
  activities[0].run = record_call;
  activities[1].run = nullptr;
  std::vector<int> red_on_item_1;  // at every key wait
  backend->on_wait = [&](HeadlessBackend::Wait) { red_on_item_1.push_back(screen_pixel(400, 94 - 2)); };
  // Item 2 has no activity yet, 7 is no item, item 1 runs; then the last
  // item's digit leaves.
  backend->type("Down Enter 7 Enter 3");
  Unit unit = units[quadratic];
  unit.activities = activities;
  run_unit_menu(unit);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], &activities[0]);
  EXPECT_EQ(backend->keys_left(), 0u);
  // The menu is drawn afresh each time, with the highlight back on item 1.
  EXPECT_EQ(red_on_item_1, (std::vector<int>{4, 1, 4, 4, 4}));
  EXPECT_EQ(backend->bells(), 0);
}

TEST_F(UnitMenuTest, EscAndTheLastItemLeaveTheLoop) {
  for (const char* keys : {"Esc", "Up Enter", "Down Down Down Down Down Down Down Down Enter", "9"}) {
    SCOPED_TRACE(keys);
    SetUp();
    backend->type(keys);
    Unit unit = units[linear];
    unit.activities = {};
    run_unit_menu(unit);
    EXPECT_EQ(backend->keys_left(), 0u);
  }
}

}  // namespace
