/*
 * Arranges the records read into a pupil by activity grid, and derives the counts and short names
 * that the reports print. summarise_class groups the records' rows into problems, tallies and
 * sorts the activities, orders the pupils, and then fills one cell per group. The remaining
 * functions work on the finished tallies or on the reader's lists of files, duplicates and skips.
 * Names are passed around as views, so the records have to outlive them.
 */
#include "class_summary.h"

#include <algorithm>
#include <map>

#include "activity_order.h"
#include "files.h"
#include "text_utf8.h"

namespace {

constexpr std::string_view full_width_colon = "：";

// The bytes of the UTF-8 character the text begins with.
std::string_view first_character(std::string_view text) {
  if (text.empty()) return text;
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte alone gives the length, so the text should be valid UTF-8; the min keeps a
  // character cut off at the end from reaching past the text.
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return text.substr(0, std::min(length, text.size()));
}

// The digits ０ to ９ are the bytes EF BC 90 to EF BC 99.
bool full_width_digit(std::string_view character) {
  return character.size() == 3 && character.substr(0, 2) == "\xEF\xBC" &&
         static_cast<unsigned char>(character[2]) >= 0x90 && static_cast<unsigned char>(character[2]) <= 0x99;
}

// A plain prefix is not enough: "a/bc" starts with "a/b" but is not under it. Equal paths count,
// for a file given by itself, and so does a folder given with its separator, as in "a/". The size
// test comes first so that path[folder.size()] is read only when it exists.
bool under(std::string_view path, std::string_view folder) {
  if (!path.starts_with(folder)) return false;
  return path.size() == folder.size() || separates_folders(path[folder.size()]) ||
         (!folder.empty() && separates_folders(folder.back()));
}

}  // namespace

ClassSummary summarise_class(RecordSet records, int today) {
  // The records move in before grouping, since the groups, tallies and pupil names are views that
  // must point into the summary's own copy.
  ClassSummary summary{.records = std::move(records), .activities = {}, .pupils = {}, .grid = {}};
  const std::vector<PupilProblems> groups = group_problems(summary.records);
  summary.activities = tally_activities(groups);
  std::stable_sort(summary.activities.begin(), summary.activities.end(),
                   [](const ActivityTally& a, const ActivityTally& b) {
                     return activity_before(a.unit, a.activity, b.unit, b.activity);
                   });
  // Filled after the sort, because it holds each activity's final column.
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> column;
  for (std::size_t i = 0; i < summary.activities.size(); ++i)
    column[{summary.activities[i].unit, summary.activities[i].activity}] = i;
  // Pupils as a Chinese class list orders them (the same pupil's groups
  // come one after the other).
  std::map<std::string, std::string_view> by_key;
  for (const PupilProblems& group : groups) by_key.emplace(chinese_order_key(group.pupil), group.pupil);
  std::map<std::string_view, std::size_t> row;
  for (const auto& [key, pupil] : by_key) {
    row.emplace(pupil, summary.pupils.size());
    summary.pupils.push_back(pupil);
  }
  // Cells start at their defaults, and those no group reaches stay so. With 3 activities, row 2
  // and column 1 are cell 2 * 3 + 1 = 7, the layout at() reads.
  summary.grid.resize(summary.pupils.size() * summary.activities.size());
  for (const PupilProblems& group : groups) {
    PupilActivity& cell =
        summary.grid[row[group.pupil] * summary.activities.size() + column[{group.unit, group.activity}]];
    // Assigned, not added: this relies on one group per pupil and activity.
    cell.counts = count_problems(group.problems);
    cell.mastery = mastery_of(group.problems, today);
  }
  return summary;
}

ReadCounts read_counts(const RecordSet& records) {
  ReadCounts counts{.files = static_cast<int>(records.files.size()),
                    .duplicates = static_cast<int>(records.duplicates.size())};
  for (const RecordSkip& skip : records.skips) {
    // A rows skip adds the number of rows it covers; any other kind counts as one file.
    if (skip.what == RecordSkip::What::rows)
      counts.rows_skipped += skip.rows;
    else
      ++counts.files_skipped;
  }
  return counts;
}

std::string_view mistake_name(const MistakeTally& mistake) {
  if (mistake.message.empty()) return mistake.tag;
  const std::size_t colon = mistake.message.find(full_width_colon);
  // The find gives a byte offset, which is the length of the part before the colon. A message that
  // starts with a colon is kept whole, since cutting it would leave an empty name.
  return colon == 0 || colon == std::string_view::npos ? mistake.message : mistake.message.substr(0, colon);
}

std::string activity_short_name(const ActivityTally& activity) {
  const std::string_view digit = first_character(activity.activity);
  return std::string(first_character(activity.unit)) + std::string(full_width_digit(digit) ? digit : "");
}

std::string_view activity_without_number(const ActivityTally& activity) {
  constexpr std::string_view full_width_point = "．";
  const std::string_view digit = first_character(activity.activity);
  const std::string_view rest = activity.activity.substr(digit.size());
  // Only one digit followed at once by the point is taken off; "１０．" keeps its number, because "０"
  // follows the first digit.
  return full_width_digit(digit) && rest.starts_with(full_width_point) ? rest.substr(full_width_point.size())
                                                                       : activity.activity;
}

std::string missing_records(const std::vector<std::string>& folders, const RecordSet& records) {
  std::string message;
  for (const std::string& folder : folders) {
    const auto is_folder = [&](const RecordSkip& s) { return s.what == RecordSkip::What::folder && s.path == folder; };
    const auto skip = std::find_if(records.skips.begin(), records.skips.end(), is_folder);
    // One line per folder: the reader's own reason wins over the search for records.
    if (skip != records.skips.end()) {
      message += "curvepark: --class: " + folder + ": " + skip->reason + "\n";
      continue;
    }
    // Duplicates count too, so a folder holding only copies of records read elsewhere is not
    // reported as empty.
    const bool has_record = std::any_of(records.files.begin(), records.files.end(),
                                        [&](const RecordFile& f) { return under(f.path, folder); }) ||
                            std::any_of(records.duplicates.begin(), records.duplicates.end(),
                                        [&](const RecordDuplicate& d) { return under(d.path, folder); });
    if (!has_record) message += "curvepark: --class: " + folder + ": no record in it\n";
  }
  return message;
}
