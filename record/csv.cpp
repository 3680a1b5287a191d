/*
 * Builds the text of the record file: csv_row passes each cell through csv_cell, which settles the
 * apostrophe before the quotes, and ends the row as csv_file_head ends the header.
 */
#include "csv.h"

namespace {

bool starts_like_formula(std::string_view text) {
  if (text.empty()) return false;
  switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return true;
    default:
      return false;
  }
}

bool needs_quotes(std::string_view text) { return text.find_first_of(",\"\r\n") != std::string_view::npos; }

}  // namespace

std::string csv_cell(std::string_view text) {
  std::string cell;
  if (starts_like_formula(text)) cell += '\'';
  cell += text;
  // Tests the cell with its apostrophe already on, so that lands inside the quotes: =A1,B1 becomes
  // "'=A1,B1".
  if (!needs_quotes(cell)) return cell;
  std::string quoted = "\"";
  for (const char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string csv_row(std::span<const std::string> cells) {
  std::string row;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) row += ',';
    row += csv_cell(cells[i]);
  }
  return row += row_end;
}

std::string csv_file_head() {
  std::string head(utf8_bom);
  head += record_header;
  return head += row_end;
}
