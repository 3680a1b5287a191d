// Colour numbers to texture pixels: both ways of converting give each pixel
// its palette entry, at every length of run and with the high bits of a
// colour number set.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "sdl_palette.h"

namespace {

TEST(PaletteConverter, EveryPixelItsColourAtEveryRunLength) {
  std::uint32_t palette[PaletteConverter::colours];
  for (int i = 0; i < PaletteConverter::colours; ++i)
    palette[i] = 0x01020304u * static_cast<std::uint32_t>(i + 1) ^ 0xA5000000u;
  const PaletteConverter converter(palette);
  std::mt19937 random(7);
  for (const int count : {0, 1, 2, 15, 16, 17, 33, 640}) {
    SCOPED_TRACE(std::to_string(count) + " pixels");
    std::vector<std::uint8_t> source(static_cast<std::size_t>(count));
    for (auto& c : source) c = static_cast<std::uint8_t>(random());  // high bits too
    std::vector<std::uint32_t> expected(source.size()), fast(source.size() + 1, 0xDEADBEEF), pairs(fast);
    for (std::size_t i = 0; i < source.size(); ++i) expected[i] = palette[source[i] & 15];
    converter.convert(source.data(), fast.data(), count);
    converter.convert_by_pairs(source.data(), pairs.data(), count);
    EXPECT_EQ(std::vector<std::uint32_t>(fast.begin(), fast.end() - 1), expected);
    EXPECT_EQ(std::vector<std::uint32_t>(pairs.begin(), pairs.end() - 1), expected);
    EXPECT_EQ(fast.back(), 0xDEADBEEF) << "written past the run";
    EXPECT_EQ(pairs.back(), 0xDEADBEEF) << "written past the run";
  }
}

}  // namespace
