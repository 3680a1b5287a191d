// The process on Windows.
// The program's own headers first: windows.h defines words they use (far).
#include "platform.h"
#include "system.h"
#include "text_windows.h"
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

// A program of the windows subsystem is started with no console; its
// standard handles are what the parent gave, or none.
void prepare_process() {}

std::vector<std::string> program_arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(utf8_text(wide[i]));
  LocalFree(wide);
  return args;
}

// Logging off closes the window (SDL's quit), and every row is on the disk
// as soon as it is judged.
void end_on_hangup() {}

// Standard output and error only. A pipe nobody reads any more fails the
// write, which is dropped.
void write_now(int fd, std::string_view text) {
  const HANDLE out = GetStdHandle(fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if (fd < 1 || fd > 2 || out == nullptr || out == INVALID_HANDLE_VALUE) return;
  while (!text.empty()) {
    DWORD wrote = 0;
    if (!WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr) || wrote == 0) return;
    text.remove_prefix(wrote);
  }
}

bool sound_output_present() { return true; }

std::string host_name() {
  wchar_t host[256] = {};
  DWORD size = sizeof host / sizeof host[0];
  if (!GetComputerNameExW(ComputerNameDnsHostname, host, &size)) return {};
  return utf8_text({host, size});
}
