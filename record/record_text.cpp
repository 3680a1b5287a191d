#include "record_text.h"

#include <cstdint>
#include <cstring>

#include "csv.h"
#include "gb18030.h"
#include "text_utf8.h"

namespace {

constexpr std::string_view gb18030_bom = "\x84\x31\x95\x33";

bool all_ascii(const char* eight_bytes) {
  std::uint64_t word;
  std::memcpy(&word, eight_bytes, sizeof word);
  return (word & 0x8080808080808080u) == 0;
}

// The bytes a character led by the byte takes, and the range its second byte
// must lie in (which rules out overlong forms, surrogates and values past
// U+10FFFF); 0 for a byte that leads no character.
struct Lead {
  int length;
  unsigned char low, high;
};
Lead lead_of(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

bool starts_with(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

}  // namespace

bool utf8_but_for_cut_end(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    if (bytes[i] < 0x80) {
      // After ASCII, more ASCII a word at a time.
      ++i;
      while (i + 8 <= size && all_ascii(text.data() + i)) i += 8;
      continue;
    }
    // Most of a record's other characters are Chinese: three bytes, led by
    // E1-EC or EE-EF, whose second byte may be any continuation byte.
    if (i + 2 < size && bytes[i] >= 0xE1 && bytes[i] != 0xED && (bytes[i + 1] & 0xC0) == 0x80 &&
        (bytes[i + 2] & 0xC0) == 0x80 && bytes[i] <= 0xEF) {
      i += 3;
      continue;
    }
    const Lead lead = lead_of(bytes[i]);
    if (lead.length == 0) return false;
    for (int k = 1; k < lead.length; ++k) {
      if (i + k == size) return true;  // cut off at the end
      const unsigned char next = bytes[i + k];
      const bool fits = k == 1 ? next >= lead.low && next <= lead.high : (next & 0xC0) == 0x80;
      if (!fits) return false;
    }
    i += lead.length;
  }
  return true;
}

RecordEncoding record_encoding(std::string_view bytes) {
  if (starts_with(bytes, utf8_bom)) return RecordEncoding::utf8_with_bom;
  if (starts_with(bytes, gb18030_bom) || !utf8_but_for_cut_end(bytes)) return RecordEncoding::gb18030;
  return RecordEncoding::utf8;
}

RecordText record_text(std::string bytes) {
  const RecordEncoding encoding = record_encoding(bytes);
  switch (encoding) {
    case RecordEncoding::utf8:
      return {std::move(bytes), encoding};
    case RecordEncoding::utf8_with_bom: {
      bytes.erase(0, utf8_bom.size());
      if (!utf8_but_for_cut_end(bytes)) bytes = valid_utf8(bytes);
      return {std::move(bytes), encoding};
    }
    case RecordEncoding::gb18030:
      break;
  }
  std::string_view gb18030 = bytes;
  if (starts_with(gb18030, gb18030_bom)) gb18030.remove_prefix(gb18030_bom.size());
  std::string utf8;
  if (!utf8_from_gb18030(gb18030, utf8)) utf8 = utf8_from_gb2312(gb18030);
  return {std::move(utf8), encoding};
}
