// Reading a class's year of records back (40 pupils x 100 sessions x 30
// rows: 4,000 files, one folder per computer) beside what reading the
// same files' bytes costs: the walk and the reads alone, and cat run over
// them; and the class's report made from them (both files written). The folder is made once in the temporary folder and
// removed at exit; the files are in the page cache for every figure alike.
//
//   build/bench/record_reader_bench --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "class_summary.h"
#include "csv.h"
#include "mastery.h"
#include "record_problems.h"
#include "record_reader.h"
#include "report_csv.h"
#include "report_html.h"

namespace {

namespace fs = std::filesystem;

constexpr int pupils = 40, sessions = 100, rows_per_session = 30;

const char* const activities[] = {"１．已知斜率ｋ、截距ｂ，求直线", "２．由图像求斜率ｋ和截距ｂ",
                                  "３．两直线的位置关系和交点"};
const char* const mistakes[] = {"k-b-swapped", "sign-lost", "vertex-sign"};
const char* const messages[] = {"斜率和截距交换了", "丢了负号", "顶点的符号反了"};

std::string pupil_name(int pupil) { return "学生" + std::to_string(pupil + 1); }

// One session's file: three activities of ten rows, with retries, hints and
// answers shown among them.
std::string session_file(int pupil, int session) {
  std::string file = std::string(utf8_bom) + std::string(record_header) + ",访问,看答案,错误说明\r\n";
  // Every other day from 2026-09-01 08:00 (as UTC, for the text alone).
  const std::time_t start = 1788249600 + session * 2 * 86400;
  std::tm date{};
  gmtime_r(&start, &date);
  char time[64];
  for (int i = 0; i < rows_per_session; ++i) {
    const int activity = i / 10, step = (pupil + session + i) % 5;
    const bool wrong = step == 1 || step == 3, shown = step == 4 && wrong;
    std::snprintf(time, sizeof time, "%04d-%02d-%02d %02d:%02d:%02d", date.tm_year + 1900, date.tm_mon + 1,
                  date.tm_mday, 8 + i / 20, i * 2 % 60, i * 7 % 60);
    const int m = (pupil + i) % 3;
    const std::vector<std::string> cells = {time,
                                            pupil_name(pupil),
                                            "一次函数",
                                            activities[activity],
                                            std::to_string(i % 10 / 2 + 1),
                                            " k=-1.500000b=-2.500000",
                                            wrong ? "-2.5x-1.5" : "-1.5x-2.5",
                                            wrong ? "错" : "对",
                                            wrong ? mistakes[m] : "",
                                            std::to_string(step == 2),
                                            std::to_string(4 + i % 9),
                                            "1",
                                            shown ? "是" : "",
                                            wrong ? messages[m] : ""};
    file += csv_row(cells);
  }
  return file;
}

class ClassYear {
 public:
  ClassYear() : folder_(fs::temp_directory_path() / ("curvepark-class-year-" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    for (int pupil = 0; pupil < pupils; ++pupil) {
      const fs::path computer = folder_ / ("pc" + std::to_string(pupil + 1));
      fs::create_directories(computer);
      for (int session = 0; session < sessions; ++session) {
        std::ofstream(computer / ("session-" + std::to_string(session) + ".csv"), std::ios::binary)
            << session_file(pupil, session);
      }
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_))
      if (entry.is_regular_file()) bytes_ += static_cast<std::int64_t>(entry.file_size());
  }
  ~ClassYear() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string folder() const { return folder_.string(); }
  std::int64_t bytes() const { return bytes_; }

 private:
  fs::path folder_;
  std::int64_t bytes_ = 0;
};

const ClassYear& class_year() {
  static const ClassYear year;
  return year;
}

void count_bytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * class_year().bytes());
}

// The floor: every .csv found as the reader finds them, and its bytes read.
void BM_ReadBytesOnly(benchmark::State& state) {
  const std::string folder = class_year().folder();
  std::string bytes;
  for (auto _ : state) {
    std::size_t total = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
      const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
      bytes.resize(static_cast<std::size_t>(entry.file_size()));
      const ssize_t got = ::read(fd, bytes.data(), bytes.size());
      ::close(fd);
      total += static_cast<std::size_t>(got > 0 ? got : 0);
    }
    benchmark::DoNotOptimize(total);
  }
  count_bytes(state);
}
BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same through cat, as a shell would: find the files, cat them away.
void BM_CatCommand(benchmark::State& state) {
  const std::string command = "find '" + class_year().folder() + "' -name '*.csv' -print0 | xargs -0 cat >/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
  count_bytes(state);
}
BENCHMARK(BM_CatCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadRecords(benchmark::State& state) {
  const std::string folders[] = {class_year().folder()};
  std::size_t rows = 0;
  for (auto _ : state) {
    const RecordSet records = read_records(folders);
    rows = 0;
    for (const RecordFile& file : records.files) rows += file.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  if (rows != static_cast<std::size_t>(pupils * sessions * rows_per_session)) state.SkipWithError("rows lost");
  count_bytes(state);
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

// One pupil's history at start: the folder read for that pupil's rows, and
// the mastery of each activity.
void BM_OnePupilsHistory(benchmark::State& state) {
  const std::string folders[] = {class_year().folder()};
  for (auto _ : state) {
    const RecordSet records = read_records(folders, {.pupil = pupil_name(7)});
    int mastered = 0;
    for (const PupilActivityProblems& group : group_problems(records))
      mastered += mastery_of(group.problems, 400).state == MasteryState::mastered;
    benchmark::DoNotOptimize(mastered);
  }
  count_bytes(state);
}
BENCHMARK(BM_OnePupilsHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

// The class view's figures: every pupil's problems, each one's mastery per
// activity, and the figures per activity.
void BM_ClassFigures(benchmark::State& state) {
  const std::string folders[] = {class_year().folder()};
  for (auto _ : state) {
    const RecordSet records = read_records(folders);
    const std::vector<PupilActivityProblems> groups = group_problems(records);
    int mastered = 0;
    for (const PupilActivityProblems& group : groups)
      mastered += mastery_of(group.problems, 400).state == MasteryState::mastered;
    const std::vector<ActivityTally> tallies = tally_activities(groups);
    benchmark::DoNotOptimize(mastered);
    benchmark::DoNotOptimize(tallies.data());
  }
  count_bytes(state);
}
BENCHMARK(BM_ClassFigures)->Unit(benchmark::kMillisecond)->UseRealTime();

// curvepark --class FOLDER --report FILE.html without its line: the
// records read, the class's figures and every pupil's mastery, the page
// and the table made and written.
void BM_ClassReport(benchmark::State& state) {
  const std::string folders[] = {class_year().folder()};
  const fs::path out = fs::temp_directory_path() / ("curvepark-class-report-" + std::to_string(::getpid()));
  fs::create_directories(out);
  std::size_t written = 0;
  for (auto _ : state) {
    RecordSet records = read_records(folders);
    const ReadCounts read = read_counts(records);
    const ClassSummary summary = summarise_class(std::move(records), 400);
    const std::string html = class_html(summary, {.made = "2027-06-30 12:00", .read = read});
    const std::string csv = class_csv(summary);
    std::ofstream(out / "report.html", std::ios::binary) << html;
    std::ofstream(out / "report.csv", std::ios::binary) << csv;
    written = html.size() + csv.size();
    if (summary.pupils.size() != pupils) state.SkipWithError("pupils lost");
  }
  benchmark::DoNotOptimize(written);
  fs::remove_all(out);
  count_bytes(state);
}
BENCHMARK(BM_ClassReport)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
