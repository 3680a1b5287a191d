// A record file's bytes as text: which encoding they are in, and the text
// as UTF-8; and CSV rows split back into the cells the writer wrote.
#include "record_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv.h"
#include "csv_rows.h"
#include "gb18030.h"
#include "record_files.h"

namespace {

TEST(RecordTextTest, EncodingIsFoundAndTextMadeUtf8) {
  const std::string chinese = "时间,学生\r\n2026-12-22 08:05:09,王小明\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    RecordEncoding encoding;
    std::string text;
  };
  const Case cases[] = {
      {"the writer's", std::string(utf8_bom) + chinese, RecordEncoding::utf8_with_bom, chinese},
      {"UTF-8 without a mark", chinese, RecordEncoding::utf8, chinese},
      {"ASCII", "a,b\n", RecordEncoding::utf8, "a,b\n"},
      {"empty", "", RecordEncoding::utf8, ""},
      {"a spreadsheet's GB18030", gb18030_of(chinese), RecordEncoding::gb18030, chinese},
      {"GB18030 with its mark", "\x84\x31\x95\x33" + gb18030_of(chinese), RecordEncoding::gb18030, chinese},
      {"GB18030 beyond GB2312 (𠀀, four bytes; 㐀)", gb18030_of("𠀀㐀"), RecordEncoding::gb18030, "𠀀㐀"},
      // A copy taken mid-row may end inside a character: still UTF-8.
      {"UTF-8 cut inside a character", "王小\xE6\x98", RecordEncoding::utf8, "王小\xE6\x98"},
      {"a mark, then a byte that is no UTF-8", std::string(utf8_bom) + "a\xFF", RecordEncoding::utf8_with_bom,
       "a\uFFFD"},
      {"GB18030 with a byte that starts nothing", gb18030_of("王") + "\xFF", RecordEncoding::gb18030, "王\uFFFD"},
      {"GB18030 cut inside a character", gb18030_of("王小") + "\xC3", RecordEncoding::gb18030, "王小\uFFFD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(record_encoding(c.bytes), c.encoding) << c.what;
    const RecordText read = record_text(c.bytes);
    EXPECT_EQ(read.encoding, c.encoding) << c.what;
    EXPECT_EQ(read.text, c.text) << c.what;
  }
}

TEST(RecordTextTest, Utf8IsTold) {
  struct Case {
    const char* bytes;
    bool utf8;
  };
  const Case cases[] = {
      {"plain ASCII, longer than one word of eight", true},
      {"王小明 and more ASCII after it", true},
      {"\xC0\xAF", false},          // an overlong slash
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xE4\xB8", true},           // cut at the end
      {"\xE4\xB8x", false},         // cut in the middle
      {"abcdefg\x80", false},       // a lone continuation byte after a word of ASCII
      {"\xCA\xB1\xBC\xE4", false},  // 时间 in GB18030
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_but_for_cut_end(c.bytes), c.utf8) << c.bytes;
}

TEST(RecordTextTest, PlatformConverterReadsGb18030) {
  std::string utf8;
  ASSERT_TRUE(utf8_from_gb18030(gb18030_of("练习中，需要帮助"), utf8));
  EXPECT_EQ(utf8, "练习中，需要帮助");
}

// The text's rows, each as its cells and how it ended.
std::vector<std::pair<std::vector<std::string>, CsvRows::Row>> split(std::string text) {
  CsvRows rows(text.data(), text.data() + text.size());
  std::vector<std::pair<std::vector<std::string>, CsvRows::Row>> split;
  std::vector<std::string_view> cells;
  for (CsvRows::Row got; (got = rows.next(cells)) != CsvRows::Row::none;)
    split.emplace_back(std::vector<std::string>(cells.begin(), cells.end()), got);
  return split;
}

// All but a text that itself begins with an apostrophe and a formula's
// first character: the writer leaves it as it is, so it reads as defused.
TEST(CsvRowsTest, EveryCellTheWriterWritesIsReadBack) {
  const std::vector<std::string> cells = {"",           "2x+1",         "=1+1",     "-2x+1",  "@SUM(A1)",
                                          "\tx",        "\rx",          "'quoted'", "a,b",    "say \"hi\"",
                                          "two\nlines", "王, \"小\"明", "\r\n",     "x\r\ny", ","};
  const auto rows = split(csv_row(cells) + csv_row(cells));
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& [read, ended] : rows) {
    EXPECT_EQ(read, cells);
    EXPECT_EQ(ended, CsvRows::Row::whole);
  }
}

TEST(CsvRowsTest, RowEndsAndCutRows) {
  using Row = CsvRows::Row;
  using Cells = std::vector<std::string>;
  struct Case {
    const char* text;
    std::vector<std::pair<Cells, Row>> rows;
  };
  const Case cases[] = {
      {"a,b\r\nc,d\r\n", {{{"a", "b"}, Row::whole}, {{"c", "d"}, Row::whole}}},
      {"a,b\nc,d\n", {{{"a", "b"}, Row::whole}, {{"c", "d"}, Row::whole}}},
      {"a,b\rc,d\r", {{{"a", "b"}, Row::whole}, {{"c", "d"}, Row::whole}}},
      {"a,b\r\nc,", {{{"a", "b"}, Row::whole}, {{"c", ""}, Row::cut}}},
      {"a,b\r\nc,d", {{{"a", "b"}, Row::whole}, {{"c", "d"}, Row::cut}}},
      {"a,\"b\r\nc", {{{"a", "b\r\nc"}, Row::cut}}},  // the text ends inside the quotes
      {"a,\"b\"", {{{"a", "b"}, Row::cut}}},
      {"\r\n\r\n", {{{""}, Row::whole}, {{""}, Row::whole}}},
      {"x\"y\",\"z\"w\n", {{{"x\"y\"", "zw"}, Row::whole}}},  // stray quotes as spreadsheets read them
  };
  for (const Case& c : cases) EXPECT_EQ(split(c.text), c.rows) << c.text;
}

}  // namespace
