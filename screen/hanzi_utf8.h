// Texts read at run time (a record's names and mistakes, UTF-8) made fit
// for draw_hanzi: the program's own texts are GB2312 from the compiler
// (gb2312.h); these come from files and are converted as they are drawn.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The UTF-8 text in GB2312 for the Hanzi font: each character with a GB2312
// code as that code, printable ASCII as its full-width form (a space the
// ideographic space), and every other character (one outside GB2312, a
// control, a byte that starts no character) as □. At most max_characters
// characters are kept.
std::string hanzi_from_utf8(std::string_view utf8, std::size_t max_characters = std::string_view::npos);
