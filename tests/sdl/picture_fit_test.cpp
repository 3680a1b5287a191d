// Where the picture goes in the window's drawable: whole factors when it
// fits, scaled down with its proportions kept when the drawable is smaller.
#include <gtest/gtest.h>

#include "sdl_backend.h"

namespace {

TEST(FitPicture, CentredByTheLargestWholeFactorOrScaledDownToFit) {
  struct Case {
    int width, height;
    PictureRect expected;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},       {1024, 768, {192, 144, 640, 480}},  {800, 600, {80, 60, 640, 480}},
      {1280, 960, {0, 0, 1280, 960}},     {1920, 1080, {320, 60, 1280, 960}}, {1279, 1000, {319, 260, 640, 480}},
      {2560, 1440, {320, 0, 1920, 1440}}, {640, 400, {53, 0, 533, 400}},      {320, 240, {0, 0, 320, 240}},
      {600, 480, {0, 15, 600, 450}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(fit_picture(c.width, c.height), c.expected);
  }
}

}  // namespace
