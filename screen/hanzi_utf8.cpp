#include "hanzi_utf8.h"

#include <algorithm>

#include "gb2312_map.h"

namespace {

constexpr unsigned ideographic_space = 0xA1A1, full_width_bang = 0xA3A1, white_square = 0xA1F5;
constexpr char32_t invalid = 0xFFFFFFFF;

// The character at text[at], at moved past it; invalid for a byte that
// starts no well-formed character.
char32_t next_character(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (extra < 0 || (lead >= 0xF0 && extra != 3)) return invalid;
  char32_t u = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return invalid;
    u = (u << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return u;
}

unsigned gb2312_of(char32_t u) {
  if (u == ' ') return ideographic_space;
  if (u > ' ' && u < 0x7F) return full_width_bang + (u - '!');
  const auto found = std::lower_bound(std::begin(gb2312_pairs), std::end(gb2312_pairs), u,
                                      [](const Gb2312Pair& pair, char32_t c) { return pair.unicode < c; });
  return found != std::end(gb2312_pairs) && found->unicode == u ? found->code : white_square;
}

}  // namespace

std::string hanzi_from_utf8(std::string_view utf8, std::size_t max_characters) {
  std::string hanzi;
  for (std::size_t at = 0, kept = 0; at < utf8.size() && kept < max_characters; ++kept) {
    const unsigned code = gb2312_of(next_character(utf8, at));
    hanzi += static_cast<char>(code >> 8);
    hanzi += static_cast<char>(code & 0xFF);
  }
  return hanzi;
}
