/*
 * Turns a class list file into names in two stages: load_class_list reads at most the first 1 MiB,
 * then read_class_list makes the bytes valid UTF-8 and walks them line by line. What had to be cut
 * is gathered in the list's note, which the loader also prints. A file that cannot be opened or
 * read gives no list, while one without names gives an empty list.
 */
#include "class_list.h"

#include <cstdio>

#include "files.h"
#include "record_text.h"
#include "text_utf8.h"

namespace {

constexpr long long largest_list = 1 << 20;

std::string_view trimmed(std::string_view line) {
  constexpr std::string_view spaces = " \t\r\n\v\f";
  const std::size_t first = line.find_first_not_of(spaces);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(spaces) - first + 1);
}

// The first characters of the UTF-8 text.
std::string first_characters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t n = 0; end < text.size() && n < count; ++n) {
    // Steps over a lead byte, then its continuation bytes (10xxxxxx), so a cut never splits a
    // character: 名 moves end from 0 to 3.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}

}  // namespace

ClassList read_class_list(std::string bytes) {
  // rest and name are views into this string, so it must outlive the loop.
  const std::string text = valid_utf8(record_text(std::move(bytes)).text);
  ClassList list;
  bool cut_long = false, cut_many = false;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view name = trimmed(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (name.empty() || name.front() == '#') continue;
    // Tested only once a further real name turns up, so exactly 200 names followed by blank lines
    // leave no note.
    if (list.names.size() == max_class_names) {
      cut_many = true;
      break;
    }
    cut_long |= utf8_length(name) > max_name_characters;
    list.names.push_back(first_characters(name, max_name_characters));
  }
  if (cut_many) list.note = "only the first " + std::to_string(max_class_names) + " names are offered";
  if (cut_long)
    list.note += (list.note.empty() ? "" : "; ") + std::string("names longer than ") +
                 std::to_string(max_name_characters) + " characters are cut";
  return list;
}

std::optional<ClassList> load_class_list(const std::string& path) {
  SystemFile file;
  if (open_for_reading(path, file) != OpenedFor::read) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(largest_list), '\0');
  const long n = read_at(file, bytes.data(), bytes.size(), 0);
  if (n < 0) {
    std::fprintf(stderr, "curvepark: class list %s: %s\n", path.c_str(), last_file_error().c_str());
    return std::nullopt;
  }
  bytes.resize(static_cast<std::size_t>(n));
  ClassList list = read_class_list(std::move(bytes));
  if (!list.note.empty()) std::fprintf(stderr, "curvepark: class list %s: %s\n", path.c_str(), list.note.c_str());
  return list;
}
