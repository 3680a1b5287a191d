// Reading records from folders and files (record_reader.h); the rows of the
// texts read are the collector's (record_collector.cpp).
#include "record_reader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "files.h"

namespace fs = std::filesystem;

namespace {

// ---- files -------------------------------------------------------------------------

constexpr long long largest_record = 64LL << 20;  // far beyond any session's rows
// The given folder is depth 0, so folders down to depth 32 are listed and the recursion stays
// bounded.
constexpr int deepest_folder = 32;

// A path as the program's texts and the system's file calls take it: UTF-8.
std::string utf8_path(const fs::path& path) {
  // u8string gives char8_t, which does not convert to std::string, so the bytes are copied over
  // one by one.
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

bool is_csv_name(const fs::path& path) {
  const std::string name = utf8_path(path.filename());
  // Without this, size() - 4 would wrap around for a short name and substr would throw.
  if (name.size() < 4) return false;
  std::string end = name.substr(name.size() - 4);
  // tolower is undefined for negative values, which bytes of a Chinese name can be as plain char,
  // hence unsigned char.
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
  return end == ".csv";
}

// The file's bytes, or why there are none.
std::optional<std::string> file_bytes(const fs::path& path, std::string& bytes) {
  // An empty result means success, with the content in bytes; after a failure bytes may hold a
  // part, which the caller clears.
  SystemFile file;
  switch (open_for_reading(utf8_path(path), file)) {
    case OpenedFor::read:
      break;
    case OpenedFor::failed:
      return last_file_error();
    case OpenedFor::not_regular:
    case OpenedFor::directory:
      return "not a regular file";
  }
  constexpr std::size_t chunk = 1 << 16;
  bytes.clear();
  for (;;) {
    const std::size_t got = bytes.size();
    // Checked before each read, so a file of exactly 67108864 bytes still passes: the next read
    // finds its end. A larger one is refused after at most one chunk too many.
    if (got > static_cast<std::size_t>(largest_record))
      return "too large for a record (more than " + std::to_string(largest_record) + " bytes)";
    bytes.resize(got + chunk);
    const long n = read_at(file, bytes.data() + got, chunk, static_cast<long long>(got));
    if (n < 0) {
      bytes.resize(got);
      return last_file_error();
    }
    // A short read is no end: the next one goes on from the bytes that really came, and only a
    // read of 0 stops the loop.
    bytes.resize(got + static_cast<std::size_t>(n));
    if (n == 0) return std::nullopt;  // a file cut while it was read gives its beginning
  }
}

void find_csv_files(const fs::path& folder, int depth, std::vector<fs::path>& found, RecordCollector& collector) {
  std::error_code error;
  fs::directory_iterator it(folder, error), end;
  // A failed increment sets error and ends the loop; the files found until then stay in found, and
  // the folder is listed as skipped below.
  for (; !error && it != end; it.increment(error)) {
    const fs::directory_entry& entry = *it;
    std::error_code ignored;
    if (entry.is_directory(ignored)) {
      // is_directory follows links, so links are asked about separately; following them could lead
      // round in a circle. A link to a regular .csv file is still taken.
      if (!entry.is_symlink(ignored) && depth < deepest_folder)
        find_csv_files(entry.path(), depth + 1, found, collector);
    } else if (is_csv_name(entry.path()) && entry.is_regular_file(ignored)) {
      found.push_back(entry.path());
    }
  }
  if (error) collector.skip({.what = RecordSkip::What::folder, .path = utf8_path(folder), .reason = error.message()});
}

}  // namespace

void RecordCollector::add(std::string path, std::string bytes) {
  add_text(std::move(path), record_text(std::move(bytes)));
}

RecordSet read_records(std::span<const std::string> folders, const RecordReadOptions& options) {
  RecordCollector collector(options);
  std::vector<fs::path> paths;
  for (const std::string& folder : folders) {
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be looked up ends as a
    // skip and the other folders are still read.
    const fs::file_status status = fs::status(folder, error);
    if (fs::is_directory(status))
      find_csv_files(folder, 0, paths, collector);
    else if (fs::exists(status))
      paths.emplace_back(folder);
    else
      collector.skip({.what = RecordSkip::What::folder, .path = folder, .reason = "no such folder"});
  }
  // unique drops only neighbours, so the sort must come first; it also sets the order in which the
  // collector gets the files. Paths are compared as written, so one file reached by two spellings
  // stays twice here.
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  std::string bytes;
  for (const fs::path& path : paths) {
    if (const auto failure = file_bytes(path, bytes))
      collector.skip({.what = RecordSkip::What::file, .path = utf8_path(path), .reason = *failure});
    else
      collector.add(utf8_path(path), std::move(bytes));
    // A moved-from string has no certain content, and a failed read may leave a part behind, so
    // the buffer is emptied before the next file.
    bytes.clear();
  }
  return collector.finish();
}
