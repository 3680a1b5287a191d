// GB18030 through Windows' own converter (code page 54936).
#include <windows.h>

#include "gb18030.h"
#include "text_windows.h"

bool utf8_from_gb18030(std::string_view gb18030, std::string& utf8) {
  constexpr UINT gb18030_code_page = 54936;
  if (gb18030.empty()) {
    utf8.clear();
    return true;
  }
  // Without MB_ERR_INVALID_CHARS each byte that starts no character becomes
  // U+FFFD.
  const int size = static_cast<int>(gb18030.size());
  const int wide_size = MultiByteToWideChar(gb18030_code_page, 0, gb18030.data(), size, nullptr, 0);
  if (wide_size <= 0) return false;
  std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
  MultiByteToWideChar(gb18030_code_page, 0, gb18030.data(), size, wide.data(), wide_size);
  utf8 = utf8_text(wide);
  return true;
}
