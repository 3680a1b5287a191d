// Chinese texts are written in the source as UTF-8 and reach draw_hanzi as
// GB2312 bytes: the literal suffix _gb converts them while compiling.
//
//   draw_hanzi(19, 32, YELLOW, "正确！"_gb);
//
// The result is a NUL-terminated string with static storage. ASCII passes
// through unchanged; a character outside GB2312 stops the compilation.
#pragma once

#include <cstddef>

#include "gb2312_map.h"

namespace gb2312_detail {

template <std::size_t N>
struct Utf8Literal {
  char text[N];
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

constexpr char32_t next_code_point(const char* s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t u = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return u;
}

constexpr unsigned gb2312_code(char32_t u) {
  std::size_t lo = 0, hi = sizeof(gb2312_pairs) / sizeof(gb2312_pairs[0]);
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (gb2312_pairs[mid].unicode < u) lo = mid + 1;
    else hi = mid;
  }
  if (lo == sizeof(gb2312_pairs) / sizeof(gb2312_pairs[0]) || gb2312_pairs[lo].unicode != u)
    throw "character without a GB2312 code";
  return gb2312_pairs[lo].code;
}

template <Utf8Literal S>
struct Converted {
  struct Bytes {
    char text[sizeof(S.text)];  // GB2312 never takes more bytes than UTF-8
  };
  static constexpr Bytes convert() {
    Bytes out{};
    std::size_t in = 0, at = 0;
    while (S.text[in]) {
      const char32_t u = next_code_point(S.text, in);
      if (u < 0x80) {
        out.text[at++] = static_cast<char>(u);
      } else {
        const unsigned code = gb2312_code(u);
        out.text[at++] = static_cast<char>(code >> 8);
        out.text[at++] = static_cast<char>(code & 0xFF);
      }
    }
    return out;
  }
  static constexpr Bytes value = convert();
};

}  // namespace gb2312_detail

template <gb2312_detail::Utf8Literal S>
consteval const char* operator""_gb() {
  return gb2312_detail::Converted<S>::value.text;
}
