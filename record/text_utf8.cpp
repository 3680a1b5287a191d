#include "text_utf8.h"

#include "gb2312_table.h"

namespace {

constexpr int row_count = 94;  // rows and cells of the GB2312 code table, from 0xA1
constexpr unsigned char first_byte = 0xA1;
constexpr char32_t replacement = 0xFFFD;

bool in_table_range(unsigned char byte) { return byte >= first_byte && byte < first_byte + row_count; }

void append_utf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | u >> 6);
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | u >> 12);
    out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | u >> 18);
    out += static_cast<char>(0x80 | (u >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// The length of the well-formed UTF-8 character at the start of text, or 0
// when it does not start with one (overlong forms and surrogates included).
std::size_t utf8_char_length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
  const unsigned char second = byte(1);
  if (lead == 0xE0 && second < 0xA0) return 0;
  if (lead == 0xED && second > 0x9F) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second > 0x8F) return 0;
  return length;
}

constexpr unsigned no_code = 0x10000;

// Takes the character the text begins with off it: its GB2312 code (an
// ASCII character as itself), or no_code for a character GB2312 has not
// and for a byte that is not part of a well-formed character (one byte
// taken then).
unsigned next_gb2312_code(std::string_view& utf8) {
  const std::size_t length = utf8_char_length(utf8);
  if (length <= 1) {
    const auto byte = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    return length == 1 ? byte : no_code;
  }
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]) & 0x3Fu; };
  const auto lead = static_cast<unsigned char>(utf8[0]);
  char32_t c = length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
  for (std::size_t i = 1; i < length; ++i) c = c << 6 | byte(i);
  utf8.remove_prefix(length);
  const unsigned code = gb2312_code(c);
  return code == 0 ? no_code : code;
}

}  // namespace

std::string utf8_from_gb2312(std::string_view gb2312) {
  std::string out;
  for (std::size_t i = 0; i < gb2312.size(); ++i) {
    const auto lead = static_cast<unsigned char>(gb2312[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      continue;
    }
    char32_t u = 0;
    if (i + 1 < gb2312.size() && in_table_range(lead) && in_table_range(static_cast<unsigned char>(gb2312[i + 1]))) {
      u = gb2312_character(static_cast<unsigned>(lead) << 8 | static_cast<unsigned char>(gb2312[i + 1]));
    }
    if (u != 0) ++i;
    append_utf8(out, u != 0 ? u : replacement);
  }
  return out;
}

std::string gb2312_from_utf8(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const unsigned code = next_gb2312_code(utf8);
    if (code == no_code) {
      out += '?';
    } else if (code < 0x80) {
      out += static_cast<char>(code);
    } else {
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    }
  }
  return out;
}

std::string chinese_order_key(std::string_view utf8) {
  std::string key = "1";
  for (std::string_view rest = utf8; !rest.empty();) {
    const unsigned code = next_gb2312_code(rest);
    if (code == no_code) return "2" + std::string(utf8);
    if (code >= 0x80) key += static_cast<char>(code >> 8);
    key += static_cast<char>(code & 0xFF);
  }
  return key;
}

std::string valid_utf8(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const std::size_t length = utf8_char_length(text);
    if (length == 0) {
      append_utf8(out, replacement);
      text.remove_prefix(1);
    } else {
      out += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return out;
}

std::size_t utf8_length(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    const std::size_t length = utf8_char_length(text);
    text.remove_prefix(length == 0 ? 1 : length);
    ++count;
  }
  return count;
}
