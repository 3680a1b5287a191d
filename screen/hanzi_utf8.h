// Texts read at run time (a record's names and mistakes, UTF-8) made fit
// for draw_hanzi: the program's own texts are GB2312 from the compiler
// (gb2312.h); these come from files and are converted as they are drawn.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every screen shows a character the font lacks (one outside GB2312, a
// control, a byte that starts no character) as □, the missing character
// below: a full cell like the character it stands for, so that the columns
// after it stay in line, and plainly no letter of a name, as a '?' could be.

// The UTF-8 text in GB2312 for the Hanzi font: each character with a GB2312
// code as that code, printable ASCII as its full-width form (a space the
// ideographic space), and every other character as □. At
// most max_characters characters are kept.
std::string hanzi_from_utf8(std::string_view utf8, std::size_t max_characters = std::string_view::npos);
// The same in at most cells characters, a text that is longer ending in …
// in its last cell, so that a name cut to fit shows that it is cut.
std::string fitted_hanzi(std::string_view utf8, std::size_t cells);
// The same with the end of the text kept (a name as it is typed): a longer
// one begins with … in its first cell.
std::string fitted_hanzi_end(std::string_view utf8, std::size_t cells);
// The UTF-8 text for a line of 8x8 ASCII and Hanzi (a path): printable ASCII
// as it is, each character with a GB2312 code as that code, every other
// character as □.
std::string mixed_from_utf8(std::string_view utf8);
