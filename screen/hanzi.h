// Chinese text in the 16x16 GB2312 font: on the desktop from the font file
// "cclib", on a web page from the glyphs compiled in (glyph_source.h).
#pragma once

#include "gb2312.h"

// The desktop's font file, read on every call from the current directory
// (on Windows from the program's own folder, whatever the current one:
// beside_program).
inline constexpr const char* hanzi_font_file = "cclib";

// Draws a GB2312 string with its first character's top-left pixel at
// (16 * col, 16 * row) of the current viewport, one 16x16 cell a character,
// only ink pixels, in the given colour, clipped by the viewport. An odd last
// byte is ignored; a pair whose zone or position is outside 1..94 leaves its
// cell blank. The viewport, colour and line style are not changed.
//
// A font file that is missing, unreadable, too short or not a regular file
// (a FIFO, device, directory or socket; it is opened without waiting) draws
// nothing for the glyphs it cannot give in full; nor does one that is blank
// where a character should be (a file of zeros). The first such failure of a
// run writes one warning line to standard error when it can be written at
// once. On a web page the font is its table: a glyph it lacks is blank, with
// no warning.
void draw_hanzi(int row, int col, int colour, const char* text);
// The same with the first character's top-left pixel at (x, y): a line of
// text that mixes cells of 8 pixels (a formula's raised or lowered runs) in.
void draw_hanzi_at(int x, int y, int colour, const char* text);

// Forgets that the font file's warning was written (for tests of the
// warning itself).
void reset_hanzi_warning();
