#include "csv_rows.h"

#include <array>
#include <cstring>

namespace {

bool formula_start(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

// The bytes that end an unquoted cell, as a table: the cells are scanned byte by byte.
constexpr auto cell_ends = [] {
  std::array<bool, 256> ends{};
  ends[','] = ends['\n'] = ends['\r'] = true;
  return ends;
}();

bool ends_cell(char c) { return cell_ends[static_cast<unsigned char>(c)]; }

}  // namespace

std::string_view undefused(std::string_view cell) {
  if (cell.size() >= 2 && cell[0] == '\'' && formula_start(cell[1])) cell.remove_prefix(1);
  return cell;
}

CsvRows::Row CsvRows::next(std::vector<std::string_view>& cells) {
  cells.clear();
  if (at_ == end_) return Row::none;
  for (;;) {
    char* const start = at_;
    char* out = at_;  // where the cell's text is gathered, over the quotes it no longer needs
    if (*at_ == '"') {
      ++at_;
      for (;;) {
        const auto left = static_cast<std::size_t>(end_ - at_);
        char* quote = static_cast<char*>(std::memchr(at_, '"', left));
        char* const stop = quote ? quote : end_;
        const auto length = static_cast<std::size_t>(stop - at_);
        std::memmove(out, at_, length);
        out += length;
        at_ = stop;
        if (!quote) break;                       // the text ends inside the quotes
        if (at_ + 1 == end_ || at_[1] != '"') {  // the closing quote
          ++at_;
          break;
        }
        *out++ = '"';  // a doubled quote
        at_ += 2;
      }
    }
    // Up to the end of the cell (text after a closing quote is kept, as
    // spreadsheets keep it).
    char* stop = at_;
    while (stop != end_ && !ends_cell(*stop)) ++stop;
    const auto length = static_cast<std::size_t>(stop - at_);
    if (out != at_) std::memmove(out, at_, length);
    out += length;
    at_ = stop;
    cells.push_back(undefused(std::string_view(start, static_cast<std::size_t>(out - start))));
    if (at_ == end_) return Row::cut;
    const char c = *at_++;
    if (c == ',') continue;
    if (c == '\r' && at_ != end_ && *at_ == '\n') ++at_;
    return Row::whole;
  }
}
