// The record's CSV: cells as a spreadsheet must read them back, and the
// head of every file.
#include "csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CellCase {
  const char* text;
  const char* written;
};

TEST(CsvTest, CellsAreQuotedAndFormulasDefused) {
  const CellCase cases[] = {
      {"", ""},
      {"2x+1", "2x+1"},
      {"k=-2.5 b=3.5", "k=-2.5 b=3.5"},  // an equals sign inside is no formula
      {"对", "对"},
      {"=1+1", "'=1+1"},
      {"+2x", "'+2x"},
      {"-2x+1", "'-2x+1"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tx", "'\tx"},
      {"\rx", "\"'\rx\""},  // the carriage return also asks for quotes
      {"'quoted'", "'quoted'"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"王, \"小\"明", "\"王, \"\"小\"\"明\""},
  };
  for (const CellCase& c : cases) EXPECT_EQ(csv_cell(c.text), c.written) << "cell " << c.text;
}

TEST(CsvTest, RowJoinsCellsAndEndsWithCrLf) {
  const std::vector<std::string> cells = {"2026-12-22 08:05:09", "李,雷", "一次函数", "-2x+1", "", "3"};
  EXPECT_EQ(csv_row(cells), "2026-12-22 08:05:09,\"李,雷\",一次函数,'-2x+1,,3\r\n");
  EXPECT_EQ(csv_row({}), "\r\n");
}

TEST(CsvTest, FileHeadIsTheByteOrderMarkAndTheHeaderRow) {
  EXPECT_EQ(csv_file_head(),
            "\xEF\xBB\xBF时间,学生,单元,练习,题号,题目,回答,结果,错误类型,提示,用时,访问,看答案,错误说明\r\n");
}

}  // namespace
