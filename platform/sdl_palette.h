// Colour numbers to the window texture's 32-bit pixels through the 16-colour
// palette, a run of pixels at a time: sixteen at once with byte shuffles
// where the processor has them (SSSE3, looked for at run time), else two at
// once through a table of the 256 colour pairs. Colour numbers are taken
// modulo 16.
#pragma once

#include <cstdint>

class PaletteConverter {
 public:
  static constexpr int colours = 16;
  explicit PaletteConverter(const std::uint32_t (&palette)[colours]);
  void convert(const std::uint8_t* source, std::uint32_t* out, int count) const;
  // The two-at-a-time way only (for tests and measurements).
  void convert_by_pairs(const std::uint8_t* source, std::uint32_t* out, int count) const;

 private:
  std::uint64_t pairs_[colours * colours] = {};
  // Byte k of each colour's pixel in memory, by colour number.
  alignas(16) std::uint8_t bytes_[4][colours] = {};
  std::uint32_t palette_[colours] = {};
  bool shuffles_ = false;
};
