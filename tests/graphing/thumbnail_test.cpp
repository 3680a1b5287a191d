#include "graph_fixture.h"
#include "platform.h"

namespace {

// A 119 x 109 picture area, as on the main menu.
constexpr int left = 21, top = 50, width = 119, height = 109;
constexpr int colour = 14;

class ThumbnailTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    setviewport(left, top, left + width, top + height, 1);
    setcolor(15);
  }
};

// Columns of the row (relative to the picture) lit in the colour.
std::vector<int> lit_columns(int row) {
  std::vector<int> lit;
  for (int x = 0; x <= width; ++x)
    if (screen_pixel(left + x, top + row) == colour) lit.push_back(x);
  return lit;
}

TEST_F(ThumbnailTest, CubicThroughTheOriginLeavesAtTopAndBottom) {
  draw_thumbnail({power_fn, 3, 0, 0}, Frame::power, colour);
  EXPECT_EQ(getcolor(), colour);
  const int ox = 59, oy = 54;
  EXPECT_TRUE(only_colour(left, top + oy, left + width, top + oy, colour));   // x axis
  EXPECT_TRUE(only_colour(left + ox, top, left + ox, top + height, colour));  // y axis
  EXPECT_TRUE(text8_at(left + width - 10, top + oy + 8, colour, "x"));
  EXPECT_TRUE(text8_at(left + ox + 8, top, colour, "y"));
  EXPECT_TRUE(text8_at(left + ox - 8, top + oy + 8, 0, "0"));  // no "0"
  EXPECT_EQ(screen_pixel(left + width - 3, top + oy - 3), colour);
  EXPECT_EQ(screen_pixel(left + ox + 3, top + 3), colour);
  // y = 50 at x = 3.68: 119 * 3.68 / 12 + 59 = 95.5. The top row holds the
  // curve near there, the y axis, its arrow head and the "y".
  bool curve_at_top = false, curve_at_bottom = false;
  for (int x : lit_columns(0)) curve_at_top |= x >= 93 && x <= 97;
  for (int x : lit_columns(height)) curve_at_bottom |= x >= 21 && x <= 25;
  EXPECT_TRUE(curve_at_top);
  EXPECT_TRUE(curve_at_bottom);
  EXPECT_TRUE(blank_outside(left, top, left + width, top + height));  // clipped
}

TEST_F(ThumbnailTest, LogarithmicFrameStandsAtAFifth) {
  draw_thumbnail({logarithm_fn, 2, 0, 0}, Frame::logarithmic, colour);
  EXPECT_TRUE(only_colour(left + width / 5, top, left + width / 5, top + height, colour));
  // log2(1) = 0: the curve crosses the x axis at 119 * 1 / 3.875 + 23 = 53.7.
  EXPECT_EQ(screen_pixel(left + 53, top + 54), colour);
}

}  // namespace
