// The program: the whole of it on the SDL2 back end.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <ctime>

#include "class_report.h"
#include "class_view.h"
#include "command_line.h"
#include "platform.h"
#include "program.h"
#include "record_page.h"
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

int main(int argc, char** argv) {
  fill_standard_streams();
  // A bell line written to a pipe whose reader has gone is dropped (write_now).
  ::signal(SIGPIPE, SIG_IGN);
  const CommandLine command = read_command_line({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
  switch (command.action) {
    case CommandLine::Action::help:
      write_now(STDOUT_FILENO, command.message);
      return 0;
    case CommandLine::Action::refuse:
      write_now(STDERR_FILENO, command.message);
      return refused_status;
    case CommandLine::Action::run:
      break;
  }
  if (!command.report.empty()) return write_class_report(command.class_folders, command.report, std::time(nullptr));
  set_backend(make_sdl_backend());
  if (!command.class_folders.empty()) return run_class_program(command.class_folders);
  set_class_view_opener(show_class_of);
  return run_program({.pupil = [name = command.pupil] { return name; }, .store = {}});
}
