// What files do alike on every system; the rest is in files_posix.cpp and
// files_windows.cpp.
#include "files.h"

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
