// Raster operations on the framebuffer: viewports, clipping, lines of both
// thicknesses, rectangles, 8x8 text, far and invalid coordinates.
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "platform.h"
#include "screen.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Screen pixels of the given colour.
Pixels pixels_of(int colour) {
  // The set holds screen coordinates, not viewport ones, so results can be compared directly
  // whatever viewport the drawing went through.
  Pixels out;
  for (int y = 0; y < screen_height; ++y)
    for (int x = 0; x < screen_width; ++x)
      if (screen_pixel(x, y) == colour) out.insert({x, y});
  return out;
}

class RasterTest : public HeadlessTest {};

TEST_F(RasterTest, StartsWithTheWholeScreenAndItsSize) {
  viewporttype v;
  getviewsettings(&v);
  EXPECT_EQ(v.left, 0);
  EXPECT_EQ(v.top, 0);
  // Viewport edges are inclusive: 640 columns are numbered 0 to 639, so the last valid pixel is
  // one less than the size.
  EXPECT_EQ(v.right, 639);
  EXPECT_EQ(v.bottom, 479);
  EXPECT_EQ(v.clip, 1);
  EXPECT_EQ(getmaxx(), 639);
  EXPECT_EQ(getmaxy(), 479);
  EXPECT_EQ(getmaxcolor(), 15);
}

TEST_F(RasterTest, RefusedViewportKeepsThePreviousOneAndResetsThePosition) {
  struct Case {
    int left, top, right, bottom;
  };
  // In order: right before left, bottom above top, a negative edge, right one past 639, bottom one
  // past 479, and a rectangle that starts on the screen but ends beyond it.
  const Case refused[] = {{100, 100, 50, 200}, {100, 200, 150, 100}, {-1, 0, 10, 10},
                          {0, 0, 640, 10},     {0, 0, 10, 480},      {600, 400, 700, 500}};
  for (const Case& c : refused) {
    // Each case starts from a good viewport unlike the full screen, and from a position off its
    // origin, so both the kept rectangle and the reset position can be seen.
    setviewport(10, 20, 30, 40, 1);
    moveto(5, 5);
    setviewport(c.left, c.top, c.right, c.bottom, 1);
    viewporttype v;
    getviewsettings(&v);
    EXPECT_EQ(v.left, 10);
    EXPECT_EQ(v.top, 20);
    EXPECT_EQ(v.right, 30);
    EXPECT_EQ(v.bottom, 40);
    // The position is the viewport's origin: lineto draws from there.
    lineto(0, 10);
    EXPECT_TRUE(only_colour(10, 20, 10, 30, 15));
    // Had the position stayed at (5, 5), the line would have started here: 10 + 5, 20 + 5.
    EXPECT_EQ(screen_pixel(15, 25), 0);
  }
}

TEST_F(RasterTest, ClearViewportFillsOnlyTheViewportWithTheBackground) {
  setbkcolor(1);
  setviewport(10, 20, 30, 40, 0);  // clears the rectangle even with clipping off
  clearviewport();
  // Both edges count, so 10 to 30 and 20 to 40 are 21 pixels each. Counting over the whole screen
  // also shows that setbkcolor alone repaints nothing.
  EXPECT_EQ(count_colour(0, 0, 639, 479, 1), 21 * 21);
  EXPECT_TRUE(only_colour(10, 20, 30, 40, 1));
  EXPECT_EQ(getbkcolor(), 1);
}

TEST_F(RasterTest, DrawingIsRelativeToTheViewportAndClippedWhenAsked) {
  setviewport(100, 100, 199, 149, 1);
  setcolor(14);
  // On the screen this runs from x = 50 to 600 at y = 110; the viewport keeps 100 to 199, which is
  // 100 pixels.
  line(-50, 10, 500, 10);
  putpixel(200, 0, 14);  // outside, clipped
  EXPECT_EQ(pixels_of(14).size(), 100u);
  EXPECT_EQ(screen_pixel(100, 110), 14);
  EXPECT_EQ(screen_pixel(199, 110), 14);
  EXPECT_EQ(screen_pixel(99, 110), 0);

  setviewport(100, 100, 199, 149, 0);  // no clipping: only the screen edge cuts
  setcolor(4);
  // Now x runs from -50 to 700 on the screen, and the full row of 640 pixels remains.
  line(-150, 20, 600, 20);
  EXPECT_EQ(pixels_of(4).size(), 640u);
}

TEST_F(RasterTest, ThinLinesAreSymmetricAndConnected) {
  setcolor(15);
  line(0, 0, 10, 3);
  const Pixels forward = pixels_of(15);
  // The screen must be empty before the reversed line, or the second set would hold the pixels of
  // both.
  reset_graphics_state();
  setcolor(15);
  line(10, 3, 0, 0);
  EXPECT_EQ(pixels_of(15), forward);
  EXPECT_EQ(forward.size(), 11u);  // one pixel per column of the major axis
  // Each y is 3x/10 rounded to the nearest row. The one tie, 1.5 at x = 5, must go to 2 from
  // either end, or the two directions would differ.
  const Pixels expected = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2},
                           {6, 2}, {7, 2}, {8, 2}, {9, 3}, {10, 3}};
  EXPECT_EQ(forward, expected);
}

TEST_F(RasterTest, ThickLinesAreThreeParallelLinesAcrossTheMinorAxis) {
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  setcolor(15);
  line(10, 10, 20, 12);  // mostly horizontal: offsets in y
  // The count runs over rows 0 to 40, well beyond the line, so a stray pixel or a gap between the
  // three lines' rows would change the 3.
  for (int x = 10; x <= 20; ++x) EXPECT_EQ(count_colour(x, 0, x, 40, 15), 3) << "column " << x;
  reset_graphics_state();
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  setcolor(15);
  line(10, 10, 12, 20);  // mostly vertical: offsets in x
  for (int y = 10; y <= 20; ++y) EXPECT_EQ(count_colour(0, y, 40, y, 15), 3) << "row " << y;
}

TEST_F(RasterTest, ThickRectangleAtTheScreenEdgeIsCutThere) {
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  setcolor(15);
  rectangle(0, 0, 639, 479);
  // Of the three lines along each edge, the one outside the screen is lost.
  EXPECT_TRUE(only_colour(0, 0, 639, 1, 15));
  EXPECT_TRUE(only_colour(0, 478, 639, 479, 15));
  EXPECT_TRUE(only_colour(0, 0, 1, 479, 15));
  EXPECT_TRUE(only_colour(638, 0, 639, 479, 15));
  EXPECT_TRUE(only_colour(2, 2, 637, 477, 0));
}

TEST_F(RasterTest, ThinRectangleOutlinesItsCorners) {
  setcolor(4);
  rectangle(5, 6, 15, 26);
  // The horizontal sides have 11 pixels each (5 to 15). The vertical ones have 21 (6 to 26) less
  // the two corners already counted, so 19.
  EXPECT_EQ(pixels_of(4).size(), static_cast<std::size_t>(2 * 11 + 2 * 19));
  EXPECT_EQ(screen_pixel(5, 6), 4);
  EXPECT_EQ(screen_pixel(15, 26), 4);
  EXPECT_EQ(screen_pixel(10, 16), 0);
}

TEST_F(RasterTest, FarEndpointsDrawTheSamePixelsAsTheVisiblePart) {
  setviewport(50, 84, 219, 228, 1);
  setcolor(15);
  // The diagonal passes through the viewport's origin, (50, 84) on the screen. It leaves at the
  // bottom edge after 228 - 84 = 144 steps, before reaching the right edge.
  line(-1000000000, -1000000000, 1000000000, 1000000000);
  Pixels expected;
  for (int i = 0; i <= 144; ++i) expected.insert({50 + i, 84 + i});
  EXPECT_EQ(pixels_of(15), expected);
}

TEST_F(RasterTest, ExtremeAndInvalidCoordinatesAreHarmless) {
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  setcolor(15);
  // The distance between these ends does not fit in an int, so line must not compute it in one.
  line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  line(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
  line(INT_MIN, 5, INT_MAX, 5);
  moveto(0, 0);
  const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 1e300, -1e300};
  for (double v : bad) {
    // Converting NaN, an infinity or 1e300 straight to int is undefined in C++, so pixel_coord has
    // to limit the value first. Each lineto also leaves the position at an extreme for the next
    // one.
    lineto(pixel_coord(v), 100);
    lineto(100, pixel_coord(v));
  }
  EXPECT_GT(pixels_of(15).size(), 0u);
  // NaN takes the lower limit. With both limits at 1000000000 in size, the difference of two
  // limited coordinates still fits in a 32-bit int.
  EXPECT_EQ(pixel_coord(std::nan("")), -1000000000);
  EXPECT_EQ(pixel_coord(1e300), 1000000000);
  // Fractions are cut towards zero: -2.7 gives -2, where rounding down would give -3.
  EXPECT_EQ(pixel_coord(-2.7), -2);
  EXPECT_EQ(pixel_coord(2.7), 2);
}

TEST_F(RasterTest, TextDrawsOnlyItsSetPixels) {
  setbkcolor(1);
  clearviewport();
  setcolor(15);
  outtextxy(100, 50, "x");
  const int ink = count_colour(100, 50, 107, 57, 15);
  EXPECT_GT(ink, 0);
  EXPECT_EQ(ink + count_colour(100, 50, 107, 57, 1), 64);  // the rest stays background
  EXPECT_TRUE(text8_at(100, 50, 15, "x"));
  // The empty text comes while the colour is still 15, so any ink it left would survive the
  // erasing below and fail the last check.
  outtextxy(108, 50, "");
  setcolor(1);
  outtextxy(100, 50, "x");  // drawn again in the background: gone
  EXPECT_TRUE(only_colour(0, 0, 639, 479, 1));
}

TEST_F(RasterTest, TextIsClippedByTheViewport) {
  setviewport(100, 100, 111, 140, 1);
  setcolor(15);
  outtextxy(0, 0, "HH");  // the second character is cut after 4 columns
  EXPECT_EQ(count_colour(112, 100, 639, 107, 15), 0);
  // Some ink of the cut character must remain: clipping works by the pixel, not by whole
  // characters.
  EXPECT_GT(count_colour(108, 100, 111, 107, 15), 0);
}

}  // namespace
