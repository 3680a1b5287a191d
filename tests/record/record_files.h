// Record files for the reader's tests: rows as the writer makes them
// (csv.h), files in the old eleven-column form and the fourteen-column one,
// a GB18030 re-save, and a scratch folder to put them in.
#pragma once

#include <iconv.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "csv.h"

struct TestRow {
  std::string time = "2026-12-22 08:05:09";
  std::string pupil = "王小明";
  std::string unit = "一次函数";
  std::string activity = "１．已知斜率ｋ、截距ｂ，求直线";
  std::string number = "1";
  std::string problem = "k=-2.5 b=3.5";
  std::string typed = "-2.5x+3.5";
  std::string result = "对";
  std::string mistake = "";
  std::string hints = "0";
  std::string seconds = "12";
  // The later columns.
  std::string visit = "1";
  std::string shown = "";
  std::string message = "";
};

inline std::string old_row(const TestRow& r) {
  const std::vector<std::string> cells = {r.time,  r.pupil,  r.unit,    r.activity, r.number, r.problem,
                                          r.typed, r.result, r.mistake, r.hints,    r.seconds};
  return csv_row(cells);
}
inline std::string new_row(const TestRow& r) {
  const std::vector<std::string> cells = {r.time,   r.pupil,   r.unit,  r.activity, r.number, r.problem, r.typed,
                                          r.result, r.mistake, r.hints, r.seconds,  r.visit,  r.shown,   r.message};
  return csv_row(cells);
}

// A whole file as the writer makes it: the old form or the new.
inline std::string old_file(const std::vector<TestRow>& rows) {
  std::string file = std::string(utf8_bom) + std::string(eleven_column_header) + "\r\n";
  for (const TestRow& row : rows) file += old_row(row);
  return file;
}
inline std::string new_file(const std::vector<TestRow>& rows) {
  std::string file = csv_file_head();
  for (const TestRow& row : rows) file += new_row(row);
  return file;
}

// The UTF-8 text in GB18030, as a spreadsheet on a Chinese system saves it.
inline std::string gb18030_of(const std::string& utf8) {
  const iconv_t cd = iconv_open("GB18030", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no GB18030 converter");
  std::string out(utf8.size() * 2 + 8, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size(), out_left = out.size();
  char* to = out.data();
  const std::size_t result = iconv(cd, &in, &in_left, &to, &out_left);
  iconv_close(cd);
  if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("not convertible to GB18030");
  out.resize(out.size() - out_left);
  return out;
}

// A folder of this test, removed again afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    static int made = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("curvepark-records-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes the bytes to the file (its folders made), and gives its path.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

 private:
  std::filesystem::path path_;
};
