// Texts read from files made GB2312 for the Hanzi font.
#include "hanzi_utf8.h"

#include <gtest/gtest.h>

#include "gb2312.h"

namespace {

TEST(HanziUtf8Test, EachCharacterBecomesItsCodeOrAWhiteSquare) {
  const struct {
    std::string utf8;
    std::string hanzi;
  } cases[] = {
      {"王小明", "王小明"_gb},
      {"Anna 12", "Ａｎｎａ　１２"_gb},
      {"k和b", "ｋ和ｂ"_gb},
      {"１．基础题", "１．基础题"_gb},
      {"😀镕", "□□"_gb},  // outside GB2312
      {"a\xFF"
       "b\xE5\x8C",
       "ａ□ｂ□"_gb},  // bytes that start no character, a character cut off
      {"\t", "□"_gb},
  };
  for (const auto& c : cases) EXPECT_EQ(hanzi_from_utf8(c.utf8), c.hanzi) << c.utf8;
  EXPECT_EQ(hanzi_from_utf8("王小明同学", 3), "王小明"_gb);
}

// A name cut to fit shows that it is cut; one that fits is as it is.
TEST(HanziUtf8Test, ANameCutToFitEndsOrBeginsWithTheSign) {
  const struct {
    std::string utf8;
    std::size_t cells;
    std::string start_kept, end_kept;
  } cases[] = {
      {"王小明", 3, "王小明"_gb, "王小明"_gb},
      {"王小明", 5, "王小明"_gb, "王小明"_gb},
      {"王小明同学", 4, "王小明…"_gb, "…明同学"_gb},
      {"龍小明同学", 2, "□…"_gb, "…学"_gb},
      {"Anna", 1, "…"_gb, "…"_gb},
      {"", 3, "", ""},
      {"王", 0, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fitted_hanzi(c.utf8, c.cells), c.start_kept) << c.utf8 << " in " << c.cells;
    EXPECT_EQ(fitted_hanzi_end(c.utf8, c.cells), c.end_kept) << c.utf8 << " in " << c.cells;
  }
  const std::string forty(40 * 3, 'x');
  EXPECT_EQ(fitted_hanzi(forty, 34).size(), 2u * 34);
  EXPECT_TRUE(fitted_hanzi(forty, 34).ends_with("…"_gb));
}

// A line of ASCII and Chinese (a path) keeps its ASCII narrow and shows a
// character the font lacks as the same □ as every other screen.
TEST(HanziUtf8Test, AMixedLineKeepsAsciiAndMarksAMissingCharacter) {
  const struct {
    std::string utf8, mixed;
  } cases[] = {
      {"/home/王小明/记录", std::string("/home/") + "王小明"_gb + "/" + "记录"_gb},
      {"/srv/龍/a.csv", std::string("/srv/") + "□"_gb + "/a.csv"},
      {"a\tb\xFF", std::string("a") + "□"_gb + "b" + "□"_gb},
  };
  for (const auto& c : cases) EXPECT_EQ(mixed_from_utf8(c.utf8), c.mixed) << c.utf8;
}

}  // namespace
