#include "teaching.h"

#include "colour_roles.h"
#include "gb2312.h"

namespace {

constexpr int message_colour = YELLOW;
constexpr int hint_colour_of_rows = LIGHTCYAN;
constexpr const char* hint_key_text = "Ｈ：提示"_gb;

}  // namespace

std::string hanzi_text(std::string_view mixed) {
  std::string out;
  for (std::size_t i = 0; i < mixed.size(); ++i) {
    const auto c = static_cast<unsigned char>(mixed[i]);
    if (c >= 0x80) {  // a GB2312 pair passes whole
      out += mixed[i];
      if (i + 1 < mixed.size()) out += mixed[++i];
    } else if (c == ' ') {
      out += "\xA1\xA1";
    } else if (c == '\n') {
      out += '\n';
    } else if (c > 0x20 && c < 0x7F) {
      out += '\xA3';
      out += static_cast<char>(c + 0x80);
    }
  }
  return out;
}

std::vector<std::string> teaching_rows(std::string_view hanzi) {
  std::vector<std::string> rows(1);
  for (std::size_t i = 0; i < hanzi.size();) {
    if (hanzi[i] == '\n') {
      rows.emplace_back();
      ++i;
      continue;
    }
    if (rows.back().size() >= 2 * teaching_width) rows.emplace_back();
    rows.back().append(hanzi.substr(i, 2));
    i += 2;
  }
  return rows;
}

void TeachingRows::show_message(std::string_view message) {
  message_.erase();
  message_.show_hanzi(message_row, teaching_col, hanzi_text(message), message_colour);
}

void TeachingRows::erase_message() { message_.erase(); }

void TeachingRows::show_rung(const std::string& rung) {
  for (ShownText& row : rows_) row.erase();
  const std::vector<std::string> lines = teaching_rows(hanzi_text(rung));
  for (std::size_t i = 0; i < lines.size() && i < rows_.size(); ++i)
    rows_[i].show_hanzi(hint_first_row + static_cast<int>(i), teaching_col, lines[i], hint_colour_of_rows);
}

void TeachingRows::show_hint_key(bool shown) {
  if (!shown) {
    hint_key_.erase();
    return;
  }
  if (!hint_key_.shown()) hint_key_.show_hanzi(hint_key_row, teaching_col, hint_key_text, message_colour);
}

void TeachingRows::erase() {
  message_.erase();
  hint_key_.erase();
  for (ShownText& row : rows_) row.erase();
}
