// Every test program that links the test support keeps its session records
// out of the real home: before any test runs, XDG_DATA_HOME names a fresh
// scratch folder of this process, removed again at exit. It is in memory
// (/dev/shm) where there is one, so that the monkey's thousands of answers
// do not wait for a disk. Tests that look at the records find them in
// records_folder() (record.h).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path scratch_parent() {
  const std::filesystem::path memory = "/dev/shm";
  std::error_code ignored;
  return std::filesystem::is_directory(memory, ignored) && ::access(memory.c_str(), W_OK) == 0
             ? memory
             : std::filesystem::temp_directory_path();
}

class ScratchDataHome {
 public:
  ScratchDataHome() : folder_(scratch_parent() / ("curvepark-data-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  }
  ~ScratchDataHome() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

const ScratchDataHome scratch_data_home;

}  // namespace
