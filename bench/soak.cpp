// The soak run: the monkey (tests/monkey) on 5,000,000 keys, or the count
// given, reporting keys per second and memory. Resident memory is read at
// every million keys and must not grow with the keys: the run fails when
// the resident set at the end exceeds the one at the first million by more
// than a small allowance.
//
//   ./bench/curvepark_soak [KEYS] [SEED]        (run where cclib is)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "monkey.h"

namespace {

constexpr std::uint64_t default_keys = 5'000'000;
constexpr std::uint64_t checkpoint = 1'000'000;
constexpr long growth_allowance_kb = 1024;

// A memory figure of /proc/self/status in KiB: VmRSS the resident set now,
// VmHWM its peak.
long status_kb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  return -1;
}
long resident_kb() { return status_kb("VmRSS"); }
long peak_kb() { return status_kb("VmHWM"); }

}  // namespace

int main(int argc, char** argv) {
  MonkeyOptions options;
  options.keys = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : default_keys;
  options.seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261222;
  std::vector<std::pair<std::uint64_t, long>> readings;
  options.progress_every = checkpoint;
  options.on_progress = [&](std::uint64_t keys) {
    readings.emplace_back(keys, resident_kb());
    std::printf("%9llu keys: resident %ld KiB, peak %ld KiB\n", static_cast<unsigned long long>(keys),
                readings.back().second, peak_kb());
    std::fflush(stdout);
  };
  const MonkeyResult result = run_monkey(options);
  std::printf("%s", describe(result).c_str());
  std::printf("peak resident %ld KiB\n", peak_kb());
  bool sound = result.failure.empty() && result.final_status == 0 && result.screens_missing.empty();
  if (readings.size() >= 2) {
    const long growth = readings.back().second - readings.front().second;
    std::printf("resident at %llu keys %ld KiB, at %llu keys %ld KiB: %+ld KiB\n",
                static_cast<unsigned long long>(readings.front().first), readings.front().second,
                static_cast<unsigned long long>(readings.back().first), readings.back().second, growth);
    if (growth > growth_allowance_kb) {
      std::printf("FAILED: memory grows with the keys\n");
      sound = false;
    }
  }
  return sound ? 0 : 1;
}
