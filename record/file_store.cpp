#include "file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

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

// Whether the open file is still the one the path names: not deleted, nor
// moved away, nor put in the place of another.
bool still_named(int fd, const std::string& path) {
  struct stat open {
  }, named{};
  if (::fstat(fd, &open) != 0 || open.st_nlink == 0) return false;
  return ::stat(path.c_str(), &named) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Writes the text and waits for the disk; a text the disk took only in part
// is cut off again at the size before it.
bool write_kept(int fd, std::string_view text, long long size_before) {
  if (write_all(fd, text) && sync_data(fd)) return true;
  const int error = errno;
  if (::ftruncate(fd, size_before) == 0) sync_data(fd);
  errno = error;
  return false;
}

}  // namespace

std::string records_folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return data + std::string(folder_below_data);
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home + std::string("/.local/share") + folder_below_data;
  return {};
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
    const std::string path = folder_ + "/" + session_file_name(start_, take);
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
  size_ = 0;
  return true;
}

// The new file's name lasts a power cut once its folder is on the disk.
void FileStore::sync_folder() const {
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// The file was moved or deleted while the session ran: its rows stay where
// they went, and the rows from now on go to a new file in the folder.
bool FileStore::replace_lost_file(std::string& reason) {
  ::close(fd_);
  fd_ = -1;
  lost_path_ = path_;
  path_.clear();
  return open_file(reason);
}

// The file as it is made: the header row and the first row at once. A file
// that cannot take them is removed again, so that no empty file is left.
bool FileStore::write_first_row(std::string_view row) {
  const std::string text = csv_file_head() + std::string(row);
  if (write_kept(fd_, text, 0)) {
    sync_folder();
    size_ = static_cast<long long>(text.size());
    return true;
  }
  const int error = errno;
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
  path_.clear();
  errno = error;
  return false;
}

bool FileStore::append(std::string_view row, std::string& reason) {
  if (!failure_.empty()) {
    reason = failure_;
    return false;
  }
  const bool opened = fd_ >= 0 ? still_named(fd_, path_) || replace_lost_file(reason) : open_file(reason);
  if (!opened) {
    failure_ = reason;
    return false;
  }
  if (size_ == 0) {
    if (write_first_row(row)) return true;
  } else if (write_kept(fd_, row, size_)) {  // no half row left behind
    size_ += static_cast<long long>(row.size());
    return true;
  }
  failure_ = reason = reason_of(errno);
  return false;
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
