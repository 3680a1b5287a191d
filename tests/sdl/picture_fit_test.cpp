// Where the picture goes in the window's drawable: whole factors where they
// fill the room, else filled, scaled down with its proportions kept when the
// drawable is smaller; and which of its pixels a point of the drawable is on.
#include <gtest/gtest.h>

#include <cmath>

#include "sdl_backend.h"

namespace {

// Filling: where the whole factor leaves less than 90 % of the room, the
// picture fills it; whole factors only: as large a whole factor as fits.
TEST(FitPicture, WholeFactorsWhereTheyFillTheRoomElseFilledAndScaledDownToFit) {
  struct Case {
    int width, height;
    PictureRect fill, whole;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}, {0, 0, 640, 480}},
      {1024, 768, {0, 0, 1024, 768}, {192, 144, 640, 480}},
      {800, 600, {0, 0, 800, 600}, {80, 60, 640, 480}},
      {1366, 768, {171, 0, 1024, 768}, {363, 144, 640, 480}},
      {1280, 960, {0, 0, 1280, 960}, {0, 0, 1280, 960}},
      {1350, 1000, {35, 20, 1280, 960}, {35, 20, 1280, 960}},    // twice the size is 96 % of the height
      {1920, 1080, {240, 0, 1440, 1080}, {320, 60, 1280, 960}},  // and 89 % here
      {1279, 1000, {0, 20, 1279, 959}, {319, 260, 640, 480}},
      {2560, 1440, {320, 0, 1920, 1440}, {320, 0, 1920, 1440}},
      {1536, 2048, {0, 448, 1536, 1152}, {128, 544, 1280, 960}},  // an upright tablet's device pixels
      {640, 400, {53, 0, 533, 400}, {53, 0, 533, 400}},
      {320, 240, {0, 0, 320, 240}, {0, 0, 320, 240}},
      {600, 480, {0, 15, 600, 450}, {0, 15, 600, 450}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(fit_picture(c.width, c.height, PictureScale::fill), c.fill);
    EXPECT_EQ(fit_picture(c.width, c.height, PictureScale::whole), c.whole);
  }
}

// A click or tap lands on the screen pixel drawn under it, wherever and at
// whatever size the picture is; off the picture it lands nowhere.
TEST(PicturePixel, ThePixelDrawnThereOrNoneOffThePicture) {
  struct Case {
    PictureRect fit;
    double x, y;
    std::optional<ScreenPoint> expected;
  };
  const PictureRect one{0, 0, 640, 480}, twice_centred{320, 60, 1280, 960}, shrunk{53, 0, 533, 400};
  const PictureRect filled{0, 0, 1024, 768};
  const Case cases[] = {
      {one, 0, 0, ScreenPoint{0, 0}},
      {one, 639.9, 479.9, ScreenPoint{639, 479}},
      {one, 640, 100, std::nullopt},
      {one, -0.5, 100, std::nullopt},
      {twice_centred, 320, 60, ScreenPoint{0, 0}},
      {twice_centred, 321.9, 61.9, ScreenPoint{0, 0}},
      {twice_centred, 322, 62, ScreenPoint{1, 1}},
      {twice_centred, 1599, 1019, ScreenPoint{639, 479}},
      {twice_centred, 319, 500, std::nullopt},   // the bar on the left
      {twice_centred, 1600, 500, std::nullopt},  // and on the right
      {twice_centred, 900, 59, std::nullopt},
      {shrunk, 53, 0, ScreenPoint{0, 0}},
      {shrunk, 53 + 532.9, 399.9, ScreenPoint{639, 479}},
      {shrunk, 319.5, 200, ScreenPoint{320, 240}},
      {filled, 0, 0, ScreenPoint{0, 0}},
      {filled, 1.5, 1.5, ScreenPoint{0, 0}},
      {filled, 1.6, 1.6, ScreenPoint{1, 1}},
      {filled, 512, 384, ScreenPoint{320, 240}},
      {filled, 1023.9, 767.9, ScreenPoint{639, 479}},
      {one, std::nan(""), 10, std::nullopt},
      {one, 1e300, 10, std::nullopt},
      {PictureRect{0, 0, 0, 0}, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fit.width) + " wide at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
    EXPECT_EQ(picture_pixel(c.fit, c.x, c.y), c.expected);
  }
}

}  // namespace
