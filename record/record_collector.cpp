// The record's texts read as rows: the times, the columns, the collector of
// files' rows and the lines about what was set aside. Reading folders is
// record_reader.cpp's.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <tuple>

#include "csv.h"
#include "csv_rows.h"
#include "decimal_reading.h"
#include "platform.h"
#include "record_reader.h"
#include "record_time.h"
#include "stable_order.h"

namespace {

// ---- times --------------------------------------------------------------------

// Reads 1 to max_digits digits at text's start into value.
bool take_number(std::string_view& text, int max_digits, int& value) {
  std::size_t n = 0;
  value = 0;
  while (n < text.size() && n < static_cast<std::size_t>(max_digits) && text[n] >= '0' && text[n] <= '9')
    value = value * 10 + (text[n++] - '0');
  text.remove_prefix(n);
  return n > 0;
}

bool take_char(std::string_view& text, std::string_view allowed) {
  if (text.empty()) return false;
  for (const char c : allowed) {
    if (c != text.front()) continue;
    text.remove_prefix(1);
    return true;
  }
  return false;
}

// ---- the record's columns -------------------------------------------------------

// The columns every record has, in the header's order.
enum Column {
  time_column,
  pupil_column,
  unit_column,
  activity_column,
  number_column,
  problem_column,
  typed_column,
  result_column,
  mistake_column,
  hints_column,
  seconds_column,
  column_count
};

constexpr std::string_view visit_name = "访问";
constexpr std::string_view answer_shown_name = "看答案";
constexpr std::string_view mistake_message_name = "错误说明";
constexpr std::string_view yes = "是";

// The header's names, from the writer's own header row.
const std::array<std::string_view, column_count>& column_names() {
  static const auto names = [] {
    std::array<std::string_view, column_count> split{};
    std::string_view rest = record_header;
    for (std::string_view& name : split) {
      const std::size_t comma = rest.find(',');
      name = rest.substr(0, comma);
      rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    return split;
  }();
  return names;
}

// Where a file's header puts the later columns; -1 where it has none.
struct Layout {
  int columns = 0;
  int visit = -1, answer_shown = -1, mistake_message = -1;
};

std::optional<Layout> header_layout(const std::vector<std::string_view>& cells) {
  const auto& names = column_names();
  if (cells.size() < names.size() || !std::equal(names.begin(), names.end(), cells.begin())) return std::nullopt;
  Layout layout{.columns = static_cast<int>(cells.size())};
  for (int i = column_count; i < layout.columns; ++i) {
    if (cells[i] == visit_name) layout.visit = i;
    if (cells[i] == answer_shown_name) layout.answer_shown = i;
    if (cells[i] == mistake_message_name) layout.mistake_message = i;
  }
  return layout;
}

bool read_number(std::string_view text, int& value) {
  value = 0;
  if (text.empty()) return true;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// A number of seconds as number_text writes it (12, 2.5, 1e-05), in fewer
// than 40 characters.
bool read_number(std::string_view text, double& value) {
  constexpr std::size_t longest_seconds = 39;
  value = 0;
  if (text.empty()) return true;
  if (text.size() > longest_seconds) return false;
  const std::optional<double> read = decimal_value(text);
  if (!read || !std::isfinite(*read)) return false;
  value = *read;
  return true;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The row of the cells, or why they make none.
const char* make_row(const std::vector<std::string_view>& cells, const Layout& layout, RecordRow& row) {
  if (cells.size() < column_count) return "too few cells";
  for (std::size_t i = static_cast<std::size_t>(layout.columns); i < cells.size(); ++i)
    if (!cells[i].empty()) return "more cells than the header";
  const auto time = read_record_time(cells[time_column]);
  if (!time) return "时间 is not a time";
  const auto cell = [&](int column) {
    return column >= 0 && column < static_cast<int>(cells.size()) ? cells[column] : std::string_view();
  };
  row = {.time = time->time,
         .time_has_seconds = time->has_seconds,
         .pupil = trimmed(cells[pupil_column]),
         .unit = cells[unit_column],
         .activity = cells[activity_column],
         .number = cells[number_column],
         .problem = cells[problem_column],
         .typed = cells[typed_column],
         .result = cells[result_column],
         .mistake = cells[mistake_column],
         .answer_shown = cell(layout.answer_shown) == yes,
         .mistake_message = cell(layout.mistake_message)};
  if (!read_number(cells[hints_column], row.hints) || row.hints < 0) return "提示 is not a number";
  if (!read_number(cells[seconds_column], row.seconds)) return "用时 is not a number";
  if (!read_number(cell(layout.visit), row.visit) || row.visit < 0) return "访问 is not a number";
  return nullptr;
}

// ---- copies ------------------------------------------------------------------------

// Whether two rows are one: their cells as read, the times to the minute
// where one of them has no seconds (a spreadsheet left them out).
bool same_row(const RecordRow& a, const RecordRow& b) {
  const bool same_time = a.time_has_seconds && b.time_has_seconds ? a.time == b.time : a.time / 60 == b.time / 60;
  return same_time && a.pupil == b.pupil && a.unit == b.unit && a.activity == b.activity && a.number == b.number &&
         a.problem == b.problem && a.typed == b.typed && a.result == b.result && a.mistake == b.mistake &&
         a.hints == b.hints && a.seconds == b.seconds && a.visit == b.visit && a.answer_shown == b.answer_shown &&
         a.mistake_message == b.mistake_message;
}

// Whether the longer file's rows begin with all of the shorter's.
bool begins_with(const std::vector<RecordRow>& longer, const std::vector<RecordRow>& shorter) {
  return longer.size() >= shorter.size() && std::equal(shorter.begin(), shorter.end(), longer.begin(), same_row);
}

// What files that may be copies of one session share: their first row's
// time (to the minute), pupil and problem.
using FirstRowKey = std::tuple<RecordTime, std::string_view, std::string_view>;
FirstRowKey first_row_key(const RecordRow& row) { return {row.time / 60, row.pupil, row.problem}; }

// ---- rows ---------------------------------------------------------------------------

constexpr std::string_view not_a_record = "not a record (its first row is not the record's header)";
constexpr std::size_t typical_row_bytes = 120;  // a row of the writer's, about

}  // namespace

// ---- times ------------------------------------------------------------------------

std::optional<ReadTime> read_record_time(std::string_view text) {
  int year, month, day, hour, minute, second = 0;
  if (!take_number(text, 4, year) || year < 1970 || !take_char(text, "-/.") || !take_number(text, 2, month) ||
      !take_char(text, "-/.") || !take_number(text, 2, day) || !take_char(text, " T"))
    return std::nullopt;
  while (take_char(text, " ")) {
  }
  if (!take_number(text, 2, hour) || !take_char(text, ":") || !take_number(text, 2, minute)) return std::nullopt;
  const bool has_seconds = take_char(text, ":");
  if (has_seconds && !take_number(text, 2, second)) return std::nullopt;
  if (!text.empty() || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
    return std::nullopt;
  return ReadTime{days_from_civil(year, month, day) * seconds_per_day + hour * 3600 + minute * 60 + second,
                  has_seconds};
}

// ---- reading files ----------------------------------------------------------------

struct RecordCollector::Read {
  RecordFile file;                // all of its rows, whoever's, until the copies are known
  std::vector<RecordSkip> skips;  // its rows skipped
};

RecordCollector::RecordCollector(RecordReadOptions options) : options_(std::move(options)) {
  if (options_.pupil) options_.pupil = std::string(trimmed(*options_.pupil));
}
RecordCollector::~RecordCollector() = default;

void RecordCollector::skip(RecordSkip skip) { skips_.push_back(std::move(skip)); }

void RecordCollector::add_text(std::string path, RecordText decoded) {
  auto text = std::make_unique<std::string>(std::move(decoded.text));
  // Held at its size: the reads' buffer (64 KiB a step) or the decoding's
  // growth would otherwise stay with every file, many times its bytes.
  text->shrink_to_fit();
  CsvRows rows(text->data(), text->data() + text->size());
  std::vector<std::string_view>& cells = cells_;
  std::optional<Layout> layout;
  if (rows.next(cells) == CsvRows::Row::whole) layout = header_layout(cells);
  if (!layout) {
    const std::string_view reason = text->empty() ? "empty" : not_a_record;
    skip({.what = RecordSkip::What::file, .path = std::move(path), .reason = std::string(reason)});
    return;
  }
  Read read{.file = {.path = std::move(path),
                     .encoding = decoded.encoding,
                     .columns = layout->columns,
                     .rows = {},
                     .text = {}},
            .skips = {}};
  read.file.rows.reserve(text->size() / typical_row_bytes);
  RecordSkip unreadable{.what = RecordSkip::What::rows, .path = read.file.path, .reason = {}, .rows = 0};
  int row_number = 1;             // the header's, as a spreadsheet numbers rows
  bool pupils = !options_.pupil;  // a row of the pupil's is among them
  for (CsvRows::Row got; (got = rows.next(cells)) != CsvRows::Row::none;) {
    ++row_number;
    const bool blank = std::all_of(cells.begin(), cells.end(), [](std::string_view cell) { return cell.empty(); });
    if (blank) continue;
    if (got == CsvRows::Row::cut) {
      read.skips.push_back(
          {.what = RecordSkip::What::rows, .path = read.file.path, .reason = "the last row is cut short", .rows = 1});
      break;
    }
    RecordRow& row = read.file.rows.emplace_back();
    if (const char* fault = make_row(cells, *layout, row)) {
      read.file.rows.pop_back();
      if (unreadable.rows++ == 0) unreadable.reason = "row " + std::to_string(row_number) + ": " + fault;
      continue;
    }
    pupils = pupils || row.pupil == *options_.pupil;
  }
  // Another pupil's file: none of this pupil's business, its faults neither.
  if (!pupils) return;
  if (unreadable.rows > 0) {
    if (unreadable.rows > 1) unreadable.reason = "not in the record's form (the first, " + unreadable.reason + ")";
    read.skips.insert(read.skips.begin(), std::move(unreadable));
  }
  if (!read.file.rows.empty()) read.file.text = std::move(text);
  read_.push_back(std::move(read));
}

RecordSet RecordCollector::finish() {
  // Files that begin with the same row are copies of one session, or may
  // be: each is left out when a longer one (or, among equals, an earlier
  // one) begins with all of its rows.
  std::vector<int> copy_of(read_.size(), -1);
  std::vector<FirstRowKey> key(read_.size());
  std::vector<std::size_t> order;  // the files with rows: by key, the longest first, else as read
  for (std::size_t i = 0; i < read_.size(); ++i)
    if (!read_[i].file.rows.empty()) {
      key[i] = first_row_key(read_[i].file.rows.front());
      order.push_back(i);
    }
  const auto rows_of = [&](std::size_t i) -> const std::vector<RecordRow>& { return read_[i].file.rows; };
  stable_sort_by(order, [&](std::size_t a, std::size_t b) {
    return key[a] != key[b] ? key[a] < key[b] : rows_of(a).size() > rows_of(b).size();
  });
  for (std::size_t start = 0, end = 0; start < order.size(); start = end) {
    while (end < order.size() && key[order[end]] == key[order[start]]) ++end;
    std::vector<std::size_t> kept;
    for (std::size_t at = start; at < end; ++at) {
      const std::size_t i = order[at];
      const auto holds = [&](std::size_t k) { return begins_with(rows_of(k), rows_of(i)); };
      const auto longer = std::find_if(kept.begin(), kept.end(), holds);
      if (longer == kept.end())
        kept.push_back(i);
      else
        copy_of[i] = static_cast<int>(*longer);
    }
  }
  RecordSet set;
  set.skips = std::move(skips_);
  for (std::size_t i = 0; i < read_.size(); ++i)
    if (copy_of[i] >= 0) set.duplicates.push_back({.path = read_[i].file.path, .kept = read_[copy_of[i]].file.path});
  for (std::size_t i = 0; i < read_.size(); ++i) {
    if (copy_of[i] >= 0) continue;
    std::move(read_[i].skips.begin(), read_[i].skips.end(), std::back_inserter(set.skips));
    RecordFile& file = set.files.emplace_back(std::move(read_[i].file));
    if (options_.pupil) std::erase_if(file.rows, [&](const RecordRow& row) { return row.pupil != *options_.pupil; });
    if (file.rows.empty()) file.text.reset();
  }
  read_.clear();
  skips_.clear();
  return set;
}

// ---- what was set aside -----------------------------------------------------------

std::string skip_lines(const RecordSet& records) {
  std::string lines;
  for (const RecordSkip& skip : records.skips) {
    lines += "curvepark: records: " + skip.path;
    if (skip.what == RecordSkip::What::rows)
      lines += ": " + std::to_string(skip.rows) + (skip.rows == 1 ? " row" : " rows") + " skipped: ";
    else
      lines += " skipped: ";
    lines += skip.reason + "\n";
  }
  return lines;
}

void report_skips(const RecordSet& records) {
  const std::string lines = skip_lines(records);
  if (!lines.empty()) write_now(STDERR_FILENO, lines);
}
