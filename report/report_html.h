// The report as one HTML page: UTF-8, everything inline (styles and the
// bar charts as SVG; no script, no font, no picture fetched, and the page
// says so to the browser), laid out to print on A4. The same tables as the
// class view: per activity, the grid of pupils against activities, a part
// per pupil; a switch at the top hides the names (for a projector), in
// print too.
#pragma once

#include <string>
#include <string_view>

#include "class_summary.h"

struct ReportHeading {
  std::string made;  // when the report was made: "2027-01-02 08:05"
  ReadCounts read;
};

std::string class_html(const ClassSummary& summary, const ReportHeading& heading);

// The text with & < > " and ' written as HTML's references.
std::string html_escaped(std::string_view text);
