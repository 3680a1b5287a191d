// Writing the session record: one row appended to the session's file and
// waited for (fdatasync), as every judged answer does before the program
// shows its verdict; and the whole of an answer's record (the row made,
// counted into the summary, written and flushed).
//
// The file goes to CURVEPARK_RECORD_DIR, or record-bench/ in the current
// folder (the build folder, on its disk); bench/record_figures.sh runs it on
// the disk, on memory and on a slowed device.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_start.h"
#include "gb2312.h"
#include "record.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* row =
    "2026-12-22 08:05:09,王小明,一次函数,１．已知斜率ｋ、截距ｂ，求直线,3, k=-1.500000b=-2.500000,'-1.5x-2.5,对,,0,"
    "12\r\n";

// A scratch folder of this run in the folder the figures are for.
class BenchFolder {
 public:
  BenchFolder() {
    const char* given = std::getenv("CURVEPARK_RECORD_DIR");
    path_ = fs::path(given && *given ? given : "record-bench") / ("run-" + std::to_string(::getpid()));
    fs::remove_all(path_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

void BM_AppendRowAndFlush(benchmark::State& state) {
  const BenchFolder folder;
  FileStore store(folder.path(), 1797926709);
  std::string reason;
  if (!store.append(row, reason)) state.SkipWithError(reason.c_str());  // the file made before timing
  for (auto _ : state)
    if (!store.append(row, reason)) state.SkipWithError(reason.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(std::strlen(row)));
}
BENCHMARK(BM_AppendRowAndFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_JudgedAttempt(benchmark::State& state) {
  start_headless_program();
  const BenchFolder folder;
  SessionRecord record({.pupil = [] { return std::string("王小明"); },
                        .store = [&](long start) { return std::make_unique<FileStore>(folder.path(), start); }},
                       1797926709);
  const Attempt attempt{.activity = {"一次函数"_gb, "１．已知斜率ｋ、截距ｂ，求直线"_gb},
                        .problem = 3,
                        .try_number = 2,
                        .problem_text = " k=-1.500000b=-2.500000",
                        .typed = "-1.5x-2.5",
                        .verdict = Verdict::wrong,
                        .mistake = "k-b-swapped",
                        .hints = 1,
                        .seconds = 12};
  for (auto _ : state) record.judged(attempt);
  if (record.failure().failed()) state.SkipWithError(record.failure().reason().c_str());
}
BENCHMARK(BM_JudgedAttempt)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
