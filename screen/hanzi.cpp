#include "hanzi.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform.h"

namespace {

constexpr int glyph_bytes = 32;
bool warned = false;

void warn_once(const std::string& reason) {
  if (warned) return;
  warned = true;
  std::fprintf(stderr, "curvepark: font file \"%s\": %s; Chinese text is not shown\n", hanzi_font_file,
               reason.c_str());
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

void draw_hanzi(int row, int col, int colour, const char* text) {
  const std::size_t count = std::strlen(text) / 2;
  if (count == 0) return;
  // One read of exactly one glyph per character, at its offset.
  const int font = ::open(hanzi_font_file, O_RDONLY | O_CLOEXEC);
  if (font < 0) {
    warn_once(std::strerror(errno));
    return;
  }
  for (std::size_t k = 0; k < count; ++k) {
    const int zone = table_index(static_cast<unsigned char>(text[2 * k]));
    const int position = table_index(static_cast<unsigned char>(text[2 * k + 1]));
    if (zone == 0 || position == 0) continue;
    const off_t offset = static_cast<off_t>((zone - 1) * 94 + (position - 1)) * glyph_bytes;
    unsigned char glyph[glyph_bytes];
    const ssize_t got = ::pread(font, glyph, glyph_bytes, offset);
    if (got != glyph_bytes) {
      warn_once(got < 0 ? std::strerror(errno) : "too short for the characters drawn");
      continue;
    }
    draw_glyph(glyph, 16 * (col + static_cast<int>(k)), 16 * row, colour);
  }
  ::close(font);
}
