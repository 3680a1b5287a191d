#include "file_store.h"

#include <cstdlib>
#include <ctime>

#include "computer_name.h"
#include "csv.h"
#include "files.h"

namespace {

constexpr int most_takes = 1000;  // names tried for one start before giving up

// The records below the user's data folder, with the system's separators.
std::string below_data() { return std::string() + path_separator + "curvepark" + path_separator + "records"; }

// Writes the text and waits for the disk; a text the disk took only in part
// is cut off again at the size before it, and the reason kept.
bool write_kept(const SystemFile& file, std::string_view text, long long size_before, std::string& reason) {
  if (write_all(file, text) && sync_to_disk(file)) return true;
  reason = last_file_error();
  if (cut_to(file, size_before)) sync_to_disk(file);
  return false;
}

}  // namespace

std::string records_folder() {
  const char* chosen = std::getenv("CURVEPARK_RECORDS");
  if (chosen && *chosen) return chosen;
  const std::string data = user_data_folder();
  return data.empty() ? data : data + below_data();
}

std::string session_file_name(long start, int take, std::string_view computer) {
  const std::time_t t = start;
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  const std::string name = computer.empty() ? std::string(stamp) : std::string(stamp) + "_" + std::string(computer);
  return take <= 1 ? name + ".csv" : name + "-" + std::to_string(take) + ".csv";
}

FileStore::FileStore(std::string folder, long start, std::string computer, Readers readers)
    : folder_(std::move(folder)), start_(start), computer_(std::move(computer)), readers_(readers) {}

FileStore::~FileStore() = default;

bool FileStore::open_file(std::string& reason) {
  if (folder_.empty()) {
    reason = no_user_data_folder;
    return false;
  }
  if (!make_folders(folder_, reason, readers_)) return false;
  for (int take = 1; take <= most_takes; ++take) {
    const std::string path = folder_ + path_separator + session_file_name(start_, take, computer_);
    const Made made = make_new_file(path, file_, readers_);
    if (made == Made::made) {
      path_ = path;
      break;
    }
    if (made == Made::failed) {
      reason = "cannot make " + path + ": " + last_file_error();
      return false;
    }
  }
  if (!file_.is_open()) {
    reason = "every name for this start is taken";
    return false;
  }
  size_ = 0;
  return true;
}

// The file was moved or deleted while the session ran: its rows stay where
// they went, and the rows from now on go to a new file in the folder.
bool FileStore::replace_lost_file(std::string& reason) {
  file_.close();
  lost_path_ = path_;
  path_.clear();
  return open_file(reason);
}

// The file as it is made: the header row and the first row at once. A file
// that cannot take them is removed again, so that no empty file is left.
bool FileStore::write_first_row(std::string_view row, std::string& reason) {
  const std::string text = csv_file_head() + std::string(row);
  if (write_kept(file_, text, 0, reason)) {
    // The new name itself lasts a power cut once its folder is on the disk.
    sync_folder(folder_);
    size_ = static_cast<long long>(text.size());
    return true;
  }
  file_.close();
  remove_file(path_);
  path_.clear();
  return false;
}

bool FileStore::append(std::string_view row, std::string& reason) {
  if (!failure_.empty()) {
    reason = failure_;
    return false;
  }
  const bool opened = file_.is_open() ? still_named(file_, path_) || replace_lost_file(reason) : open_file(reason);
  if (!opened) {
    failure_ = reason;
    return false;
  }
  if (size_ == 0) {
    if (write_first_row(row, reason)) return true;
  } else if (write_kept(file_, row, size_, reason)) {  // no half row left behind
    size_ += static_cast<long long>(row.size());
    return true;
  }
  failure_ = reason;
  return false;
}

void FileStore::close() {
  file_.close();
  if (failure_.empty()) failure_ = "the session has ended";
}

StorePlace FileStore::place() const {
  if (path_.empty()) return {StorePlace::Kind::folder, folder_};
  return {StorePlace::Kind::file, path_};
}

std::unique_ptr<RecordStore> make_file_store(long start) {
  // A folder chosen for the records may be shared by a room's computers.
  if (const char* chosen = std::getenv("CURVEPARK_RECORDS"); chosen && *chosen)
    return make_shared_file_store(chosen, start);
  return std::make_unique<FileStore>(records_folder(), start);
}

std::unique_ptr<RecordStore> default_record_store(long start) { return make_file_store(start); }

std::unique_ptr<RecordStore> make_shared_file_store(std::string folder, long start) {
  return std::make_unique<FileStore>(std::move(folder), start, computer_name(), Readers::others);
}
