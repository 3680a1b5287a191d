// Files on Linux (and in the web page's file system): POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files.h"

namespace {

// The records are the pupils' own: folders and files for this user only,
// but in a folder shared for a teacher to read.
constexpr mode_t folder_mode(Readers readers) { return readers == Readers::user ? 0700 : 0755; }
constexpr mode_t file_mode(Readers readers) { return readers == Readers::user ? 0600 : 0644; }

int fd_of(const SystemFile& file) { return static_cast<int>(file.handle()); }

}  // namespace

const char path_separator = '/';
const char* const records_folder_words = "$XDG_DATA_HOME/curvepark/records/ (~/.local/share/curvepark/records/)";
const char* const no_user_data_folder = "neither XDG_DATA_HOME nor HOME names a folder";

// Setting the handle to none makes a second close, or the destructor after it, do nothing.
void SystemFile::close() {
  if (is_open()) ::close(fd_of(*this));
  handle_ = none;
}

std::string last_file_error() { return std::strerror(errno); }

OpenedFor open_for_reading(const std::string& path, SystemFile& file) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return OpenedFor::failed;
  // Owned from here on, so each early return below closes the descriptor.
  SystemFile opened(fd);
  struct stat about {};
  // The type is asked of the open descriptor, not of the path, so the file checked is the very one
  // handed to the caller even if the name changes in between.
  if (::fstat(fd_of(opened), &about) != 0) return OpenedFor::failed;
  if (S_ISDIR(about.st_mode)) return OpenedFor::directory;
  if (!S_ISREG(about.st_mode)) return OpenedFor::not_regular;
  file = std::move(opened);
  return OpenedFor::read;
}

long read_at(const SystemFile& file, void* into, std::size_t size, long long offset) {
  ssize_t got;
  // A signal may interrupt the read before any byte came; only then is it tried again. At the end
  // of the file the result is 0, not -1.
  do got = ::pread(fd_of(file), into, size, static_cast<off_t>(offset));
  while (got < 0 && errno == EINTR);
  return static_cast<long>(got);
}

Made make_new_file(const std::string& path, SystemFile& file, Readers readers) {
  // O_EXCL: a name another program (or an earlier run) has taken is never
  // opened, and a link planted under the name is not followed.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, file_mode(readers));
  // errno must be read before any other call can change it. EEXIST is kept apart so that the
  // caller can tell a name in use from a real failure.
  if (fd < 0) return errno == EEXIST ? Made::taken : Made::failed;
  file = SystemFile(fd);
  return Made::made;
}

bool make_or_empty_file(const std::string& path, SystemFile& file) {
  constexpr mode_t shared_file_mode = 0644;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, shared_file_mode);
  if (fd < 0) return false;
  file = SystemFile(fd);
  return true;
}

bool write_all(const SystemFile& file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd_of(file), text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing sets no errno; EIO gives last_file_error() a reason to word
      // instead of a stale one.
      if (n == 0) errno = EIO;
      return false;
    }
    // A short write moves on by what was taken: 10 bytes with 4 written leave the last 6 for the
    // next turn.
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool sync_to_disk(const SystemFile& file) {
  // fdatasync may leave out times, but it does write a changed file size, without which appended
  // text could not be read back.
  while (::fdatasync(fd_of(file)) != 0)
    if (errno != EINTR) return false;
  return true;
}

bool cut_to(const SystemFile& file, long long size) { return ::ftruncate(fd_of(file), static_cast<off_t>(size)) == 0; }

bool still_named(const SystemFile& file, const std::string& path) {
  struct stat open {
  }, named{};
  // A deleted file lives on while it is open, with no links left to it.
  if (::fstat(fd_of(file), &open) != 0 || open.st_nlink == 0) return false;
  // Device and inode together identify a file; an inode number alone can occur on two devices.
  return ::stat(path.c_str(), &named) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool remove_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool make_folders(const std::string& folder, std::string& reason, Readers readers) {
  // The search starts at 1 so that a leading '/' does not give an empty part. "/a/b" makes "/a",
  // then "/a/b", where no slash is left: substr takes the whole path and the loop breaks before
  // the next search.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    // EEXIST also comes when a plain file bears the name; the mkdir below it or the check after
    // the loop then fails.
    if (::mkdir(part.c_str(), folder_mode(readers)) != 0 && errno != EEXIST) {
      reason = "cannot make " + part + ": " + last_file_error();
      return false;
    }
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  // stat follows links, so a link to a folder counts as a folder.
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    reason = folder + " is not a folder";
    return false;
  }
  return true;
}

void sync_folder(const std::string& folder) {
  // A new name is stored in the folder, not in the file, so syncing the file alone need not keep
  // it. Failure is not reported.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

std::string user_data_folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return data;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home + std::string("/.local/share");
  return {};
}

std::string beside_program(const char* name) { return name; }
