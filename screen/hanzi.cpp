#include "hanzi.h"

#include <cstring>
#include <vector>

#include "glyph_source.h"
#include "platform.h"
#include "screen_texts.h"

namespace {

// The 1..94 row or column of the code table a byte selects, 0 for none.
int table_index(unsigned char byte) {
  const int v = (byte & 0x7F) - 32;
  return v >= 1 && v <= 94 ? v : 0;
}

// The glyph number of a character's two bytes, -1 for a cell left blank.
int glyph_number(char first, char second) {
  const int zone = table_index(static_cast<unsigned char>(first));
  const int position = table_index(static_cast<unsigned char>(second));
  return zone == 0 || position == 0 ? -1 : (zone - 1) * 94 + (position - 1);
}

void draw_glyph(const Glyph& glyph, int x, int y, int colour) {
  for (int r = 0; r < 16; ++r)
    for (int half = 0; half < 2; ++half) {
      const unsigned char bits = glyph[2 * r + half];
      for (int j = 0; j < 8; ++j)
        if (bits & (0x80 >> j)) putpixel(x + 8 * half + j, y + r, colour);
    }
}

}  // namespace

void draw_hanzi(int row, int col, int colour, const char* text) { draw_hanzi_at(16 * col, 16 * row, colour, text); }

void draw_hanzi_at(int x, int y, int colour, const char* text) {
  const std::size_t count = std::strlen(text) / 2;
  if (count == 0) return;
  const TextDrawing noted(x, y, text, TextScript::gb2312);  // for a screen reader
  std::vector<int> numbers(count);
  for (std::size_t k = 0; k < count; ++k) numbers[k] = glyph_number(text[2 * k], text[2 * k + 1]);
  const std::vector<Glyph> glyphs = read_glyphs(numbers);
  for (std::size_t k = 0; k < count; ++k) draw_glyph(glyphs[k], x + 16 * static_cast<int>(k), y, colour);
}
