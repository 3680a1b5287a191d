// The screen layout on 640x480, frame_box and title_bar.
#include <sstream>

#include "hanzi.h"
#include "layout.h"
#include "platform.h"
#include "screen.h"

namespace {

bool same(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Used in failure messages, where a Rect would otherwise not show its numbers.
std::string text(const Rect& r) {
  std::ostringstream out;
  out << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
  return out.str();
}

viewporttype current_viewport() {
  viewporttype vp{};
  getviewsettings(&vp);
  return vp;
}

class LayoutTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The background is 1 and not 0, so that anything wrongly drawn in colour 0 shows up against
    // it.
    setbkcolor(1);
    clearviewport();
  }
};

constexpr const char* title = "曲线奇遇乐园"_gb;

TEST_F(LayoutTest, RectanglesOnTheStandardScreen) {
  // The first eight boxes form a grid of four by two, and neighbours share an edge: 160 ends one
  // box and starts the next. The last three are the whole screen and its left and right parts
  // below y = 30.
  const MenuBoxes boxes = {{
      {1, 30, 160, 209}, {160, 30, 319, 209}, {319, 30, 478, 209}, {478, 30, 637, 209},
      {1, 209, 160, 388}, {160, 209, 319, 388}, {319, 209, 478, 388}, {478, 209, 637, 388},
      {0, 0, 639, 479}, {0, 30, 319, 479}, {319, 30, 639, 479},
  }};
  const ExercisePanels panels = {{{160, 0, 480, 64}, {0, 64, 479, 288}, {479, 64, 639, 288}, {0, 288, 639, 479}}};
  for (std::size_t i = 0; i < boxes.size(); ++i)
    EXPECT_TRUE(same(screen_layout.menu_boxes[i], boxes[i])) << "box " << i << ": " << text(screen_layout.menu_boxes[i]);
  for (std::size_t i = 0; i < panels.size(); ++i)
    EXPECT_TRUE(same(screen_layout.exercise_panels[i], panels[i]))
        << "panel " << i << ": " << text(screen_layout.exercise_panels[i]);
}

TEST_F(LayoutTest, ColourZeroOnlySelectsTheViewport) {
  // An offset of -3 moves every side of box 2 inwards: (319, 30, 478, 209) becomes (322, 33, 475,
  // 206).
  frame_box(screen_layout.menu_boxes, 2, -3, 0, THICK_WIDTH);
  const viewporttype vp = current_viewport();
  EXPECT_EQ(vp.left, 322);
  EXPECT_EQ(vp.top, 33);
  EXPECT_EQ(vp.right, 475);
  EXPECT_EQ(vp.bottom, 206);
  EXPECT_TRUE(vp.clip);
  EXPECT_EQ(getcolor(), 0);
  EXPECT_TRUE(only_colour(0, 0, 639, 479, 1));
}

TEST_F(LayoutTest, WholeScreenFrameOutlinesTheScreen) {
  frame_box(screen_layout.menu_boxes, whole_screen_box, 0, 15, NORM_WIDTH);
  const viewporttype vp = current_viewport();
  EXPECT_TRUE(vp.left == 0 && vp.top == 0 && vp.right == 639 && vp.bottom == 479);
  // The vertical sides count 478 pixels each, since their corners already belong to the two rows
  // of 640.
  EXPECT_EQ(count_colour(0, 0, 639, 479, 15), 2 * 640 + 2 * 478);
  EXPECT_TRUE(only_colour(0, 0, 639, 0, 15));
  EXPECT_TRUE(only_colour(0, 479, 639, 479, 15));
  EXPECT_TRUE(only_colour(0, 0, 0, 479, 15));
  EXPECT_TRUE(only_colour(639, 0, 639, 479, 15));
}

TEST_F(LayoutTest, MainMenuHighlightLiesThreePixelsInsideTheBox) {
  frame_box(screen_layout.menu_boxes, 3, -3, 4, THICK_WIDTH);
  // The same count inside the reduced box and on the whole screen means that no pixel of the frame
  // lies elsewhere.
  EXPECT_EQ(count_colour(481, 33, 634, 206, 4), count_colour(0, 0, 639, 479, 4));  // none outside
  // Two pixels of each thick edge fall inside the clipping viewport.
  EXPECT_TRUE(only_colour(481, 33, 634, 34, 4));
  EXPECT_TRUE(only_colour(481, 205, 634, 206, 4));
  EXPECT_TRUE(only_colour(481, 33, 482, 206, 4));
  EXPECT_TRUE(only_colour(633, 33, 634, 206, 4));
  EXPECT_TRUE(only_colour(483, 35, 632, 204, 1));
  // Removing it is drawing it again in the background colour.
  frame_box(screen_layout.menu_boxes, 3, -3, 1, THICK_WIDTH);
  EXPECT_TRUE(only_colour(0, 0, 639, 479, 1));
}

TEST_F(LayoutTest, TitleBarClearsTheStripAndIsCutAtItsEdge) {
  setcolor(4);
  // The outline's top row and side columns lie just outside the strip, so a title bar that cleared
  // or drew too far would break them.
  rectangle(0, 0, 639, 40);
  title_bar(title);
  // Six characters of 16 pixels are 96 wide; from 273 they end at 368, the middle of the screen to
  // within a pixel.
  EXPECT_TRUE(hanzi_at_pixel(273, 1, 14, title));
  EXPECT_EQ(getcolor(), 15);
  EXPECT_EQ(count_colour(1, 1, 638, 29, 4), 0);
  EXPECT_TRUE(only_colour(0, 0, 639, 0, 4));  // outside the strip: untouched
  // A title running past the right edge stops at x = 638.
  title_bar("一二三四五六七八九十一二三四五六七八九十一二三"_gb);
  // From x = 273, the last of 23 characters covers 625 to 640. Ink here shows that it is cut by
  // the pixel and not left out whole.
  EXPECT_GT(count_colour(623, 1, 638, 29, 14), 0);
  EXPECT_TRUE(only_colour(639, 0, 639, 40, 4));
}

TEST_F(LayoutTest, ClearRectIsCutAtTheScreenEdges) {
  setbkcolor(2);
  clear_rect(-5, 470, 3, 490);  // partly off the screen: only the part on it
  // Columns -5 to 3 leave 0 to 3, and rows 470 to 490 leave 470 to 479: 4 by 10 pixels.
  EXPECT_EQ(count_colour(0, 0, 639, 479, 2), 4 * 10);
  EXPECT_TRUE(only_colour(0, 470, 3, 479, 2));
  // setviewport refuses such a rectangle and keeps the previous one, so clearing without a check
  // first would wipe whatever viewport was set before.
  clear_rect(640, 0, 700, 10);  // wholly off: nothing, not the whole screen
  clear_rect(10, 10, 5, 20);    // empty
  EXPECT_EQ(count_colour(0, 0, 639, 479, 2), 4 * 10);
  viewporttype v;
  getviewsettings(&v);
  // After the calls the viewport is the full screen, not the last cleared rectangle.
  EXPECT_EQ(v.right - v.left, 639);
  EXPECT_EQ(v.bottom - v.top, 479);
}

}  // namespace
