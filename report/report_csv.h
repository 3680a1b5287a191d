// The report's table for a spreadsheet: one row per pupil and activity of
// the class (an activity the pupil never tried too, with 未练习), in the
// record's file form: UTF-8 with a byte-order mark, rows ended by CR LF,
// formula-like cells defused (csv.h), numbers as plain numbers.
#pragma once

#include <string>
#include <string_view>

#include "class_summary.h"

inline constexpr std::string_view class_csv_header = "学生,单元,练习,题数,首次对,最终对,看答案,用时,状态";

// 用时 is the seconds summed over the rows, to a tenth: 12, 7.5.
std::string class_csv(const ClassSummary& summary);
// Seconds as the report writes them: "12", "7.5" (to a tenth, no trailing zero).
std::string plain_seconds(double seconds);
