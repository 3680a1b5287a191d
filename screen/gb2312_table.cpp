// The whole GB2312 code table. The pupil's web page links a table of its
// own in its place (tools/gen_web_glyphs.py): only the characters its texts
// can draw.
#include "gb2312_table.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "gb2312_map.h"

namespace {

constexpr int row_count = 94;  // rows and cells of the code table, from 0xA1
constexpr unsigned first_byte = 0xA1;

// The character of every two-byte code, row by row; 0 where the table has
// none. Made from the build's Unicode-to-GB2312 table while compiling.
using CodeTable = std::array<char32_t, row_count * row_count>;
constexpr CodeTable code_table = [] {
  CodeTable table{};
  for (const Gb2312Pair& pair : gb2312_pairs) {
    const unsigned row = (pair.code >> 8) - first_byte, cell = (pair.code & 0xFF) - first_byte;
    table[row * row_count + cell] = pair.unicode;
  }
  return table;
}();

}  // namespace

unsigned gb2312_code(char32_t character) {
  const auto* end = std::end(gb2312_pairs);
  const auto* at = std::lower_bound(std::begin(gb2312_pairs), end, character,
                                    [](const Gb2312Pair& p, char32_t c) { return p.unicode < c; });
  return at != end && at->unicode == character ? at->code : 0;
}

char32_t gb2312_character(unsigned code) {
  const unsigned row = (code >> 8) - first_byte, cell = (code & 0xFF) - first_byte;
  if (row >= row_count || cell >= row_count) return 0;
  return code_table[row * row_count + cell];
}
