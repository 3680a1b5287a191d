/*
 * Spreads the compiled-in glyphs over a zeroed full-size table, then writes it out whole.
 */
#include "web_font.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int zones = 87, positions = 94, glyph_bytes = 32;

}  // namespace

bool write_web_font(const char* path) {
  std::vector<std::uint8_t> table(static_cast<std::size_t>(zones) * positions * glyph_bytes);
  for (const WebGlyph& glyph : web_font_glyphs()) {
    const std::size_t at = std::size_t{glyph.number} * glyph_bytes;
    // Of 87 * 94 = 8178 slots, 8177 is the last.
    if (at + glyph_bytes > table.size()) continue;
    for (int i = 0; i < glyph_bytes; ++i) table[at + i] = glyph.bits[i];
  }
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  const bool written = std::fwrite(table.data(), 1, table.size(), file) == table.size();
  // Closes even after a short write; the final flush can fail too.
  return std::fclose(file) == 0 && written;
}
