// The pupil's page's glyphs and characters, from its compiled table.
#include "web_font.h"

#include <algorithm>

#include "gb2312_table.h"
#include "glyph_source.h"

namespace {

constexpr int positions = 94;
constexpr unsigned first_byte = 0xA1;

// The table's entry of the glyph number, or none.
const WebGlyph* entry(int number) {
  const std::span<const WebGlyph> table = web_font_glyphs();
  // The first entry not below the number may be a larger glyph or the end, hence the check before
  // it is returned.
  const auto at = std::lower_bound(table.begin(), table.end(), number,
                                   [](const WebGlyph& glyph, int n) { return glyph.number < n; });
  return at != table.end() && at->number == number ? &*at : nullptr;
}

}  // namespace

std::vector<Glyph> read_glyphs(std::span<const int> numbers) {
  // Results keep the order of the numbers; one with no entry leaves its glyph as the vector
  // initialised it.
  std::vector<Glyph> glyphs(numbers.size());
  for (std::size_t k = 0; k < numbers.size(); ++k)
    if (const WebGlyph* found = entry(numbers[k]))
      std::copy(std::begin(found->bits), std::end(found->bits), glyphs[k].begin());
  return glyphs;
}

char32_t gb2312_character(unsigned code) {
  // Bytes below 0xA1 wrap round to huge unsigned values, so the one upper check rejects them too.
  // 0xB0A1 gives zone 15, position 0, number 1410.
  const unsigned zone = (code >> 8) - first_byte, position = (code & 0xFF) - first_byte;
  if (zone >= positions || position >= positions) return 0;
  const WebGlyph* found = entry(static_cast<int>(zone * positions + position));
  return found ? found->unicode : 0;
}

unsigned gb2312_code(char32_t character) {
  // Entries without a character hold 0 and would otherwise match here.
  if (character == 0) return 0;
  // The table is sorted by number, not character, so this scans it; number 1410 gives back 0xB0A1.
  for (const WebGlyph& glyph : web_font_glyphs())
    if (glyph.unicode == character)
      return (first_byte + glyph.number / positions) << 8 | (first_byte + glyph.number % positions);
  return 0;
}
