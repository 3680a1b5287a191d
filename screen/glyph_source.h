// Where the Chinese text renderer (hanzi.h) takes its 16x16 glyphs from,
// chosen when the program is linked: the font file on the desktop
// (font_file.cpp, read at every drawing, warning when it cannot give them),
// a table compiled in on each web page (web/), whose own definition takes
// this one's place.
#pragma once

#include <array>
#include <span>
#include <vector>

inline constexpr int glyph_bytes = 32;
// A glyph's 16 rows of 2 bytes, the left half first, its leftmost pixel the
// top bit; a blank glyph draws nothing.
using Glyph = std::array<unsigned char, glyph_bytes>;

// The glyphs of one text's characters: glyph numbers[k] of the code table,
// (zone - 1) * 94 + (position - 1), for each k; a blank one for a negative
// number (a cell left blank) and for every glyph the font cannot give.
std::vector<Glyph> read_glyphs(std::span<const int> numbers);
