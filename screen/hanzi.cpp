#include "hanzi.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "files.h"
#include "platform.h"
#include "screen_texts.h"

namespace {

constexpr int glyph_bytes = 32;
// The one character whose glyph is blank in a sound font: the wide space.
constexpr unsigned char wide_space[] = {0xA1, 0xA1};
constexpr const char* not_regular = "not a regular file";
constexpr const char* blank_glyphs = "blank where characters should be";
bool warned = false;

void warn_once(const std::string& reason) {
  if (warned) return;
  warned = true;
  write_now(STDERR_FILENO, std::string("curvepark: font file \"") + hanzi_font_file + "\": " + reason +
                               "; Chinese text is not shown\n");
}

// The font file open for reading, or none after warning. It is opened
// without waiting (a FIFO would block the open until a writer came) and used
// only when it is a regular file: a FIFO, device or socket is no font.
SystemFile open_font() {
  SystemFile font;
  switch (open_for_reading(beside_program(hanzi_font_file), font)) {
    case OpenedFor::read:
      break;
    case OpenedFor::failed:
      warn_once(last_file_error());
      break;
    case OpenedFor::directory:
      warn_once(std::strerror(EISDIR));
      break;
    case OpenedFor::not_regular:
      warn_once(not_regular);
      break;
  }
  return font;
}

bool blank(const unsigned char* glyph) {
  return std::all_of(glyph, glyph + glyph_bytes, [](unsigned char b) { return b == 0; });
}

// The 1..94 row or column of the code table a byte selects, 0 for none.
int table_index(unsigned char byte) {
  const int v = (byte & 0x7F) - 32;
  return v >= 1 && v <= 94 ? v : 0;
}

void draw_glyph(const unsigned char* glyph, int x, int y, int colour) {
  for (int r = 0; r < 16; ++r)
    for (int half = 0; half < 2; ++half) {
      const unsigned char bits = glyph[2 * r + half];
      for (int j = 0; j < 8; ++j)
        if (bits & (0x80 >> j)) putpixel(x + 8 * half + j, y + r, colour);
    }
}

}  // namespace

void reset_hanzi_warning() { warned = false; }

void draw_hanzi(int row, int col, int colour, const char* text) { draw_hanzi_at(16 * col, 16 * row, colour, text); }

void draw_hanzi_at(int x, int y, int colour, const char* text) {
  const std::size_t count = std::strlen(text) / 2;
  if (count == 0) return;
  const TextDrawing noted(x, y, text, TextScript::gb2312);  // for a screen reader
  // One read of exactly one glyph per character, at its offset.
  const SystemFile font = open_font();
  if (!font.is_open()) return;
  for (std::size_t k = 0; k < count; ++k) {
    const int zone = table_index(static_cast<unsigned char>(text[2 * k]));
    const int position = table_index(static_cast<unsigned char>(text[2 * k + 1]));
    if (zone == 0 || position == 0) continue;
    const long long offset = static_cast<long long>((zone - 1) * 94 + (position - 1)) * glyph_bytes;
    unsigned char glyph[glyph_bytes];
    const long got = read_at(font, glyph, glyph_bytes, offset);
    if (got != glyph_bytes) {
      warn_once(got < 0 ? last_file_error() : "too short for the characters drawn");
      continue;
    }
    if (blank(glyph) && std::memcmp(text + 2 * k, wide_space, 2) != 0) {
      warn_once(blank_glyphs);  // a file of zeros, say
      continue;
    }
    draw_glyph(glyph, x + 16 * static_cast<int>(k), y, colour);
  }
}
