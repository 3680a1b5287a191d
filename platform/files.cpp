// What files do alike on every system; the rest is in files_posix.cpp and
// files_windows.cpp.
#include "files.h"

// Moves an open handle between owners so that one SystemFile at a time closes it, and splits paths
// by the separator given, whichever system runs the code.
SystemFile& SystemFile::operator=(SystemFile&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = other.release();
  }
  return *this;
}

std::intptr_t SystemFile::release() {
  const std::intptr_t handle = handle_;
  handle_ = none;
  return handle;
}

bool separates_folders(char c, char separator) { return c == separator || (separator == '\\' && c == '/'); }

std::string folder_of(std::string_view path, char separator) {
  const std::size_t last = separator == '\\' ? path.find_last_of("\\/") : path.rfind(separator);
  if (last == std::string_view::npos) return {};
  // With '\\', "C:\a" has its last separator at 2 and gives "C:\", while "C:\a\b" gives "C:\a".
  const bool root = last == 0 || (separator == '\\' && last == 2 && path[1] == ':');
  return std::string(path.substr(0, root ? last + 1 : last));
}
