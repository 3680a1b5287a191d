// The picture scaled up by a fraction: each screen pixel one program pixel
// or a mix of two neighbours where their border falls inside it, every
// program pixel as wide as the others within a screen pixel, and a frame
// with some rows changed the same as the whole picture scaled afresh.
#include "sharp_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int width = 640, height = 480;

struct Size {
  int width, height;
};
constexpr Size sizes[] = {{800, 600}, {1024, 768}, {1440, 1080}, {1920, 1440 - 1}};

std::vector<std::uint32_t> scaled(const SharpScale& s) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(s.out_width()) * s.out_height());
  for (int y = 0; y < s.out_height(); ++y) s.row(y, out.data() + static_cast<std::size_t>(y) * s.out_width());
  return out;
}

// Columns alternate black and white, rows too: a checkerboard of pixels.
std::vector<std::uint32_t> checkerboard() {
  std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) source[static_cast<std::size_t>(y) * width + x] = (x + y) % 2 ? 0xFFFFFF : 0;
  return source;
}

TEST(SharpScaleTest, PixelsStayEvenAndOnlyBordersMix) {
  // One row of alternating pixels across: each program pixel covers the
  // same number of whole screen pixels, give or take one, and a screen
  // pixel is grey only where a border falls inside it.
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.width);
    std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) source[static_cast<std::size_t>(y) * width + x] = x % 2 ? 0xFFFFFF : 0;
    SharpScale s(width, height, size.width, size.height);
    s.update(source.data(), 0, height - 1);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(size.width));
    s.row(size.height / 2, row.data());
    int least = size.width, most = 0, run = 0, greys = 0;
    for (int x = 0; x < size.width; ++x) {
      const std::uint32_t c = row[static_cast<std::size_t>(x)];
      const bool pure = c == 0 || c == 0xFFFFFF;
      if (!pure) ++greys;
      if (pure && x > 0 && c == row[static_cast<std::size_t>(x - 1)]) {
        ++run;
        continue;
      }
      if (x > 0 && run > 0) {
        least = std::min(least, run);
        most = std::max(most, run);
      }
      run = pure ? 1 : 0;
    }
    EXPECT_LE(most - least, 1);
    EXPECT_LE(greys, width);  // at most one mixed pixel at each border
  }
}

TEST(SharpScaleTest, AFrameWithRowsChangedIsTheWholePictureScaledAfresh) {
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.width);
    std::vector<std::uint32_t> source = checkerboard();
    SharpScale kept(width, height, size.width, size.height);
    kept.update(source.data(), 0, height - 1);
    for (int y = 200; y <= 203; ++y)
      for (int x = 0; x < width; ++x) source[static_cast<std::size_t>(y) * width + x] = 0x0000AA;
    const SharpScale::Rows rows = kept.update(source.data(), 200, 203);
    EXPECT_LE(rows.first, 200 * size.height / height);
    EXPECT_GE(rows.last, 204 * size.height / height - 1);
    EXPECT_LT(rows.last - rows.first, 4 * size.height / height + 3);  // a few rows, not the picture
    SharpScale fresh(width, height, size.width, size.height);
    fresh.update(source.data(), 0, height - 1);
    EXPECT_TRUE(scaled(kept) == scaled(fresh));
    // Nothing changed: nothing to write.
    const SharpScale::Rows none = kept.update(source.data(), 1, 0);
    EXPECT_GT(none.first, none.last);
  }
}

TEST(SharpScaleTest, OneColourStaysThatColour) {
  const std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height, 0xFF5555FF);
  SharpScale s(width, height, 1024, 768);
  s.update(source.data(), 0, height - 1);
  for (const std::uint32_t c : scaled(s)) ASSERT_EQ(c, 0xFF5555FFu);
}

}  // namespace
