/*
 * Writes the summary as CSV text, walking the grid pupil by pupil and, within each, in activity
 * order. Each row passes through csv_row, and the seconds through plain_seconds.
 */
#include "report_csv.h"

#include <vector>

#include "csv.h"
#include "number_text.h"

std::string plain_seconds(double seconds) {
  std::string shown = fixed_text(seconds, 1);
  if (shown.ends_with(".0")) shown.resize(shown.size() - 2);
  // 12.0 gives "12" and 7.5 stays "7.5"; a tiny negative such as -0.04 rounds to "-0.0", is cut to
  // "-0" and ends as "0".
  return shown == "-0" ? "0" : shown;
}

std::string class_csv(const ClassSummary& summary) {
  std::string csv = std::string(utf8_bom) + std::string(class_csv_header) + std::string(row_end);
  for (std::size_t p = 0; p < summary.pupils.size(); ++p) {
    for (std::size_t a = 0; a < summary.activities.size(); ++a) {
      const PupilActivity& cell = summary.at(p, a);
      const ProblemCounts& c = cell.counts;
      const std::vector<std::string> cells = {std::string(summary.pupils[p]),
                                              std::string(summary.activities[a].unit),
                                              std::string(summary.activities[a].activity),
                                              std::to_string(c.problems),
                                              std::to_string(c.right_first_try),
                                              std::to_string(c.right_in_end),
                                              std::to_string(c.answer_shown),
                                              plain_seconds(c.seconds),
                                              std::string(mastery_text(cell.mastery.state))};
      csv += csv_row(cells);
    }
  }
  return csv;
}
