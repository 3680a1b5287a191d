// Windows speaks UTF-16; the program's texts and paths are UTF-8.
#pragma once

#include <string>
#include <string_view>

std::wstring wide_text(std::string_view utf8);
std::string utf8_text(std::wstring_view wide);
