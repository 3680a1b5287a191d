// The class list in each encoding a school's computer may save it in, and
// what is cut.
#include "class_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_files.h"

namespace {

// The same text, read as plain UTF-8, as UTF-8 after a byte order mark and as GB18030, must give
// the same names. Spaces around a name go, the one inside stays.
TEST(ClassListTest, NamesInEachEncodingBlankAndCommentLinesPassedOver) {
  const std::string text = "# 初二(3)班\r\n王小明\r\n\r\n  李 华  \r\n#不是名字\r\nZhang San 07\r\n";
  const std::vector<std::string> names = {"王小明", "李 华", "Zhang San 07"};
  for (const std::string& bytes : {text, "\xEF\xBB\xBF" + text, gb18030_of(text)}) {
    const ClassList list = read_class_list(bytes);
    EXPECT_EQ(list.names, names);
    EXPECT_EQ(list.note, "");
  }
}

// The long name takes the first place, so the 200th is 学生198. Length is counted in characters, not
// bytes: 40 of them at 3 bytes each make 120.
TEST(ClassListTest, TheFirst200NamesEachCutTo40Characters) {
  std::string text;
  for (int i = 0; i < 250; ++i) text += "学生" + std::to_string(i) + "\n";
  std::string long_name;
  for (int i = 0; i < 45; ++i) long_name += "长";
  const ClassList list = read_class_list(long_name + "\n" + text);
  ASSERT_EQ(list.names.size(), 200u);
  EXPECT_EQ(list.names[0].size(), 40u * 3);
  EXPECT_EQ(list.names[199], "学生198");
  EXPECT_EQ(list.note, "only the first 200 names are offered; names longer than 40 characters are cut");
}

}  // namespace
