// The class view's page's glyphs, from the whole font compiled in.
#include <algorithm>

#include "glyph_source.h"
#include "whole_font.h"

std::vector<Glyph> read_glyphs(std::span<const int> numbers) {
  const std::span<const unsigned char> font = whole_font();
  std::vector<Glyph> glyphs(numbers.size());
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const std::size_t at = static_cast<std::size_t>(numbers[k]) * glyph_bytes;
    if (numbers[k] >= 0 && at + glyph_bytes <= font.size())
      std::copy_n(font.begin() + static_cast<std::ptrdiff_t>(at), glyph_bytes, glyphs[k].begin());
  }
  return glyphs;
}
