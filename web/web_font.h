// The web build's Chinese font: only the glyphs of cclib that the program's
// texts can draw, compiled into the program (tools/gen_web_glyphs.py makes
// the table at build time), so the page loads no font file of its own.
#pragma once

#include <cstdint>
#include <span>

// Glyph `number` of the code table, (zone - 1) * 94 + (position - 1), and
// its 16 rows of 2 bytes.
struct WebGlyph {
  std::uint16_t number;
  std::uint8_t bits[32];
};

std::span<const WebGlyph> web_font_glyphs();

// Writes the font file the Chinese text renderer reads: zones 1-87 of the
// code table, blank but for the glyphs compiled in. False when the file
// cannot be written.
bool write_web_font(const char* path);
