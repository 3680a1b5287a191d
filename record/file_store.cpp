#include "file_store.h"

#include <cstdlib>
#include <ctime>

#include "csv.h"
#include "files.h"

namespace {

constexpr int most_takes = 1000;  // names tried for one start before giving up

// The records below the user's data folder, with the system's separators.
std::string below_data() { return std::string() + path_separator + "curvepark" + path_separator + "records"; }

}  // namespace

std::string records_folder() {
  const char* chosen = std::getenv("CURVEPARK_RECORDS");
  if (chosen && *chosen) return chosen;
  const std::string data = user_data_folder();
  return data.empty() ? data : data + below_data();
}

std::string session_file_name(long start, int take) {
  const std::time_t t = start;
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  return take <= 1 ? std::string(stamp) + ".csv" : std::string(stamp) + "-" + std::to_string(take) + ".csv";
}

FileStore::FileStore(std::string folder, long start) : folder_(std::move(folder)), start_(start) {}

FileStore::~FileStore() = default;

bool FileStore::open_file(std::string& reason) {
  if (folder_.empty()) {
    reason = no_user_data_folder;
    return false;
  }
  if (!make_folders(folder_, reason)) return false;
  for (int take = 1; take <= most_takes; ++take) {
    const std::string path = folder_ + path_separator + session_file_name(start_, take);
    const Made made = make_new_file(path, file_);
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
  const std::string head = csv_file_head();
  if (!write_all(file_, head) || !sync_to_disk(file_)) {
    reason = "cannot write " + path_ + ": " + last_file_error();
    return false;
  }
  size_ = static_cast<long long>(head.size());
  // The new name itself lasts a power cut once its folder is on the disk.
  sync_folder(folder_);
  return true;
}

bool FileStore::append(std::string_view row, std::string& reason) {
  if (!failure_.empty()) {
    reason = failure_;
    return false;
  }
  if (!file_.is_open() && !open_file(reason)) {
    failure_ = reason;
    return false;
  }
  if (!write_all(file_, row) || !sync_to_disk(file_)) {
    failure_ = reason = last_file_error();
    if (cut_to(file_, size_)) sync_to_disk(file_);  // no half row left behind
    return false;
  }
  size_ += static_cast<long long>(row.size());
  return true;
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
  return std::make_unique<FileStore>(records_folder(), start);
}
