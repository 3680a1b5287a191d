#include "folder_history.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "files.h"

namespace {

// The records folder of this session: where its store keeps its file; none
// for a store that keeps no file.
std::string session_folder(const SessionRecord& record) {
  const StorePlace place = record.place();
  if (place.kind == StorePlace::Kind::browser) return {};
  return place.kind == StorePlace::Kind::file ? folder_of(place.text) : place.text;
}

// The folder's records but for this session's own file. A folder not made
// yet (no session kept on this computer) is no fault.
RecordSet read_folder(const SessionRecord& record, const RecordReadOptions& options) {
  const std::string folder = session_folder(record);
  if (folder.empty()) return {};
  const std::string folders[] = {folder};
  RecordSet past = read_records(folders, options);
  std::erase_if(past.skips,
                [&](const RecordSkip& skip) { return skip.what == RecordSkip::What::folder && skip.path == folder; });
  const StorePlace place = record.place();
  std::erase_if(past.files, [&](const RecordFile& file) { return file.path == place.text; });
  return past;
}

std::string newest_name(const SessionRecord& record) {
  const std::string folder = session_folder(record);
  if (folder.empty()) return {};
  // Session files are named by their start: the greatest name is the newest.
  std::string newest;
  std::error_code error;
  for (std::filesystem::directory_iterator
           it(std::filesystem::path(std::u8string(folder.begin(), folder.end())), error),
       end;
       !error && it != end; it.increment(error)) {
    const std::u8string name = it->path().filename().u8string();
    if (name.ends_with(u8".csv") && (newest.empty() || std::string(name.begin(), name.end()) > newest))
      newest.assign(name.begin(), name.end());
  }
  if (newest.empty()) return {};
  const std::string files[] = {folder + path_separator + newest};
  const std::vector<std::string> names = names_in(read_records(files), 1);
  return names.empty() ? std::string() : names.front();
}

std::optional<ClassList> folder_class_list(const SessionRecord& record, const std::string& given) {
  if (!given.empty()) return load_class_list(given);
  const std::string folder = session_folder(record);
  if (folder.empty()) return std::nullopt;
  return load_class_list(folder + path_separator + class_list_name);
}

}  // namespace

PastRecords folder_past_records() {
  return {.read = read_folder, .name_used_last = newest_name, .class_list = folder_class_list};
}
