// The 16 EGA colours the colour numbers 0-15 stand for, as 0xRRGGBB.
#pragma once

#include <cstdint>

inline constexpr int palette_size = 16;

inline constexpr std::uint32_t ega_palette[palette_size] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// One channel (0 red, 1 green, 2 blue) of colour number colour (taken mod 16).
constexpr std::uint8_t palette_channel(int colour, int channel) {
  return static_cast<std::uint8_t>(ega_palette[colour & (palette_size - 1)] >> (16 - 8 * channel));
}
