/*
 * Turns record folders into two files, a page and a table beside it, without a display.
 * write_class_report first settles the table's path and turns down unusable arguments, then reads
 * and summarises the records, and builds both texts in memory before either file is opened.
 * Problems go to standard error and set the exit status; the closing line on standard output comes
 * only after both writes succeeded.
 */
#include "class_report.h"

#include <unistd.h>

#include <string_view>

#include "class_summary.h"
#include "files.h"
#include "platform.h"
#include "report_csv.h"
#include "report_html.h"
#include "report_text.h"

namespace {

// Only the text's letters are folded, and only ASCII ones, so the ending must be passed in lower
// case.
bool ends_with_any_case(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    const char c = text[text.size() - ending.size() + i];
    // 'H' becomes 'H' - 'A' + 'a' = 'h'; digits, dots and UTF-8 bytes are compared unchanged.
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ending[i]) return false;
  }
  return true;
}

// Writes the whole text to the file, made or emptied first.
bool write_file(const std::string& path, std::string_view text, std::string& reason) {
  SystemFile file;
  if (!make_or_empty_file(path, file)) {
    reason = "cannot make " + path + ": " + last_file_error();
    return false;
  }
  if (!write_all(file, text)) {
    reason = "cannot write " + path + ": " + last_file_error();
    return false;
  }
  return true;
}

// Whether the file there is a session record, which the table must never
// be written over (a report named after a pupil's file).
bool is_record(const std::string& path) {
  // The same reader as for the class folders decides, so a record here is whatever that reading
  // would count as one.
  const std::string paths[] = {path};
  return !read_records(paths).files.empty();
}

std::string counted(int n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::optional<std::string> report_csv_path(const std::string& html_path) {
  // "Class.HTML" gives "Class.csv". The size test must come before the look at the character in
  // front of the ending: it keeps that index in range, and a bare ".html" or "out/.html", which
  // has no name to keep, gives none.
  for (const std::string_view ending : {std::string_view(".html"), std::string_view(".htm")})
    if (ends_with_any_case(html_path, ending) && html_path.size() > ending.size() &&
        !separates_folders(html_path[html_path.size() - ending.size() - 1]))
      return html_path.substr(0, html_path.size() - ending.size()) + ".csv";
  return std::nullopt;
}

ReportTexts class_report_texts(const ClassSummary& summary, long now) {
  const ReportHeading heading{.made = minute_text(local_record_time(now)), .read = read_counts(summary.records)};
  return {class_html(summary, heading), class_csv(summary)};
}

int write_class_report(const std::vector<std::string>& folders, const std::string& html_path, long now) {
  const std::optional<std::string> csv_path = report_csv_path(html_path);
  if (!csv_path) {
    write_now(STDERR_FILENO, "curvepark: --report: " + html_path + ": the report's name must end in .html\n");
    return no_records_status;
  }
  if (is_record(*csv_path)) {
    write_now(STDERR_FILENO,
              "curvepark: --report: " + *csv_path + " is a session record; give the report a name of its own\n");
    return no_records_status;
  }
  RecordSet records = read_records(folders);
  if (const std::string missing = missing_records(folders, records); !missing.empty()) {
    write_now(STDERR_FILENO, missing);
    return no_records_status;
  }
  report_skips(records);
  // Counted before the next line moves the records into the summary; afterwards they are no longer
  // here to count.
  const ReadCounts read = read_counts(records);
  const ClassSummary summary = summarise_class(std::move(records), record_day(local_record_time(now)));
  const ReportTexts texts = class_report_texts(summary, now);
  std::string reason;
  // The page is written first. If it fails the table is not tried; if the table fails the page
  // stays on disk and the status is 1.
  if (!write_file(html_path, texts.html, reason) || !write_file(*csv_path, texts.csv, reason)) {
    write_now(STDERR_FILENO, "curvepark: --report: " + reason + "\n");
    return 1;
  }
  write_now(STDOUT_FILENO, "curvepark: " + counted(read.files, "file", "files") + " read, " +
                               counted(read.duplicates, "duplicate", "duplicates") + ", " +
                               counted(read.rows_skipped, "row", "rows") + " and " +
                               counted(read.files_skipped, "file", "files") + " skipped; wrote " + html_path + " and " +
                               *csv_path + "\n");
  return 0;
}
