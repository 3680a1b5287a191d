// The names and texts the program draws in GB2312, and the pupil's name, as
// the record's UTF-8 holds them.
#include "text_utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gb2312.h"

namespace {

TEST(TextUtf8Test, Gb2312TextsBecomeTheirCharacters) {
  struct Case {
    const char* gb2312;
    const char* utf8;
  };
  const Case cases[] = {
      {"", ""},
      {"k=-2.5 b=3.5", "k=-2.5 b=3.5"},
      {"一次函数"_gb, "一次函数"},
      {"１．已知斜率ｋ、截距ｂ，求直线"_gb, "１．已知斜率ｋ、截距ｂ，求直线"},
      {"ｙ＝ｌｏｇ　ｘ"_gb, "ｙ＝ｌｏｇ　ｘ"},
      {"第　  题"_gb, "第　  题"},
      {"齄"_gb, "齄"},  // the table's last character
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_from_gb2312(c.gb2312), c.utf8);
}

TEST(TextUtf8Test, BytesThatStartNoGb2312CharacterBecomeReplacements) {
  EXPECT_EQ(utf8_from_gb2312("\xB0"), "\uFFFD");  // a lead byte at the end
  EXPECT_EQ(utf8_from_gb2312("\xB0"
                             "A"),
            "\uFFFD"
            "A");                                           // followed by ASCII
  EXPECT_EQ(utf8_from_gb2312("\xA2\xA1"), "\uFFFD\uFFFD");  // a code without a character
  EXPECT_EQ(utf8_from_gb2312("\xFF\x80"), "\uFFFD\uFFFD");
}

TEST(TextUtf8Test, ValidUtf8KeepsCharactersAndReplacesBrokenBytes) {
  EXPECT_EQ(valid_utf8("王小明 Anna-Lena"), "王小明 Anna-Lena");
  EXPECT_EQ(valid_utf8("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");  // beyond the BMP
  EXPECT_EQ(valid_utf8("a\xFFz"), "a\uFFFDz");
  EXPECT_EQ(valid_utf8("\xC3"), "\uFFFD");                      // cut short
  EXPECT_EQ(valid_utf8("\xC0\xAF"), "\uFFFD\uFFFD");            // overlong '/'
  EXPECT_EQ(valid_utf8("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");  // a surrogate
  EXPECT_EQ(utf8_length("王小明"), 3u);
  EXPECT_EQ(utf8_length("a\xFFz"), 3u);
}

// A folder's name for the screen: its Chinese as GB2312, round the table and
// back; what GB2312 cannot write as '?'.
TEST(TextUtf8Test, Utf8TextsBecomeGb2312ForTheScreen) {
  struct Case {
    const char* utf8;
    std::string gb2312;
  };
  const Case cases[] = {
      {"/home/王小明/记录", "/home/\xCD\xF5\xD0\xA1\xC3\xF7/\xBC\xC7\xC2\xBC"},
      {"5\xE2\x82\xAC", "5?"},      // € has no GB2312 code
      {"\xF0\x9F\x98\x80!", "?!"},  // nor an emoji
      {"a\xFFz\xC3", "a?z?"},       // broken bytes
  };
  for (const Case& c : cases) EXPECT_EQ(gb2312_from_utf8(c.utf8), c.gb2312) << c.utf8;
  EXPECT_EQ(utf8_from_gb2312(gb2312_from_utf8("曲线：x²")), "曲线：x?");
}

// Names in a Chinese class list's order: by pinyin (GB2312's first level),
// ASCII before Chinese, and names GB2312 cannot write (traditional or rare
// characters, broken bytes) after all of them, by their bytes.
TEST(TextUtf8Test, NamesSortAsAChineseClassListHasThem) {
  const std::vector<std::string> ordered = {
      "",     "Li Hua",           "Tom",  "阿明", "陈晨", "丁", "李华", "吕", "王小明", "曾", "张伟", "赵一", "周",
      "劉備", "\xE7\x8E\x8B\xFF", "𠮷田",
  };
  std::vector<std::string> names(ordered.rbegin(), ordered.rend());
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return chinese_order_key(a) < chinese_order_key(b); });
  EXPECT_EQ(names, ordered);
  EXPECT_NE(chinese_order_key("王?"), chinese_order_key("\xE7\x8E\x8B\xFF"));  // a broken byte is not a '?'
}

}  // namespace

namespace {

// Back to GB2312 for the Chinese font: every character of the table, ASCII
// as it is, others (and broken bytes) as '?'.
TEST(TextUtf8Test, Utf8BecomesGb2312ForTheFont) {
  EXPECT_EQ(gb2312_from_utf8("王小明 2班"), "王小明 2班"_gb);
  EXPECT_EQ(utf8_from_gb2312(gb2312_from_utf8("请选择你的名字")), "请选择你的名字");
  EXPECT_EQ(gb2312_from_utf8("\xF0\x9F\x98\x80x\xFF"), "?x?");
}

}  // namespace
