/*
 * Gives a test a freshly started graphics screen and then checks framebuffer pixels against what
 * should have been drawn. The text assertions load glyph bitmaps, 16x16 from the font file or 8x8
 * from the built-in table, and pass each to one shared bit check. That check looks at ink bits
 * alone, so background pixels are left to the rectangle helpers. All of them read pixels through
 * one accessor, so the back end must be installed and the graphics started first.
 */
#include "screen.h"

#include <cstdio>
#include <cstring>

#include "folder_history.h"
#include "font8x8.h"
#include "graphing.h"
#include "platform.h"

void HeadlessTest::SetUp() {
  backend = &use_headless_backend();
  set_past_records(folder_past_records());  // as the desktop program has them
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  ASSERT_EQ(graphresult(), grOk);
}

// The framebuffer is stored row by row. The index is not checked, so callers keep x and y on the
// screen.
int screen_pixel(int x, int y) { return framebuffer()[y * screen_width + x]; }

int count_colour(int left, int top, int right, int bottom, int colour) {
  int n = 0;
  // Both ends are included: rows 0 to 15 are 16 rows. A rectangle with its ends swapped counts 0.
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) n += screen_pixel(x, y) == colour;
  return n;
}

namespace {

::testing::AssertionResult check_bits(const unsigned char* rows, int width, int height, int x0, int y0, int colour,
                                      const std::string& what) {
  int ink = 0;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) {
      const int bytes_per_row = width / 8;
      // The leftmost pixel is the highest bit: column 10 of a 16-wide glyph is byte 1, mask 0x20.
      if (!(rows[r * bytes_per_row + c / 8] & (0x80 >> (c % 8)))) continue;
      const int x = x0 + c, y = y0 + r;
      if (x < 0 || y < 0 || x >= screen_width || y >= screen_height) continue;
      ++ink;
      if (screen_pixel(x, y) != colour)
        return ::testing::AssertionFailure()
               << what << ": pixel (" << x << ", " << y << ") has colour " << screen_pixel(x, y) << ", not " << colour;
    }
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult hanzi_at_pixel(int x, int y, int colour, const char* text) {
  std::FILE* f = std::fopen("cclib", "rb");
  if (!f) return ::testing::AssertionFailure() << "cclib not found in the working directory";
  const std::size_t n = std::strlen(text) / 2;
  int ink_total = 0;
  for (std::size_t k = 0; k < n; ++k) {
    // Masking the high bit and subtracting 32 gives zone and position from 1 to 94. Bytes B0 A1
    // become 16 and 1, so the glyph starts at (15 * 94 + 0) * 32 = 45120.
    const int q = (static_cast<unsigned char>(text[2 * k]) & 0x7F) - 32;
    const int p = (static_cast<unsigned char>(text[2 * k + 1]) & 0x7F) - 32;
    if (q < 1 || q > 94 || p < 1 || p > 94) continue;
    unsigned char glyph[32];
    std::fseek(f, ((q - 1) * 94 + (p - 1)) * 32L, SEEK_SET);
    if (std::fread(glyph, 1, 32, f) != 32) {
      std::fclose(f);
      return ::testing::AssertionFailure() << "cclib too short";
    }
    for (unsigned char b : glyph) ink_total += __builtin_popcount(b);
    auto r = check_bits(glyph, 16, 16, x + 16 * static_cast<int>(k), y, colour, "character " + std::to_string(k));
    if (!r) {
      std::fclose(f);
      return r;
    }
  }
  std::fclose(f);
  // Ink is summed over the whole text, so a blank character passes beside inked ones.
  if (n > 0 && ink_total == 0) return ::testing::AssertionFailure() << "the text has no ink to check";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult hanzi_at(int row, int col, int colour, const char* text) {
  return hanzi_at_pixel(16 * col, 16 * row, colour, text);
}

::testing::AssertionResult text8_at(int x, int y, int colour, const char* text) {
  int ink = 0;
  for (std::size_t k = 0; text[k]; ++k) {
    const auto ch = static_cast<unsigned char>(text[k]);
    // A character outside the font is skipped but keeps its 8-pixel cell, because x follows k.
    if (ch < font8x8_first || ch > font8x8_last) continue;
    const std::uint8_t* g = font8x8_glyphs[ch - font8x8_first];
    for (int r = 0; r < 8; ++r) ink += __builtin_popcount(g[r]);
    auto res = check_bits(g, 8, 8, x + 8 * static_cast<int>(k), y, colour, std::string("'") + text[k] + "'");
    if (!res) return res;
  }
  if (text[0] && ink == 0) return ::testing::AssertionFailure() << "the text has no ink to check";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult only_colour(int left, int top, int right, int bottom, int colour) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (screen_pixel(x, y) != colour)
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") has colour " << screen_pixel(x, y) << ", not " << colour;
  return ::testing::AssertionSuccess();
}
