// The session record's file format: comma-separated cells, quoted where they
// must be, each row ended by CR LF; a file begins with the UTF-8 byte-order
// mark and the header row.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The header row's cells, in the order of every row: the eleven the record
// has always had, then the visit of the activity in the session (from 1),
// 是 where the answer had been shown, and the mistake's name as the pupil
// was told it.
inline constexpr std::string_view record_header =
    "时间,学生,单元,练习,题号,题目,回答,结果,错误类型,提示,用时,访问,看答案,错误说明";
// The header of the records written before those three columns came (which
// the readers still take).
inline constexpr std::string_view eleven_column_header = "时间,学生,单元,练习,题号,题目,回答,结果,错误类型,提示,用时";
inline constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";
inline constexpr std::string_view row_end = "\r\n";

// One cell as the file holds it. A text a spreadsheet would take for a
// formula (beginning with = + - @, a tab or a carriage return) gets a
// leading apostrophe; a text holding a comma, a quote or a line break is
// put in quotes, its quotes doubled.
std::string csv_cell(std::string_view text);
// The cells joined by commas, with the row end.
std::string csv_row(std::span<const std::string> cells);
// What a session's file begins with: the byte-order mark and the header row.
std::string csv_file_head();
