// The desktop's glyphs: read from the font file at every drawing, one read
// of exactly one glyph a character at its offset, so that a font put back
// while the program runs is used from the next drawing on.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "files.h"
#include "glyph_source.h"
#include "hanzi.h"
#include "platform.h"

namespace {

// The one character whose glyph is blank in a sound font: the wide space,
// the code table's first.
constexpr int wide_space = 0;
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

bool blank(const Glyph& glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](unsigned char b) { return b == 0; });
}

}  // namespace

void reset_hanzi_warning() { warned = false; }

std::vector<Glyph> read_glyphs(std::span<const int> numbers) {
  std::vector<Glyph> glyphs(numbers.size());
  const SystemFile font = open_font();
  if (!font.is_open()) return glyphs;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (numbers[k] < 0) continue;
    Glyph& glyph = glyphs[k];
    const long got = read_at(font, glyph.data(), glyph_bytes, static_cast<long long>(numbers[k]) * glyph_bytes);
    if (got != glyph_bytes) {
      warn_once(got < 0 ? last_file_error() : "too short for the characters drawn");
      glyph = {};
    } else if (blank(glyph) && numbers[k] != wide_space) {
      warn_once(blank_glyphs);  // a file of zeros, say
    }
  }
  return glyphs;
}
