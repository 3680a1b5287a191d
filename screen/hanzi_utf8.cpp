#include "hanzi_utf8.h"

#include <string_view>

#include "gb2312.h"
#include "gb2312_table.h"

namespace {

constexpr unsigned ideographic_space = 0xA1A1, full_width_bang = 0xA3A1;
constexpr std::string_view missing_sign = "□"_gb;  // for a character the font lacks
constexpr unsigned missing_character =
    static_cast<unsigned char>(missing_sign[0]) << 8 | static_cast<unsigned char>(missing_sign[1]);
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

// The GB2312 code of a character for the font, missing_character for none.
unsigned gb2312_of(char32_t u) {
  const unsigned code = gb2312_code(u);
  return code != 0 ? code : missing_character;
}

// Printable ASCII as its full-width form, a space the ideographic space.
unsigned full_width_of(char32_t u) {
  if (u == ' ') return ideographic_space;
  if (u > ' ' && u < 0x7F) return full_width_bang + (u - '!');
  return gb2312_of(u);
}

void append_code(std::string& text, unsigned code) {
  if (code >= 0x100) text += static_cast<char>(code >> 8);
  text += static_cast<char>(code & 0xFF);
}

constexpr std::size_t pair = 2;  // bytes of a character in the Hanzi font
constexpr std::string_view cut_sign = "…"_gb;

}  // namespace

std::string hanzi_from_utf8(std::string_view utf8, std::size_t max_characters) {
  std::string hanzi;
  for (std::size_t at = 0, kept = 0; at < utf8.size() && kept < max_characters; ++kept)
    append_code(hanzi, full_width_of(next_character(utf8, at)));
  return hanzi;
}

std::string fitted_hanzi(std::string_view utf8, std::size_t cells) {
  if (cells == 0) return {};
  std::string hanzi = hanzi_from_utf8(utf8, cells + 1);
  if (hanzi.size() <= pair * cells) return hanzi;
  hanzi.resize(pair * (cells - 1));
  return hanzi += cut_sign;
}

std::string fitted_hanzi_end(std::string_view utf8, std::size_t cells) {
  if (cells == 0) return {};
  const std::string hanzi = hanzi_from_utf8(utf8);
  if (hanzi.size() <= pair * cells) return hanzi;
  return std::string(cut_sign) + hanzi.substr(hanzi.size() - pair * (cells - 1));
}

std::string mixed_from_utf8(std::string_view utf8) {
  std::string mixed;
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t u = next_character(utf8, at);
    append_code(mixed, u >= ' ' && u < 0x7F ? static_cast<unsigned>(u) : gb2312_of(u));
  }
  return mixed;
}
