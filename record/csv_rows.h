// Splitting CSV text into rows of cells, as the record's writer (csv.h) and
// spreadsheets write them: cells separated by commas, a cell in quotes
// holding commas, line ends and doubled quotes; rows ended by CR LF, LF or
// CR. The cells are unquoted where they lie, inside the text given, so
// reading costs no copy.
#pragma once

#include <string_view>
#include <vector>

class CsvRows {
 public:
  // The text stays the caller's and must outlive the cells; it is changed
  // where quoted cells lie.
  CsvRows(char* begin, char* end) : at_(begin), end_(end) {}

  enum class Row {
    whole,  // cells hold a row ended by its row end
    cut,    // cells hold a row that the text ends in before its row end
    none,   // the text is read
  };
  // The next row's cells, each unquoted, with the writer's apostrophe before
  // a formula-like text taken off.
  Row next(std::vector<std::string_view>& cells);

 private:
  char* at_;
  char* end_;
};

// The cell as the writer meant it: its apostrophe taken off where the
// writer put one before a text a spreadsheet would take for a formula.
std::string_view undefused(std::string_view cell);
