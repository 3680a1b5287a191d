// Console writes on Linux (the web page has its own, web_backend.cpp: its
// standard streams are the browser's console).
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string_view>

#include "platform.h"

void write_now(int fd, std::string_view text) {
  // A pipe that polls writable has room for PIPE_BUF bytes, so a write of at
  // most that many does not block. Descriptors are never made non-blocking:
  // that would change the terminal or pipe shared with the parent.
  pollfd ready{fd, POLLOUT, 0};
  while (!text.empty()) {
    const int polled = ::poll(&ready, 1, 0);
    if (polled < 0 && errno == EINTR) continue;
    if (polled != 1 || !(ready.revents & POLLOUT)) return;
    const ssize_t written = ::write(fd, text.data(), std::min<std::size_t>(text.size(), PIPE_BUF));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}
