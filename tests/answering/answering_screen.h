// The exercise screen the answering tests work on: blue background, cleared,
// drawing colour white; and a check that a field cell shows one character.
#pragma once

#include <string_view>

#include "font8x8.h"
#include "platform.h"
#include "screen.h"

inline constexpr int blue = 1, red = 4, yellow = 14, white = 15;

class AnsweringTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    setbkcolor(blue);
    clearviewport();
    setcolor(white);
  }
};

// The cell whose character sits at (x, y) shows c in white and nothing else
// (a blank cell: nothing at all), cursor row excluded.
inline ::testing::AssertionResult cell_shows(int x, int y, char c) {
  const int ink = count_colour(x - 1, y - 2, x + 8, y + 8, white);
  if (c == ' ') {
    if (auto r = only_colour(x - 1, y - 2, x + 8, y + 8, blue); !r) return r << " (cell should be blank)";
    return ::testing::AssertionSuccess();
  }
  int glyph_ink = 0;
  for (std::uint8_t row : font8x8_glyphs[static_cast<unsigned char>(c) - font8x8_first])
    glyph_ink += __builtin_popcount(row);
  const char text[2] = {c, 0};
  if (auto r = text8_at(x, y, white, text); !r) return r;
  if (ink != glyph_ink) return ::testing::AssertionFailure() << "cell at x " << x << " has extra white pixels";
  return ::testing::AssertionSuccess();
}

// Each cell of the field at (x, y) shows its character of cells (' ' blank).
inline ::testing::AssertionResult field_shows(int x, int y, std::string_view cells) {
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (auto r = cell_shows(x + 10 * static_cast<int>(i), y, cells[i]); !r) return r << " in cell " << i;
  return ::testing::AssertionSuccess();
}
