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
// UTF-8 text as GB2312, for the screen: ASCII as it is, each character with
// a code as its two bytes, every other character (and every byte that is not
// part of a well-formed character) as '?'.
std::string gb2312_from_utf8(std::string_view utf8);
// The key that puts names in the order a Chinese class list has: names
// written wholly in GB2312 (ASCII included) by their GB2312 bytes, which is
// pinyin order for the common characters (the code table's first level),
// then every other name by its UTF-8 bytes. Keys compare as byte strings.
std::string chinese_order_key(std::string_view utf8);
// The text with every byte that is not part of a well-formed UTF-8
// character replaced by U+FFFD.
std::string valid_utf8(std::string_view text);
// The number of characters of valid_utf8(text).
std::size_t utf8_length(std::string_view text);
