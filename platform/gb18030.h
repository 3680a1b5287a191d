// Text in GB18030 (what a spreadsheet on a Chinese system saves) made
// UTF-8 while the program runs: the one conversion of text the program does
// at run time. Each system implements it with its own converter.
#pragma once

#include <string>
#include <string_view>

// The GB18030 bytes as UTF-8, each byte that starts no character becoming
// U+FFFD; false (and utf8 untouched) when this system has no converter.
bool utf8_from_gb18030(std::string_view gb18030, std::string& utf8);
