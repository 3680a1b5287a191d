// The class view's web page's Chinese font: the whole of cclib, compiled in
// (tools/embed_font.py makes the table at build time), since the pupils'
// names and the mistakes' texts may hold any character of the code table.
#pragma once

#include <span>

// The font file's bytes, glyph after glyph (class_font.cpp gives the
// renderer its glyphs from them).
std::span<const unsigned char> whole_font();
