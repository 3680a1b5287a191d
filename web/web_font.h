// The pupil's page's Chinese font: only the glyphs of cclib that the
// program's texts can draw, and their characters, compiled into the program
// (tools/gen_web_glyphs.py makes the table at build time), so that the page
// loads no font file of its own. web_font.cpp gives the renderer its glyphs
// (glyph_source.h) and the record its characters (gb2312_table.h) from it.
#pragma once

#include <cstdint>
#include <span>

// Glyph `number` of the code table, (zone - 1) * 94 + (position - 1), the
// character of its code (0 for none) and its 16 rows of 2 bytes.
struct WebGlyph {
  std::uint16_t number;
  std::uint16_t unicode;  // every character of GB2312 is in the BMP
  std::uint8_t bits[32];
};

// Sorted by number.
std::span<const WebGlyph> web_font_glyphs();
