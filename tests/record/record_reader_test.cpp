// Reading records back from folders: the old and the new form, the
// encodings and row ends they come in, copies counted once, and what is set
// aside and said.
#include "record_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "record_files.h"

namespace fs = std::filesystem;

namespace {

// A session's rows are 8 seconds apart, six to the minute from second 10: row 5 is at 08:00:50 and
// row 6 at 08:01:10. The minute is a single digit after "08:0", so at most 60 rows have a
// well-formed time. Sessions of different days share no row, which keeps them from being taken for
// copies.
std::vector<TestRow> session(int rows, const std::string& day = "2026-12-22", const std::string& pupil = "王小明") {
  std::vector<TestRow> made;
  for (int i = 0; i < rows; ++i) {
    TestRow row{.time = day + " 08:0" + std::to_string(i / 6) + ":" + std::to_string(10 + i % 6 * 8),
                .pupil = pupil,
                .number = std::to_string(i + 1)};
    // The second row of each three is a wrong answer with a tag and a message. The new row is
    // built in full before it is assigned, so reading the old row's time and number here is sound.
    if (i % 3 == 1)
      row = {.time = row.time,
             .pupil = pupil,
             .number = row.number,
             .result = "错",
             .mistake = "k-b-swapped",
             .message = "斜率和截距交换了"};
    made.push_back(row);
  }
  return made;
}

std::string lf_only(std::string text) {
  std::string out;
  for (const char c : text)
    if (c != '\r') out += c;
  return out;
}

// Cuts by length without looking, so the text must begin with the mark. It goes before a
// conversion to GB18030, which would otherwise carry the mark along as a character.
std::string without_bom(const std::string& text) { return text.substr(utf8_bom.size()); }

// A spreadsheet's times: "2026/12/22 8:05", no seconds.
std::string spreadsheet_time(const std::string& time) {
  // The cuts are at fixed places, so the time must be in the writer's form, "2026-12-22 08:05:09".
  // Going through a number drops the hour's leading zero: "08" becomes 8.
  const int hour = std::stoi(time.substr(11, 2));
  return time.substr(0, 4) + "/" + time.substr(5, 2) + "/" + time.substr(8, 2) + " " + std::to_string(hour) + ":" +
         time.substr(14, 2);
}

RecordSet read_folder(const ScratchFolder& folder, const RecordReadOptions& options = {}) {
  const std::string folders[] = {folder.path().string()};
  return read_records(folders, options);
}

// File names only, since the scratch folder's path differs from run to run. The order is kept, so
// a comparison checks that too.
std::vector<std::string> names(const std::vector<RecordFile>& files) {
  std::vector<std::string> found;
  for (const RecordFile& file : files) found.push_back(fs::path(file.path).filename().string());
  return found;
}

// Compares the cells other than the time, which the caller checks because a spreadsheet's copy has
// lost its seconds. The old form has no visit, shown answer or message, so there the reader must
// give 0, false and empty text, whatever the written row holds.
void expect_row(const RecordRow& read, const TestRow& written, bool new_form, const std::string& what) {
  EXPECT_EQ(read.pupil, written.pupil) << what;
  EXPECT_EQ(read.unit, written.unit) << what;
  EXPECT_EQ(read.activity, written.activity) << what;
  EXPECT_EQ(read.number, written.number) << what;
  EXPECT_EQ(read.problem, written.problem) << what;
  EXPECT_EQ(read.typed, written.typed) << what;
  EXPECT_EQ(read.result, written.result) << what;
  EXPECT_EQ(read.mistake, written.mistake) << what;
  EXPECT_EQ(read.hints, std::stoi(written.hints)) << what;
  EXPECT_EQ(read.seconds, std::stod(written.seconds)) << what;
  EXPECT_EQ(read.visit, new_form ? std::stoi(written.visit) : 0) << what;
  EXPECT_EQ(read.answer_shown, new_form && written.shown == "是") << what;
  EXPECT_EQ(read.mistake_message, new_form ? written.message : "") << what;
}

TEST(RecordReaderTest, EveryFormIsReadBackCellForCell) {
  // The second row needs quoting for its comma, quotes and line break, begins a cell with "=", and
  // has seconds in exponent form. The third has an empty cell in the middle and fills the later
  // columns with values other than their defaults.
  const std::vector<TestRow> rows = {
      {},
      {.pupil = "李,雷",
       .problem = "say \"hi\"\nnext",
       .typed = "=1+1",
       .result = "错",
       .hints = "2",
       .seconds = "1e-05"},
      {.time = "2026-12-22 08:06:00",
       .number = "2",
       .typed = "",
       .result = "看答案",
       .mistake = "k-b-swapped",
       .visit = "2",
       .shown = "是",
       .message = "斜率和截距交换了"},
  };
  struct Case {
    const char* what;
    std::string bytes;
    RecordEncoding encoding;
    int columns;
    bool seconds;  // the times keep their seconds
  };
  // Built by hand without the byte order mark, and with only the times rewritten, so the other
  // cells must still match the rows above.
  std::string resaved_old = std::string(eleven_column_header) + "\r\n";
  for (TestRow row : rows) {
    row.time = spreadsheet_time(row.time);
    resaved_old += old_row(row);
  }
  const Case cases[] = {
      {"the old form, as the writer made it", old_file(rows), RecordEncoding::utf8_with_bom, 11, true},
      {"the old form with LF and no mark", lf_only(without_bom(old_file(rows))), RecordEncoding::utf8, 11, true},
      {"the new form", new_file(rows), RecordEncoding::utf8_with_bom, 14, true},
      {"the new form saved again in GB18030", gb18030_of(without_bom(new_file(rows))), RecordEncoding::gb18030, 14,
       true},
      {"the old form saved again by a spreadsheet", gb18030_of(resaved_old), RecordEncoding::gb18030, 11, false},
  };
  for (const Case& c : cases) {
    // A new folder for each case: the cases hold the same rows, and in one folder they would be
    // set aside as copies of one another.
    const ScratchFolder folder;
    folder.write("session.csv", c.bytes);
    const RecordSet read = read_folder(folder);
    ASSERT_EQ(read.files.size(), 1u) << c.what;
    EXPECT_TRUE(read.skips.empty()) << c.what << ": " << skip_lines(read);
    const RecordFile& file = read.files[0];
    EXPECT_EQ(file.encoding, c.encoding) << c.what;
    EXPECT_EQ(file.columns, c.columns) << c.what;
    ASSERT_EQ(file.rows.size(), rows.size()) << c.what;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      expect_row(file.rows[i], rows[i], c.columns == 14, c.what);
      const ReadTime time = *read_record_time(rows[i].time);
      // Whole division drops the seconds where the form had none: 08:05:09 is expected as
      // 08:05:00.
      EXPECT_EQ(file.rows[i].time, c.seconds ? time.time : time.time / 60 * 60) << c.what;
      EXPECT_EQ(file.rows[i].time_has_seconds, c.seconds) << c.what;
    }
  }
}

TEST(RecordReaderTest, ColumnsAfterTheKnownOnesArePassedOver) {
  const ScratchFolder folder;
  const TestRow row{.visit = "3", .shown = "是"};
  // The later columns stand in another order than the writer's, with an unknown one, 备注, among
  // them. They must be found by their names in the header, not by their places.
  const std::string name_then_more =
      std::string(utf8_bom) + std::string(eleven_column_header) + ",错误说明,备注,访问,看答案\r\n";
  folder.write("more.csv", name_then_more +
                               csv_row(std::vector<std::string>{row.time, row.pupil, row.unit, row.activity, row.number,
                                                                row.problem, row.typed, row.result, "tag", "0", "12",
                                                                "说明", "老师的话", "3", "是"}) +
                               old_row(row));  // a row missing the later cells
  const RecordSet read = read_folder(folder);
  ASSERT_EQ(read.files.size(), 1u);
  ASSERT_EQ(read.files[0].rows.size(), 2u) << skip_lines(read);
  const RecordRow& first = read.files[0].rows[0];
  EXPECT_EQ(first.mistake_message, "说明");
  EXPECT_EQ(first.visit, 3);
  EXPECT_TRUE(first.answer_shown);
  const RecordRow& second = read.files[0].rows[1];
  // The row written had visit 3 and the answer shown, but old_row leaves both out, so missing
  // cells read as the defaults and not as a fault of the row.
  EXPECT_EQ(second.visit, 0);
  EXPECT_FALSE(second.answer_shown);
  EXPECT_EQ(second.mistake_message, "");
}

TEST(RecordReaderTest, CopiesCountOnceAsTheLonger) {
  const ScratchFolder folder;
  const std::string whole = new_file(session(10));
  const std::string other = new_file(session(6, "2026-12-23"));
  folder.write("pc01/2026-12-22_08-00-10.csv", whole);
  folder.write("pc01/copy.csv", whole);                                  // the same bytes
  folder.write("0-taken-early.csv", whole.substr(0, whole.size() / 2));  // mid-session, its last row cut
  folder.write("pc02/2026-12-23_08-00-10.csv", other);
  std::vector<TestRow> resaved = session(6, "2026-12-23");  // a spreadsheet's copy: GB18030, no seconds
  // The copy's six times all become "8:00", so the reader has to match it to the original without
  // the seconds. Both have six rows, and the one with seconds is kept.
  for (TestRow& row : resaved) row.time = spreadsheet_time(row.time);
  folder.write("pc02/resaved.csv", gb18030_of(without_bom(new_file(resaved))));
  folder.write("pc02/begun.csv", new_file(session(1, "2026-12-23")));  // its first row only
  const RecordSet read = read_folder(folder);
  EXPECT_EQ(names(read.files), (std::vector<std::string>{"2026-12-22_08-00-10.csv", "2026-12-23_08-00-10.csv"}));
  EXPECT_EQ(read.files[0].rows.size(), 10u);
  EXPECT_EQ(read.files[1].rows.size(), 6u);
  // Keyed by the copy's name, so the test doesn't depend on the order in which copies are
  // reported.
  std::map<std::string, std::string> copies;
  for (const RecordDuplicate& copy : read.duplicates)
    copies[fs::path(copy.path).filename().string()] = fs::path(copy.kept).filename().string();
  EXPECT_EQ(copies, (std::map<std::string, std::string>{{"0-taken-early.csv", "2026-12-22_08-00-10.csv"},
                                                        {"copy.csv", "2026-12-22_08-00-10.csv"},
                                                        {"resaved.csv", "2026-12-23_08-00-10.csv"},
                                                        {"begun.csv", "2026-12-23_08-00-10.csv"}}));
  EXPECT_TRUE(read.skips.empty()) << skip_lines(read);  // a copy's cut row is no news
}

TEST(RecordReaderTest, WhatIsNoRecordIsSetAsideAndSaidOnce) {
  const ScratchFolder folder;
  const std::string good = old_file(session(4));
  // Thirty bytes end well before the row's last cell and have no row end, as when writing stopped
  // midway.
  folder.write("a-cut.csv", good + old_row({.time = "2026-12-22 09:00:00"}).substr(0, 30));
  std::string bad = old_file(session(3, "2026-12-24"));
  // Four bad rows, each for its own reason: no time, too few cells, hints that are no number, and
  // negative seconds. The header is row 1 and the good rows are 2 to 4, so the first bad one is
  // row 5.
  bad += old_row({.time = "yesterday"}) + "2026-12-24 09:00:00,王小明,一次函数\r\n" +
         old_row({.time = "2026-12-24 09:01:00", .hints = "two"}) +
         old_row({.time = "2026-12-24 09:02:00", .seconds = "-3"});
  bad += "\r\n,,,,,,,,,,,\r\n";  // blank rows, as spreadsheets leave them
  folder.write("b-edited.csv", bad);
  folder.write("c-notes.csv", "hello,world\r\n1,2\r\n");
  folder.write("d-empty.csv", "");
  folder.write("名单.txt", "王小明\n李雷\n");  // not a .csv: not looked at
  const std::string folders[] = {folder.path().string(), (folder.path() / "missing").string()};
  const RecordSet read = read_records(folders);
  EXPECT_EQ(names(read.files), (std::vector<std::string>{"a-cut.csv", "b-edited.csv"}));
  EXPECT_EQ(read.files[0].rows.size(), 4u);
  EXPECT_EQ(read.files[1].rows.size(), 3u);
  const std::string at = folder.path().string() + "/";
  // The order is by kind before path: folders, then whole files, then rows within files that were
  // read, so c-notes.csv comes before a-cut.csv. The blank rows are not in the count of 4, and
  // only the first bad row's reason is given.
  EXPECT_EQ(skip_lines(read),
            "curvepark: records: " + at +
                "missing skipped: no such folder\n"
                "curvepark: records: " +
                at +
                "c-notes.csv skipped: not a record (its first row is not the record's header)\n"
                "curvepark: records: " +
                at +
                "d-empty.csv skipped: empty\n"
                "curvepark: records: " +
                at +
                "a-cut.csv: 1 row skipped: the last row is cut short\n"
                "curvepark: records: " +
                at + "b-edited.csv: 4 rows skipped: not in the record's form (the first, row 5: 时间 is not a time)\n");
  // Capture has to start before report_skips, which must write the same text to the standard error
  // as skip_lines gives.
  testing::internal::CaptureStderr();
  report_skips(read);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), skip_lines(read));
  ASSERT_EQ(read.skips.size(), 5u);
  EXPECT_EQ(read.skips[0].what, RecordSkip::What::folder);
  EXPECT_EQ(read.skips[1].what, RecordSkip::What::file);
  EXPECT_EQ(read.skips[4].what, RecordSkip::What::rows);
  EXPECT_EQ(read.skips[4].rows, 4);
}

// Every file's bytes and time, and the folder's names.
std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const fs::path& folder) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> seen;
  // Folders are listed too, with empty bytes. A folder's time changes when a name in it is made or
  // removed, so even a temporary file that was deleted again would show.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::string bytes;
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      bytes = text.str();
    }
    seen[entry.path().string()] = {bytes, entry.last_write_time()};
  }
  return seen;
}

TEST(RecordReaderTest, NothingReadIsChanged) {
  const ScratchFolder folder;
  const std::string whole = old_file(session(5));
  folder.write("a.csv", whole);
  // With the record, a copy cut short, a file that is no record and a read-only one, the reader
  // takes its different ways through a file, and none may write.
  folder.write("sub/a-copy.csv", whole.substr(0, whole.size() - 7));
  folder.write("sub/notes.csv", "hello\n");
  const std::string locked = folder.write("sub/locked.csv", new_file(session(2, "2026-12-25")));
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Taken after the last write and before the read, so a difference can only come from reading.
  const auto before = snapshot(folder.path());
  const RecordSet read = read_folder(folder);
  // a.csv and the read-only file. The latter must be opened for reading alone.
  EXPECT_EQ(read.files.size(), 2u);
  EXPECT_EQ(snapshot(folder.path()), before);
}

TEST(RecordReaderTest, SubfoldersAndAnyCaseOfTheNameAreSearchedAndFilesGivenRead) {
  const ScratchFolder folder;
  folder.write("room/pc01/usb/2026-12-22.CSV", old_file(session(2)));
  const std::string given = folder.write("elsewhere/record.txt", old_file(session(3, "2026-12-23")));
  // A file named directly is read though it doesn't end in .csv, while inside a folder such a file
  // is passed over. The folder given twice is searched to one result, and its file is not reported
  // as a copy of itself.
  const std::string folders[] = {(folder.path() / "room").string(), given, (folder.path() / "room").string()};
  const RecordSet read = read_records(folders);
  // By path, not by time or by the order given: "elsewhere" comes before "room" though its record
  // is a day later.
  EXPECT_EQ(names(read.files), (std::vector<std::string>{"record.txt", "2026-12-22.CSV"}));
  EXPECT_TRUE(read.duplicates.empty());
}

// A file's text is held at its size, whatever the reads it took: a class's
// year of 4 KB files must not hold a reading buffer's 64 KiB each.
TEST(RecordReaderTest, AFilesTextIsHeldAtItsSize) {
  const ScratchFolder folder;
  folder.write("small.csv", new_file(session(3)));
  folder.write("longer.csv", new_file(session(50, "2026-12-23")));
  folder.write("lf.csv", lf_only(new_file(session(5, "2026-12-24"))));
  // The re-encoded file matters here: its Chinese characters grow from two bytes to three in
  // UTF-8, so the size on disk is no measure for the converted text.
  folder.write("gb18030.csv", gb18030_of(without_bom(new_file(session(50, "2026-12-25")))));
  const RecordSet read = read_folder(folder);
  // The four sessions are of different days, so none drops out as a copy and all four are
  // measured.
  ASSERT_EQ(read.files.size(), 4u);
  for (const RecordFile& file : read.files)
    EXPECT_LE(file.text->capacity(), file.text->size() + 64) << file.path << ": " << file.text->size() << " bytes";
}

TEST(RecordReaderTest, OnlyTheGivenPupilsRowsAreKept) {
  const ScratchFolder folder;
  std::vector<TestRow> rows = session(3);
  // Spaces around a name don't make another pupil, neither in a row nor in the name asked for,
  // which is " 李雷" below.
  rows[1].pupil = "  李雷 ";
  rows.push_back({.pupil = ""});
  rows.push_back({.pupil = " "});
  folder.write("shared.csv", new_file(rows));
  folder.write("other.csv", new_file(session(4, "2026-12-23", "李雷")));
  struct Case {
    std::optional<std::string> pupil;
    std::size_t rows, files;  // only the files with rows of the pupil's
  };
  // No pupil given means everyone, 5 + 4 = 9 rows; an empty name means the rows without one, here
  // the empty cell and the single space. 李雷 has one row in the shared file and four in the other.
  // A pupil without rows leaves no files at all.
  const Case cases[] = {{std::nullopt, 9, 2}, {"王小明", 2, 1}, {" 李雷", 5, 2}, {"", 2, 1}, {"韩梅梅", 0, 0}};
  for (const Case& c : cases) {
    const RecordSet read = read_folder(folder, {.pupil = c.pupil});
    std::size_t rows_kept = 0;
    for (const RecordFile& file : read.files) {
      rows_kept += file.rows.size();
      for (const RecordRow& row : file.rows)
        if (c.pupil) {
          // The name comes back trimmed, so the one asked for with a space is compared without it.
          EXPECT_EQ(row.pupil, c.pupil == " 李雷" ? "李雷" : *c.pupil);
        }
    }
    EXPECT_EQ(rows_kept, c.rows) << c.pupil.value_or("(everyone)");
    EXPECT_EQ(read.files.size(), c.files) << c.pupil.value_or("(everyone)");
  }
}

TEST(RecordReaderTest, TimesInTheFormsWritersUse) {
  const long long day = 20444;  // 2025-12-22 from 1970-01-01
  struct Case {
    const char* text;
    std::optional<RecordTime> time;
    bool seconds;
  };
  // The leap day is 662 days before the day above. The start of 1970 is a true time of 0, so
  // failure has to be an empty result and not a zero. Refused are a month 13, an hour 24, text
  // after the seconds and a date without a time.
  const Case cases[] = {
      {"2025-12-22 08:05:09", day * 86400 + 8 * 3600 + 5 * 60 + 9, true},
      {"2025/12/22 8:05", day * 86400 + 8 * 3600 + 5 * 60, false},
      {"2025-12-22 08:05", day * 86400 + 8 * 3600 + 5 * 60, false},
      {"2025.12.22  23:59:59", day * 86400 + 86399, true},
      {"2024-02-29 00:00:00", (day - 662) * 86400, true},
      {"1970-01-01 00:00:00", 0, true},
      {"", std::nullopt, false},
      {"yesterday", std::nullopt, false},
      {"2025-13-01 08:00:00", std::nullopt, false},
      {"2025-12-22 24:00:00", std::nullopt, false},
      {"2025-12-22 08:05:09x", std::nullopt, false},
      {"2025-12-22", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const auto read = read_record_time(c.text);
    ASSERT_EQ(read.has_value(), c.time.has_value()) << c.text;
    // Both are empty here, the line above having ended the test if they differed, so there is no
    // value to compare.
    if (!read) continue;
    EXPECT_EQ(read->time, *c.time) << c.text;
    EXPECT_EQ(read->has_seconds, c.seconds) << c.text;
    // The day number drops the time of day: 23:59:59 on day 20444 still gives 20444.
    EXPECT_EQ(record_day(read->time), read->time / 86400) << c.text;
  }
}

}  // namespace
