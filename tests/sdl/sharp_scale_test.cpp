// The picture scaled up to the screen: each screen pixel the area average
// of what it covers of the picture made k times larger (k the next whole
// factor), so that by a whole factor every pixel is a block of its colour
// and by a fraction a screen pixel mixes neighbours only where their border
// falls inside it; every program pixel as wide as the others within a
// screen pixel; rows written at any pitch; a frame with some rows changed
// the same as the whole picture scaled afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "sdl_sharp_scale.h"

namespace {

constexpr int width = 640, height = 480;

struct Size {
  int width, height;
};
constexpr Size sizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 960}, {1440, 1080}, {1066, 800}, {1919, 1439}};

// Distinct colours in every channel, the top byte too.
constexpr std::uint32_t palette[PaletteConverter::colours] = {
    0x00000000, 0x000000AA, 0x0000AA00, 0x0000AAAA, 0x00AA0000, 0x00AA00AA, 0x00AA5500, 0x00AAAAAA,
    0x00555555, 0x005555FF, 0x0055FF55, 0x0055FFFF, 0x00FF5555, 0x00FF55FF, 0x00FFFF55, 0x00FFFFFF};
constexpr int black = 0, white = 15;

using Picture = std::vector<std::uint8_t>;

std::vector<std::uint32_t> scaled(SharpScale& s, const Picture& source) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(s.out_width()) * s.out_height());
  s.write(source.data(), {0, s.out_height() - 1}, out.data(), s.out_width() * 4);
  return out;
}

Picture random_picture(unsigned seed) {
  std::mt19937 random(seed);
  Picture source(static_cast<std::size_t>(width) * height);
  for (auto& c : source) c = static_cast<std::uint8_t>(random());  // high bits too
  // Runs of rows alike and boxes of one colour side by side, as on a screen.
  for (int y = 100; y < 140; ++y)
    std::copy_n(source.begin() + 99 * width, width, source.begin() + static_cast<std::ptrdiff_t>(y) * width);
  for (int y = 300; y < 400; ++y)
    for (int x = 97; x < 600; ++x) source[static_cast<std::size_t>(y) * width + x] = 0x29 + (x - 97) / 40 % 3;
  return source;
}

// What of source pixel i (k units wide in the k-times picture) output pixel
// o covers, as a share of the output pixel.
double cover(int i, int o, int size, int out_size) {
  const int k = out_size / size + 1;
  const double step = static_cast<double>(k) * size / out_size;
  const double begin = o * step, end = begin + step;
  return std::max(0.0, std::min(end, (i + 1.0) * k) - std::max(begin, static_cast<double>(i) * k)) / step;
}

// Every way alike: plain code, sixteen pixels at a time, thirty-two (as far
// as the processor has them).
constexpr SharpScale::Vectors ways[] = {SharpScale::Vectors::plain, SharpScale::Vectors::ssse3,
                                        SharpScale::Vectors::avx2};

// Stripes of colours 1, 2, 3 changing where each sixteenth screen column
// begins: many screen pixels of one colour side by side with others.
Picture stripes(const Size& size) {
  Picture source(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      source[static_cast<std::size_t>(y) * width + x] = 1 + x * size.width / width / 16 % 3;
  return source;
}

TEST(SharpScaleTest, EachScreenPixelIsTheAverageOfWhatItCovers) {
  for (const Size& size : sizes)
    for (const SharpScale::Vectors way : ways)
      for (const Picture& source : {random_picture(1), stripes(size)}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " way " +
                     std::to_string(static_cast<int>(way)));
        SharpScale s(width, height, size.width, size.height, palette);
        s.use_at_most(way);
        const std::vector<std::uint32_t> out = scaled(s, source);
        const bool whole = size.width % width == 0;
        int worst = 0;
        for (int y = 0; y < size.height; y += 7)
          for (int x = 0; x < size.width; ++x) {
            double channels[4] = {};
            const int top = y * height / size.height, left = x * width / size.width;
            for (int j = std::max(top - 1, 0); j <= std::min(top + 2, height - 1); ++j)
              for (int i = std::max(left - 1, 0); i <= std::min(left + 2, width - 1); ++i) {
                const double share = cover(i, x, width, size.width) * cover(j, y, height, size.height);
                const std::uint32_t c = palette[source[static_cast<std::size_t>(j) * width + i] & 15];
                for (int b = 0; b < 4; ++b) channels[b] += share * (c >> 8 * b & 0xFF);
              }
            const std::uint32_t got = out[static_cast<std::size_t>(y) * size.width + x];
            for (int b = 0; b < 4; ++b)
              worst = std::max(worst, static_cast<int>(std::abs(std::lround(channels[b]) - (got >> 8 * b & 0xFF))));
          }
        // Weights of 256ths, rounded down twice: within 2 of 255; exact by a
        // whole factor.
        EXPECT_LE(worst, whole ? 0 : 2);
      }
}

// The lengths of the runs of pure black or white along a line of pixels
// (the first and last left out), and how many are neither.
struct Runs {
  int least, most, mixed;
};
Runs runs_along(const std::vector<std::uint32_t>& line) {
  Runs r{static_cast<int>(line.size()), 0, 0};
  int run = 0;
  for (std::size_t x = 0; x < line.size(); ++x) {
    const std::uint32_t c = line[x];
    const bool pure = c == palette[black] || c == palette[white];
    if (!pure) ++r.mixed;
    if (pure && x > 0 && c == line[x - 1]) {
      ++run;
      continue;
    }
    if (x > 0 && run > 0) {
      r.least = std::min(r.least, run);
      r.most = std::max(r.most, run);
    }
    run = pure ? 1 : 0;
  }
  return r;
}

TEST(SharpScaleTest, PixelsStayEvenAndOnlyBordersMix) {
  // Columns of alternate black and white, then rows: along a row, down a
  // column, each program pixel covers the same number of whole screen
  // pixels, give or take one, and a screen pixel is mixed only where a
  // border falls inside it.
  Picture columns(static_cast<std::size_t>(width) * height), rows(columns.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      columns[static_cast<std::size_t>(y) * width + x] = x % 2 ? white : black;
      rows[static_cast<std::size_t>(y) * width + x] = y % 2 ? white : black;
    }
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    SharpScale s(width, height, size.width, size.height, palette);
    const std::vector<std::uint32_t> across = scaled(s, columns), down = scaled(s, rows);
    const int y = size.height / 2, x = size.width / 2;
    const std::vector<std::uint32_t> row(across.begin() + static_cast<std::ptrdiff_t>(y) * size.width,
                                         across.begin() + static_cast<std::ptrdiff_t>(y + 1) * size.width);
    std::vector<std::uint32_t> column;
    for (int j = 0; j < size.height; ++j) column.push_back(down[static_cast<std::size_t>(j) * size.width + x]);
    for (const auto& [line, pixels] : {std::pair{row, width}, std::pair{column, height}}) {
      const Runs r = runs_along(line);
      EXPECT_LE(r.most - r.least, 1);
      EXPECT_LE(r.mixed, pixels);  // at most one mixed pixel at each border
    }
  }
}

TEST(SharpScaleTest, AFrameWithRowsChangedIsTheWholePictureScaledAfresh) {
  for (const Size& size : sizes)
    for (const SharpScale::Vectors way : ways) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " way " +
                   std::to_string(static_cast<int>(way)));
      Picture source = random_picture(2);
      SharpScale kept(width, height, size.width, size.height, palette);
      kept.use_at_most(way);
      // Written at a pitch of its own: the bytes past each row stay as they were.
      const int pitch = size.width + 3;
      std::vector<std::uint32_t> screen(static_cast<std::size_t>(pitch) * size.height, 0xDEADBEEF);
      kept.write(source.data(), {0, size.height - 1}, screen.data(), pitch * 4);
      for (int y = 200; y <= 203; ++y) std::fill_n(source.begin() + y * width, width, std::uint8_t{1});
      const SharpScale::Rows rows = kept.rows_from(200, 203);
      EXPECT_LE(rows.first, 200 * size.height / height);
      EXPECT_GE(rows.last, 204 * size.height / height - 1);
      EXPECT_LT(rows.last - rows.first, 4 * size.height / height + 3);  // a few rows, not the picture
      kept.write(source.data(), rows, screen.data() + static_cast<std::size_t>(rows.first) * pitch, pitch * 4);
      SharpScale fresh(width, height, size.width, size.height, palette);
      const std::vector<std::uint32_t> expected = scaled(fresh, source);
      for (int y = 0; y < size.height; ++y) {
        const auto line = screen.begin() + static_cast<std::ptrdiff_t>(y) * pitch;
        ASSERT_TRUE(std::equal(line, line + size.width, expected.begin() + static_cast<std::ptrdiff_t>(y) * size.width))
            << "row " << y;
        ASSERT_TRUE(std::all_of(line + size.width, line + pitch, [](std::uint32_t c) { return c == 0xDEADBEEF; }));
      }
      // Nothing changed: nothing to write.
      const SharpScale::Rows none = kept.rows_from(1, 0);
      EXPECT_GT(none.first, none.last);
    }
}

}  // namespace
