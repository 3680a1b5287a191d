#include "file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "computer_name.h"
#include "csv.h"

namespace {

constexpr const char* folder_below_data = "/curvepark/records";
constexpr int most_takes = 1000;  // names tried for one start before giving up
// The records are the pupils' own: folders and files for this user only.
constexpr mode_t folder_mode = 0700;
constexpr mode_t file_mode = 0600;

std::string reason_of(int error) { return std::strerror(error); }

// Makes the folder and every missing folder above it.
bool make_folders(const std::string& folder, std::string& reason) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), folder_mode) != 0 && errno != EEXIST) {
      reason = "cannot make " + part + ": " + reason_of(errno);
      return false;
    }
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    reason = folder + " is not a folder";
    return false;
  }
  return true;
}

// Writes all of the text at the end of the file, going on after a write
// that took part of it or was interrupted.
bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool sync_data(int fd) {
  while (::fdatasync(fd) != 0)
    if (errno != EINTR) return false;
  return true;
}

}  // namespace

std::string records_folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return data + std::string(folder_below_data);
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home + std::string("/.local/share") + folder_below_data;
  return {};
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

FileStore::FileStore(std::string folder, long start, std::string computer)
    : folder_(std::move(folder)), start_(start), computer_(std::move(computer)) {}

FileStore::~FileStore() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileStore::open_file(std::string& reason) {
  if (folder_.empty()) {
    reason = "neither XDG_DATA_HOME nor HOME names a folder";
    return false;
  }
  if (!make_folders(folder_, reason)) return false;
  for (int take = 1; take <= most_takes; ++take) {
    const std::string path = folder_ + "/" + session_file_name(start_, take, computer_);
    // O_EXCL: a name another program (or an earlier run) has taken is
    // never opened, and a link planted under the name is not followed.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, file_mode);
    if (fd_ >= 0) {
      path_ = path;
      break;
    }
    if (errno != EEXIST) {
      reason = "cannot make " + path + ": " + reason_of(errno);
      return false;
    }
  }
  if (fd_ < 0) {
    reason = "every name for this start is taken";
    return false;
  }
  const std::string head = csv_file_head();
  if (!write_all(fd_, head) || !sync_data(fd_)) {
    reason = "cannot write " + path_ + ": " + reason_of(errno);
    return false;
  }
  size_ = static_cast<long long>(head.size());
  // The new name itself lasts a power cut once its folder is on the disk.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool FileStore::append(std::string_view row, std::string& reason) {
  if (!failure_.empty()) {
    reason = failure_;
    return false;
  }
  if (fd_ < 0 && !open_file(reason)) {
    failure_ = reason;
    return false;
  }
  if (!write_all(fd_, row) || !sync_data(fd_)) {
    failure_ = reason = reason_of(errno);
    if (::ftruncate(fd_, size_) == 0) sync_data(fd_);  // no half row left behind
    return false;
  }
  size_ += static_cast<long long>(row.size());
  return true;
}

void FileStore::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (failure_.empty()) failure_ = "the session has ended";
}

StorePlace FileStore::place() const {
  if (path_.empty()) return {StorePlace::Kind::folder, folder_};
  return {StorePlace::Kind::file, path_};
}

std::unique_ptr<RecordStore> make_file_store(long start) {
  return std::make_unique<FileStore>(records_folder(), start);
}

std::unique_ptr<RecordStore> make_shared_file_store(std::string folder, long start) {
  return std::make_unique<FileStore>(std::move(folder), start, computer_name());
}
