// Texts made fit for the record's UTF-8 file: the GB2312 names and texts the
// program draws, and the pupil's name as the command line gave it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// GB2312 bytes as UTF-8: ASCII as it is, each two-byte code as its
// character (from the build's GB2312 table); a byte that starts no GB2312
// character becomes U+FFFD.
std::string utf8_from_gb2312(std::string_view gb2312);
// UTF-8 as GB2312 bytes, for the program's Chinese font: ASCII as it is,
// each character of the build's GB2312 table as its two-byte code, any
// other character (and any byte that is no well-formed UTF-8) as '?'.
std::string gb2312_from_utf8(std::string_view utf8);
// The text with every byte that is not part of a well-formed UTF-8
// character replaced by U+FFFD.
std::string valid_utf8(std::string_view text);
// The number of characters of valid_utf8(text).
std::size_t utf8_length(std::string_view text);
