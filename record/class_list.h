// The class list (名单.txt): one pupil's name a line, in UTF-8 with or
// without its byte-order mark or in GB18030 (what a spreadsheet on a
// Chinese system saves); spaces round a name are taken off, blank lines and
// lines starting with # are passed over. At most max_class_names names are
// kept, each cut to max_name_characters characters.
#pragma once

#include <optional>
#include <string>
#include <vector>

inline constexpr std::size_t max_class_names = 200;
inline constexpr std::size_t max_name_characters = 40;
inline constexpr const char* class_list_name = "名单.txt";

struct ClassList {
  std::vector<std::string> names;  // UTF-8, in the file's order
  std::string note;                // what was cut, for one line on standard error; empty: nothing
};

// The names in the file's bytes.
ClassList read_class_list(std::string bytes);
// The class list at the path: none when there is no such file (or it
// cannot be read, which the note on standard error says).
std::optional<ClassList> load_class_list(const std::string& path);
