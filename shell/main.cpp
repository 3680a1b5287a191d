// The program: the whole of it on the SDL2 back end.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "program.h"
#include "sdl_backend.h"

namespace {

// A launcher may start the program with standard input, output or error
// closed. The next file opened (the X connection, the font) would take that
// number, and the bell line would land in it: each closed one is opened on
// /dev/null first.
void fill_standard_streams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) continue;
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

}  // namespace

int main() {
  fill_standard_streams();
  // A bell line written to a pipe whose reader has gone is dropped (write_now).
  ::signal(SIGPIPE, SIG_IGN);
  set_backend(make_sdl_backend());
  return run_program();
}
