// The class's report: the table's rows number by number against the
// fixture's hand-counted figures, the page's tables and charts, and what a
// folder without records gets.
#include "class_report.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "class_fixture.h"
#include "report_csv.h"
#include "report_html.h"

namespace {

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Standard output and error of a call, as text.
struct Output {
  int status;
  std::string out, err;
};
template <typename Call>
Output captured(Call call) {
  char out_name[] = "/tmp/curvepark-out-XXXXXX", err_name[] = "/tmp/curvepark-err-XXXXXX";
  const int out = ::mkstemp(out_name), err = ::mkstemp(err_name);
  const int saved_out = ::dup(STDOUT_FILENO), saved_err = ::dup(STDERR_FILENO);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  const int status = call();
  ::dup2(saved_out, STDOUT_FILENO);
  ::dup2(saved_err, STDERR_FILENO);
  for (const int fd : {out, err, saved_out, saved_err}) ::close(fd);
  Output output{status, file_text(out_name), file_text(err_name)};
  ::unlink(out_name);
  ::unlink(err_name);
  return output;
}

std::vector<std::string> csv_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ClassReport, TheTablesRowsAreTheHandCountedFigures) {
  const ScratchFolder records, out;
  write_class_fixture(records.path());
  const std::vector<std::string> folders = {records.path().string()};
  const std::string html = (out.path() / "报告.html").string();
  const Output run = captured([&] { return write_class_report(folders, html, fixture_now()); });
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "curvepark: 4 files read, 3 duplicates, 1 row and 1 file skipped; wrote " + html + " and " +
                         (out.path() / "报告.csv").string() + "\n");
  // Each set-aside said once, by name.
  EXPECT_EQ(count_of(run.err, "notes.csv"), 1) << run.err;
  EXPECT_EQ(count_of(run.err, "2026-12-22_08-00-00.csv: 1 row skipped"), 1) << run.err;
  EXPECT_EQ(count_of(run.err, "\n"), 2) << run.err;

  const std::string csv = file_text(out.path() / "报告.csv");
  ASSERT_TRUE(csv.starts_with(utf8_bom));
  ASSERT_TRUE(csv.ends_with("\r\n"));
  EXPECT_EQ(csv_lines(csv.substr(utf8_bom.size())), class_fixture_rows);
  EXPECT_EQ(count_of(csv, "\n"), count_of(csv, "\r\n"));
}

TEST(ClassReport, ThePageHasTheTablesAndChartsAndFetchesNothing) {
  const ScratchFolder records;
  write_class_fixture(records.path());
  const std::string folders[] = {records.path().string()};
  const ClassSummary summary = summarise_class(read_records(folders), record_day(local_record_time(fixture_now())));
  const std::string html = class_html(summary, {.made = "2026-12-22 12:00", .read = read_counts(summary.records)});
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("default-src 'none'"), std::string::npos);
  for (const char* fetching : {"src=", "href=", "url(", "@import", "<script"})
    EXPECT_EQ(html.find(fetching), std::string::npos) << fetching;
  EXPECT_EQ(count_of(html, "<svg"), 2);
  // Two bars of right at the first try (28% and 33%), three of mistakes.
  EXPECT_EQ(count_of(html, "class=\"bar\""), 5);
  EXPECT_NE(html.find("28%（最终 94%）"), std::string::npos);
  // The practice table's figures as the class view has them: pupils, problems,
  // right at the first try, right in the end, answer shown.
  EXPECT_NE(html.find("<th>最终对</th><th>看答案</th><th>常见错误"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"n\">3</td><td class=\"n\">18</td><td class=\"n\">28%</td><td class=\"n\">94%</td>"
                      "<td class=\"n\">6%</td>"),
            std::string::npos);
  EXPECT_NE(html.find("33%（最终 67%）"), std::string::npos);
  // Named as the pupils were told, the old file's tag counted with them.
  EXPECT_NE(html.find("k和b的位置颠倒了<span class=\"count\">（13 次，3 人）"), std::string::npos);
  EXPECT_NE(html.find("顶点的符号弄反了<span class=\"count\">（2 次，1 人）"), std::string::npos);
  EXPECT_NE(html.find("丢了负号<span class=\"count\">（1 次，1 人）"), std::string::npos);
  EXPECT_EQ(html.find("k-b-swapped"), std::string::npos);
  // Each name once in the grid and once over its part, each with its stand-in.
  for (const char* name : {"王小明", "李华", "张伟"})
    EXPECT_EQ(count_of(html, std::string(">") + name + "<"), 2) << name;
  EXPECT_EQ(count_of(html, "<span class=\"anon\">学生 "), 6);
  EXPECT_NE(html.find("id=\"hide-names\""), std::string::npos);
  EXPECT_NE(html.find("size: A4"), std::string::npos);
}

TEST(ClassReport, NamesAndTextsFromTheFilesAreText) {
  const ScratchFolder records;
  records.write("a.csv", new_file({{.pupil = "<b>&\"'", .activity = "=1+1"}}));
  const std::string folders[] = {records.path().string()};
  const ClassSummary summary = summarise_class(read_records(folders), 0);
  const std::string html = class_html(summary, {});
  EXPECT_EQ(html.find("<b>&"), std::string::npos);
  EXPECT_NE(html.find("&lt;b&gt;&amp;&quot;&#39;"), std::string::npos);
  // The table defuses the formula-like activity as the record did.
  EXPECT_NE(class_csv(summary).find(",'=1+1,"), std::string::npos);
}

TEST(ClassReport, AFolderWithoutRecordsWritesNothingAndEndsWithTwo) {
  const ScratchFolder records, empty, out;
  write_class_fixture(records.path());
  empty.write("notes.csv", "a,b\r\n");
  const std::string html = (out.path() / "r.html").string();
  struct Case {
    std::vector<std::string> folders;
    std::string html, said;
  };
  const std::vector<Case> cases = {
      {{(records.path() / "missing").string()}, html, "missing: no such folder"},
      {{records.path().string(), empty.path().string()}, html, empty.path().string() + ": no record in it"},
      {{records.path().string()}, (out.path() / "r.txt").string(), "must end in .html"},
  };
  for (const Case& c : cases) {
    const Output run = captured([&] { return write_class_report(c.folders, c.html, fixture_now()); });
    EXPECT_EQ(run.status, no_records_status) << c.said;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(std::filesystem::is_empty(out.path())) << c.said;
  }
}

// A report named after a session record (in the folders read or elsewhere)
// would write its table over the pupil's rows: it is refused, and nothing
// is written; a report's own table from an earlier run is written again.
TEST(ClassReport, ARecordIsNeverWrittenOverByTheTable) {
  const ScratchFolder records, out;
  write_class_fixture(records.path());
  const std::filesystem::path record = records.path() / "pc02" / "2026-12-22_09-00-00.csv";
  const std::filesystem::path saved_again = records.path() / "pc02" / "saved-again.csv";
  const std::filesystem::path elsewhere = out.path() / "elsewhere.csv";
  std::filesystem::copy_file(record, elsewhere);
  for (const std::filesystem::path& csv : {record, saved_again, elsewhere}) {
    const std::string before = file_text(csv);
    std::filesystem::path html = csv;
    html.replace_extension(".html");
    const Output run =
        captured([&] { return write_class_report({records.path().string()}, html.string(), fixture_now()); });
    EXPECT_EQ(run.status, no_records_status) << csv;
    EXPECT_NE(run.err.find(csv.string() + " is a session record"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(file_text(csv), before) << csv;
    EXPECT_FALSE(std::filesystem::exists(html)) << html;
  }
  const std::string html = (out.path() / "r.html").string();
  for (int run = 0; run < 2; ++run)
    EXPECT_EQ(captured([&] { return write_class_report({records.path().string()}, html, fixture_now()); }).status, 0);
}

TEST(ClassReport, TheTablesFileIsNamedAfterThePages) {
  EXPECT_EQ(report_csv_path("out/班级.html"), "out/班级.csv");
  EXPECT_EQ(report_csv_path("R.HTM"), "R.csv");
  EXPECT_EQ(report_csv_path("r.txt"), std::nullopt);
  EXPECT_EQ(report_csv_path("out/.html"), std::nullopt);
  EXPECT_EQ(plain_seconds(7.5), "7.5");
  EXPECT_EQ(plain_seconds(12.0000001), "12");
}

}  // namespace
