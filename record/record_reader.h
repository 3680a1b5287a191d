// Reading records back: every session file under some folders, as rows,
// for the pupil's history, the class view and the report. It only ever
// reads: every file is opened read-only and nothing is made, moved or
// removed.
//
//   const std::string folders[] = {"/media/usb/pc01", "/media/usb/pc02"};
//   const RecordSet records = read_records(folders);
//   report_skips(records);  // one line on standard error per file set aside
//   for (const RecordFile& file : records.files)
//     for (const RecordRow& row : file.rows) ...
//
// What it reads:
// - Files: every regular file whose name ends in .csv (in any case) under
//   each folder, through its subfolders (links to folders are not followed);
//   a path given that is a file is read whatever its name. In the order of
//   their paths; a path met twice is read once.
// - Form: the header row begins with the eleven columns the program has
//   always written (csv.h); the columns 访问, 看答案 and 错误说明 that came
//   later are found by name after them, where present; other columns after
//   them are passed over. A file whose first row is not such a header is
//   not a record.
// - Text: UTF-8 with or without its byte-order mark, or GB18030
//   (record_text.h); rows ended by CR LF, LF or CR; standard CSV quoting
//   (quoted cells may hold commas, doubled quotes and line ends); the
//   apostrophe the writer puts before a formula-like text (= + - @, tab or
//   CR) is taken off again, any other apostrophe stays. (A text that itself
//   began with an apostrophe and one of those is written unchanged, so it
//   reads back without its apostrophe: the file cannot tell the two apart.)
// - Rows: a row without its row end at the very end of a file was cut short
//   (a power cut, a copy taken while the session wrote) and is skipped. A
//   row with fewer than eleven cells, more cells than the header (but for
//   empty ones, as spreadsheets add), a 时间 that is no time or a 提示,
//   用时 or 访问 that is no number is skipped. Blank rows are passed over.
//   Missing cells of the later columns read as empty.
// - Copies: a file whose rows are those of another, or the beginning of
//   them (copied while its session still ran), counts once, as the longer
//   (of two alike, the first by path). Rows are compared by their cells as
//   read (times to the minute where one has no seconds), so a copy saved
//   again by a spreadsheet in GB18030 is one too; bytes equal, or the
//   beginning of another file's, are so all the more.
// - Skips: each file, folder or group of rows set aside is listed once in
//   skips, with the path and the reason; rows of a file left out as a copy
//   are not listed.
// - A pupil given: only the files that hold rows of that pupil's are kept
//   (copies among them left out as above), and of them only those rows;
//   rows skipped in the other files are not listed.
//
// Cost: a little over twice what reading the files' bytes costs (bench/
// record_reader_bench.cpp). Memory: the files' texts and about 200 bytes a
// row (a class's year of 4,000 files: 50 MB); with a pupil given, only that
// pupil's files (7 MB for the same folder).
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record_text.h"

// A time as the rows carry it: seconds from 1970-01-01 00:00:00 on the
// clock of the computer that wrote them (its local time, no zone).
using RecordTime = long long;
// The day of the time, counted from 1970-01-01 (day 0).
int record_day(RecordTime time);
// The moment (seconds, as time_seconds gives them) on this computer's clock.
RecordTime local_record_time(long seconds);
// "2026-12-22 08:05:09" (the writer's form), "2026/12/22 8:05" (a
// spreadsheet's) and the like: year, month, day, hour, minute and perhaps
// seconds; none for a text that is no such time.
struct ReadTime {
  RecordTime time;
  bool has_seconds;
};
std::optional<ReadTime> read_record_time(std::string_view text);

// One row. Its texts point into the RecordFile that holds it.
struct RecordRow {
  RecordTime time = 0;                    // 时间
  bool time_has_seconds = true;           // false when a spreadsheet left them out
  std::string_view pupil = {};            // 学生, spaces around it taken off; empty: no name
  std::string_view unit = {};             // 单元
  std::string_view activity = {};         // 练习
  std::string_view number = {};           // 题号
  std::string_view problem = {};          // 题目
  std::string_view typed = {};            // 回答
  std::string_view result = {};           // 结果: 对, 错 or 看答案
  std::string_view mistake = {};          // 错误类型: the mistake's stable tag
  int hints = 0;                          // 提示: hints shown before this answer
  double seconds = 0;                     // 用时
  int visit = 0;                          // 访问, from 1; 0 in a file without the column
  bool answer_shown = false;              // 看答案 is 是
  std::string_view mistake_message = {};  // 错误说明: the mistake as the pupil was told it
};

struct RecordFile {
  std::string path = {};
  RecordEncoding encoding = RecordEncoding::utf8_with_bom;
  int columns = 0;                               // the header's
  std::vector<RecordRow> rows;                   // in the file's order (a pupil's only, when one was given)
  std::unique_ptr<const std::string> text = {};  // what the rows' texts point into
};

struct RecordSkip {
  enum class What { folder, file, rows };
  What what = What::file;
  std::string path = {};
  std::string reason = {};  // "not a record (its first row is not the record's header)"
  int rows = 0;             // for rows: how many
};

struct RecordDuplicate {
  std::string path = {};  // left out
  std::string kept = {};  // the file whose rows it holds, or the beginning of them
};

struct RecordSet {
  std::vector<RecordFile> files;  // every record read (with a pupil given, the pupil's), copies left out, by path
  std::vector<RecordDuplicate> duplicates;
  std::vector<RecordSkip> skips;
};

struct RecordReadOptions {
  // Only this pupil's rows are kept (as 学生 holds the name, spaces around
  // it aside; an empty name keeps the rows without one).
  std::optional<std::string> pupil;
};

// Every record under the folders (or the files given), as above.
RecordSet read_records(std::span<const std::string> folders, const RecordReadOptions& options = {});

// The same from files' bytes one at a time (read_records uses it; the web
// page hands it the rows it keeps and the files a teacher chose).
class RecordCollector {
 public:
  explicit RecordCollector(RecordReadOptions options = {});
  ~RecordCollector();
  RecordCollector(const RecordCollector&) = delete;
  RecordCollector& operator=(const RecordCollector&) = delete;

  // One file's bytes, under the path the skips and duplicates name, in
  // any of the encodings record_text reads. The files are kept in the order
  // they are added (read_records adds them by path).
  void add(std::string path, std::string bytes);
  // The same for a text already decoded (its encoding as it was read).
  // Rows that are UTF-8 already (the web page's) come in here, so that
  // reading them needs no decoder.
  void add_text(std::string path, RecordText text);
  // A file or folder that could not be read at all.
  void skip(RecordSkip skip);
  // Everything added, copies left out. The collector is empty afterwards.
  RecordSet finish();

 private:
  struct Read;
  RecordReadOptions options_;
  std::vector<Read> read_;
  std::vector<RecordSkip> skips_;
  std::vector<std::string_view> cells_;  // a row's, kept for the next
};

// One line per skip, each ended by a line end:
//   curvepark: records: FILE skipped: REASON
//   curvepark: records: FILE: 2 rows skipped: REASON
std::string skip_lines(const RecordSet& records);
// Writes skip_lines on standard error.
void report_skips(const RecordSet& records);
