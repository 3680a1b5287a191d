// The process on Linux.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform.h"
#include "system.h"

namespace {

// Raises SIGTERM in this same process, so a hang-up takes whatever path SIGTERM has; kill and
// getpid are both allowed inside a signal handler.
void on_hangup(int) { ::kill(::getpid(), SIGTERM); }

}  // namespace

void prepare_process() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) continue;
    // open returns the lowest free number, and the lower ones are already filled by this upward
    // walk, so with 0 open and 1 closed it returns 1 itself and must stay open.
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
  ::signal(SIGPIPE, SIG_IGN);
}

std::vector<std::string> program_arguments(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

// SDL takes SIGTERM and SIGINT as a quit request and ends its event wait.
void end_on_hangup() {
  struct sigaction now {};
  // Only the default action is replaced: an ignored signal or a handler already installed is left
  // alone.
  if (::sigaction(SIGHUP, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) return;
  struct sigaction hangup {};
  hangup.sa_handler = on_hangup;
  sigemptyset(&hangup.sa_mask);
  ::sigaction(SIGHUP, &hangup, nullptr);
}

namespace {

bool path_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool variable_set(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to the empty string counts as unset.
  return value && *value;
}

}  // namespace

bool sound_output_present() {
  if (variable_set("SDL_AUDIODRIVER") || variable_set("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string folder = runtime;
    if (path_exists(folder + "/pulse/native") || path_exists(folder + "/pipewire-0")) return true;
  }
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  // A file that cannot be opened or is empty fails getline and gives false.
  return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

std::string host_name() {
  // The last byte is never handed to gethostname, so even a name cut short ends in a zero.
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) != 0) return {};
  return host;
}
