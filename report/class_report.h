// The report without a display: curvepark --class FOLDER... --report FILE.html
// reads the records under the folders and writes FILE.html and FILE.csv
// beside it (report_html.h, report_csv.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "class_summary.h"

// The table's file for the page's: FILE.html (or .htm, in any case) gives
// FILE.csv; none for a name with neither ending.
std::optional<std::string> report_csv_path(const std::string& html_path);

// Reads, summarises on the day of now (seconds, as time_seconds gives them)
// and writes both files. Says each file set aside on standard error, then
// one line on standard output:
//   curvepark: 12 files read, 1 duplicate, 3 rows and 2 files skipped; wrote FILE.html and FILE.csv
// Returns 0; 2 with a message on standard error when a folder does not
// exist or holds no record, or when FILE.csv is a session record (nothing
// written then: a pupil's file is never written over); 1 when a file cannot
// be written.
int write_class_report(const std::vector<std::string>& folders, const std::string& html_path, long now);

// The two files' texts for the summary, the page's heading made at now
// (seconds, as time_seconds gives them): what write_class_report writes,
// and what the web page's class view offers to download.
struct ReportTexts {
  std::string html, csv;
};
ReportTexts class_report_texts(const ClassSummary& summary, long now);

inline constexpr int no_records_status = 2;
