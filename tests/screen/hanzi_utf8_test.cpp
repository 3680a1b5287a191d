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

}  // namespace
