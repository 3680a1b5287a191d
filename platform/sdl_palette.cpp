/*
 * The constructor lays the palette out in three forms: colour pairs, separate byte planes and
 * single pixels. convert() gives whole groups of sixteen to the shuffles where they can run, and
 * the rest to the pair table, with a last odd pixel taken singly. The forms agree on byte order in
 * memory, so a run may pass from one to another midway.
 */
#include "sdl_palette.h"

#include <cstring>

#include "sdl_shuffles.h"

namespace {

constexpr int lane = 16;  // pixels converted at once with shuffles
constexpr unsigned colour_mask = PaletteConverter::colours - 1;

#ifdef CURVEPARK_SHUFFLES
// Each of the pixel's four bytes looked up for sixteen colour numbers at
// once, then interleaved into sixteen pixels.
__attribute__((target("ssse3"))) void convert_by_shuffles(const std::uint8_t (&bytes)[4][16],
                                                          const std::uint8_t* source, std::uint32_t* out, int count) {
  const __m128i b0 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes[0]));
  const __m128i b1 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes[1]));
  const __m128i b2 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes[2]));
  const __m128i b3 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes[3]));
  const __m128i mask = _mm_set1_epi8(static_cast<char>(colour_mask));
  for (int x = 0; x + lane <= count; x += lane) {
    // The mask also clears each byte's top bit, which would make the shuffle give 0 instead of a
    // table entry.
    const __m128i index = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)), mask);
    const __m128i pixel_bytes[4] = {_mm_shuffle_epi8(b0, index), _mm_shuffle_epi8(b1, index),
                                    _mm_shuffle_epi8(b2, index), _mm_shuffle_epi8(b3, index)};
    store_pixels(pixel_bytes, out + x);
  }
}
#endif

}  // namespace

PaletteConverter::PaletteConverter(const std::uint32_t (&palette)[colours]) {
  std::memcpy(palette_, palette, sizeof palette_);
  // In memory the left pixel first, whatever the byte order.
  for (int left = 0; left < colours; ++left)
    for (int right = 0; right < colours; ++right) {
      // The left colour is the low four bits of the index: left 3 and right 5 give 3 + 80 = 83.
      // convert_by_pairs must build it the same way.
      const std::uint32_t pair[2] = {palette[left], palette[right]};
      std::memcpy(&pairs_[left | right << 4], pair, sizeof pair);
    }
  for (int c = 0; c < colours; ++c) {
    std::uint8_t pixel[4];
    std::memcpy(pixel, &palette[c], sizeof pixel);
    for (int k = 0; k < 4; ++k) bytes_[k][c] = pixel[k];
  }
#ifdef CURVEPARK_SHUFFLES
  shuffles_ = __builtin_cpu_supports("ssse3");
#endif
}

void PaletteConverter::convert_by_pairs(const std::uint8_t* source, std::uint32_t* out, int count) const {
  int x = 0;
  for (; x + 2 <= count; x += 2) {
    const std::uint64_t two = pairs_[(source[x] & colour_mask) | (source[x + 1] & colour_mask) << 4];
    // Copied rather than stored through a 64-bit pointer, since out need only be aligned for
    // 32-bit pixels.
    std::memcpy(out + x, &two, sizeof two);
  }
  for (; x < count; ++x) out[x] = palette_[source[x] & colour_mask];
}

void PaletteConverter::convert(const std::uint8_t* source, std::uint32_t* out, int count) const {
  int done = 0;
#ifdef CURVEPARK_SHUFFLES
  if (shuffles_) {
    convert_by_shuffles(bytes_, source, out, count);
    // With count 37, done is 32, and the last 5 go as two pairs and a single.
    done = count - count % lane;
  }
#endif
  convert_by_pairs(source + done, out + done, count - done);
}
