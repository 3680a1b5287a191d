// libFuzzer target: the entry field fed key sequences, at any place on the
// screen and of any length. No crash, no sanitizer report; the field keeps
// within its buffer (text no longer than its len + 1 cells, only the
// characters it accepts, no empty cell before a character), draws only
// inside its band (white on the background, nothing anywhere else), its
// cursor stays within the cells and at most one past the text, and it
// closes once its cells are full.
//
// Input: byte 0 the length (0-40), bytes 1-2 the field's place (x and y
// from a little before the screen's top-left to a little past its far
// edge), then keys: a byte below 0xF0 picks one of the keys the field knows
// (or another), a byte 0xF0 and above takes the next two bytes as a raw key
// code.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "entry_field.h"
#include "headless.h"
#include "platform.h"

namespace {

constexpr int background = 1, white = 15;
constexpr int most_len = 40;
constexpr int cell = field_cell_width;

constexpr std::array<int, 32> known_keys = {
    0x0231, 0x0332, 0x0433, 0x0534, 0x0635, 0x0736, 0x0837, 0x0938, 0x0A39, 0x0B30,  // 1-9 0
    0x2D78, 0x2D58, 0x342E, 0x0D2B, 0x0C2D, 0x092A, 0x352F, 0x075E,                  // x X . + - * / ^
    0x273B, 0x273A, 0x0A28, 0x0B29, 0x332C,                                          // ; : ( ) ,
    0x1C0D, 0x011B, 0x4B00, 0x4D00, 0x5300, 0x0E08, 0x4800, 0x4E2B, 0x532E,          // Enter Esc <- -> Del BS Up, keypad + .
};


// The headless back end without the captured output: every refused key
// rings the bell, and a capture would grow across millions of inputs.
class FuzzBackend final : public HeadlessBackend {
 public:
  void bell() override {}
  void write_output(std::string_view) override {}
};

void start_once() {
  static bool started = false;
  if (started) return;
  started = true;
  set_backend(std::make_unique<FuzzBackend>());
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
}

void check_screen(int x, int y, int len) {
  // The band: one cell's clearing reaches 2 pixels left of and above the
  // field; the cursor after the last cell reaches 8 pixels into cell len + 1,
  // 4 + 8 pixels below the row; the Del redraw clears 10 below it.
  const int left = x - 2, top = y - 2, right = x + cell * (len + 1) + 8, bottom = y + 12;
  static const std::array<std::uint8_t, screen_width> blank = [] {
    std::array<std::uint8_t, screen_width> row;
    row.fill(background);
    return row;
  }();
  const std::uint8_t* fb = framebuffer();
  for (int py = 0; py < screen_height; ++py) {
    const std::uint8_t* row = fb + py * screen_width;
    if (py < top || py > bottom) {
      if (std::memcmp(row, blank.data(), screen_width) != 0) std::abort();
      continue;
    }
    if (std::memcmp(row, blank.data(), static_cast<std::size_t>(left)) != 0) std::abort();
    if (std::memcmp(row + right + 1, blank.data(), static_cast<std::size_t>(screen_width - right - 1)) != 0) std::abort();
    for (int px = left; px <= right; ++px)
      if (row[px] != background && row[px] != white) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  start_once();
  reset_graphics_state();
  setbkcolor(background);
  clearviewport();
  setcolor(white);

  const int len = data[0] % (most_len + 1);
  const int x = data[1] * (screen_width + 2 * most_len) / 256 - most_len;
  const int y = data[2] * (screen_height + 2 * most_len) / 256 - most_len;
  AnswerBuffer buffer(len);
  EntryField field(x, y, buffer);
  bool closed = false;
  int keys_after_full = 0;
  for (std::size_t i = 3; i < size && !closed; ++i) {
    int code;
    if (data[i] >= 0xF0 && i + 2 < size) {
      code = data[i + 1] | data[i + 2] << 8;
      i += 2;
    } else {
      code = known_keys[data[i] % known_keys.size()];
    }
    closed = field.handle_key(code);
    const std::string_view text = buffer.text();
    if (static_cast<int>(text.size()) > len + 1) std::abort();
    for (char c : text)
      if (!is_answer_char(c)) std::abort();
    if (field.cursor_cell() < 0 || field.cursor_cell() > len + 1) std::abort();
    // No gap: every cell after the text is empty, and the cursor stands at
    // most one cell past the text.
    for (int c = static_cast<int>(text.size()); c <= len; ++c)
      if (buffer.cell(c)) std::abort();
    if (field.cursor_cell() > static_cast<int>(text.size())) std::abort();
    // Past the last cell the next key closes the field.
    if (field.cursor_cell() > len && !closed && ++keys_after_full > 1) std::abort();
  }
  if (x >= 2 && y >= 2 && x + cell * (len + 1) + 8 < screen_width && y + 12 < screen_height) check_screen(x, y, len);
  return 0;
}
