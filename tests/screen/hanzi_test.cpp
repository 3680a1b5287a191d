// Chinese text from the font file: positions, odd byte counts, clipping,
// erasing by redrawing, and font files that are missing or broken.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "hanzi.h"
#include "platform.h"
#include "font_folder.h"
#include "screen.h"

namespace fs = std::filesystem;

namespace {

class HanziTest : public HeadlessTest {};

TEST_F(HanziTest, CharactersTakeSixteenPixelCellsFromTheirTextCell) {
  setbkcolor(1);
  clearviewport();
  draw_hanzi(19, 32, 14, "正确！"_gb);
  EXPECT_TRUE(hanzi_at_pixel(512, 304, 14, "正"_gb));
  EXPECT_TRUE(hanzi_at_pixel(528, 304, 14, "确"_gb));
  EXPECT_TRUE(hanzi_at_pixel(544, 304, 14, "！"_gb));
  // Only ink is drawn, all of it inside the three cells.
  EXPECT_EQ(count_colour(512, 304, 559, 319, 14), count_colour(0, 0, 639, 479, 14));
  EXPECT_GT(count_colour(512, 304, 559, 319, 1), 0);
}

TEST_F(HanziTest, CellsAreRelativeToTheViewport) {
  setviewport(100, 50, 300, 200, 1);
  draw_hanzi(1, 2, 14, "函"_gb);
  EXPECT_TRUE(hanzi_at_pixel(132, 66, 14, "函"_gb));
}

TEST_F(HanziTest, OddLastByteAndBlankPairsDrawNothing) {
  std::string odd = "正"_gb;
  odd += '\xD5';
  draw_hanzi(0, 0, 14, odd.c_str());
  EXPECT_EQ(count_colour(16, 0, 639, 479, 14), 0);
  EXPECT_TRUE(hanzi_at(0, 0, 14, "正"_gb));
  reset_graphics_state();
  draw_hanzi(0, 0, 14, "");
  draw_hanzi(0, 0, 14, "  ");           // zone below 1: a blank cell
  draw_hanzi(0, 0, 14, "\xFF\xA1\xA1\xFF");  // zone or position above 94
  EXPECT_EQ(count_colour(0, 0, 639, 479, 14), 0);
  draw_hanzi(5, 30, 14, "第　  题"_gb);  // the gap for a number stays blank
  EXPECT_EQ(count_colour(512, 80, 527, 95, 14), 0);
  EXPECT_TRUE(hanzi_at(5, 33, 14, "题"_gb));
}

TEST_F(HanziTest, SevenBitCodesSelectTheSameGlyphs) {
  std::string seven = "正"_gb;
  for (char& c : seven) c = static_cast<char>(c & 0x7F);
  draw_hanzi(2, 2, 14, seven.c_str());
  EXPECT_TRUE(hanzi_at(2, 2, 14, "正"_gb));
}

TEST_F(HanziTest, ClippingCutsThePartOutsideTheViewport) {
  setviewport(0, 0, 23, 100, 1);  // half of the second character is inside
  draw_hanzi(0, 0, 14, "三三"_gb);
  EXPECT_TRUE(hanzi_at(0, 0, 14, "三"_gb));
  EXPECT_EQ(count_colour(24, 0, 639, 479, 14), 0);
  EXPECT_GT(count_colour(16, 0, 23, 15, 14), 0);
}

TEST_F(HanziTest, RedrawingInTheBackgroundRemovesTheText) {
  setbkcolor(1);
  clearviewport();
  draw_hanzi(21, 31, 14, "改正吗？ｙ／ｎ"_gb);
  draw_hanzi(21, 31, 1, "改正吗？ｙ／ｎ"_gb);
  EXPECT_TRUE(only_colour(0, 0, 639, 479, 1));
}

TEST_F(HanziTest, LeavesTheColourAndViewportAsTheyWere) {
  setviewport(10, 10, 300, 300, 1);
  setcolor(4);
  draw_hanzi(1, 1, 14, "曲线"_gb);
  EXPECT_EQ(getcolor(), 4);
  viewporttype v;
  getviewsettings(&v);
  EXPECT_EQ(v.left, 10);
  EXPECT_EQ(v.right, 300);
}

// Runs draw_hanzi in a scratch folder whose "cclib" each test prepares.
class BadFontTest : public HeadlessTest {
 protected:
  std::string draw_twice(const char* text) {
    ::testing::internal::CaptureStderr();
    draw_hanzi(0, 0, 14, text);
    draw_hanzi(2, 0, 14, text);
    return ::testing::internal::GetCapturedStderr();
  }
  void copy_font_prefix(std::size_t bytes) { folder.write_font_prefix(bytes); }
  FontFolder folder{"curvepark-font"};
};

TEST_F(BadFontTest, MissingEmptyOrDirectoryDrawsNothingAndWarnsOnce) {
  struct Case {
    const char* what;
    void (*make)();
    const char* reason;
  };
  const Case cases[] = {
      {"missing", [] {}, "No such file"},
      {"empty", [] { std::ofstream("cclib"); }, "too short"},
      {"directory", [] { fs::create_directory("cclib"); }, "Is a directory"},
  };
  for (const Case& c : cases) {
    fs::remove_all("cclib");
    c.make();
    reset_hanzi_warning();
    reset_graphics_state();
    const std::string err = draw_twice("正确"_gb);
    EXPECT_EQ(count_colour(0, 0, 639, 479, 14), 0) << c.what;
    EXPECT_NE(err.find("\"cclib\""), std::string::npos) << c.what << ": " << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << c.what << ": one line, once: " << err;
  }
}

TEST_F(BadFontTest, TruncatedFileDrawsTheGlyphsItHoldsInFull) {
  // "啊" is the first glyph of zone 16; "正" lies far beyond it.
  const std::size_t first_of_zone_16 = 15 * 94 * 32;
  copy_font_prefix(first_of_zone_16 + 32 + 7);  // cut in the middle of the next glyph
  const std::string err = draw_twice("啊正"_gb);
  EXPECT_TRUE(hanzi_at_pixel(0, 0, 14, "啊"_gb)) << "checked against the font of the build";
  EXPECT_EQ(count_colour(16, 0, 31, 15, 14), 0);
  EXPECT_NE(err.find("too short"), std::string::npos) << err;
}

TEST_F(BadFontTest, UnreadableFileDrawsNothing) {
  copy_font_prefix(200000);
  fs::permissions("cclib", fs::perms::none);
  if (::geteuid() != 0) {
    const std::string err = draw_twice("啊"_gb);
    EXPECT_EQ(count_colour(0, 0, 639, 479, 14), 0);
    EXPECT_NE(err.find("Permission denied"), std::string::npos) << err;
    return;
  }
  // Permissions do not stop root: the check runs as an unprivileged user in
  // a child process, whose standard error the death test reads.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        const gid_t nobody_group = 65534;
        const uid_t nobody = 65534;
        if (::setgid(nobody_group) != 0 || ::setuid(nobody) != 0) std::_Exit(2);
        draw_hanzi(0, 0, 14, "啊"_gb);
        std::_Exit(count_colour(0, 0, 639, 479, 14) == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "\"cclib\": Permission denied");
}

TEST_F(BadFontTest, FontReplacedWhileRunningIsReadAgainOnTheNextCall) {
  copy_font_prefix(200000);
  ::testing::internal::CaptureStderr();
  draw_hanzi(0, 0, 14, "啊"_gb);
  fs::remove("cclib");
  draw_hanzi(2, 0, 14, "啊"_gb);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_GT(count_colour(0, 0, 15, 15, 14), 0);
  EXPECT_EQ(count_colour(0, 32, 15, 47, 14), 0);
  EXPECT_NE(err.find("No such file"), std::string::npos) << err;
}

}  // namespace
