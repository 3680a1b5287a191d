// The whole program headless on the monkey's keys with a broken font file:
// missing, empty, cut in the middle of a glyph, a directory, unreadable, a
// FIFO, all zeros, or taken away and put back while the program runs. No
// crash, no sanitizer report, no hang, the Chinese texts simply missing; one
// warning line on standard error; the final Esc chain ends the program with
// status 0.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "font_folder.h"
#include "hanzi.h"
#include "monkey.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t keys = 20'000;
constexpr std::size_t glyph_bytes = 32;
constexpr std::size_t cut_glyph = 3661;  // "曲", the title's first character

class FontFaultsTest : public ::testing::Test {
 protected:
  void write_prefix(std::size_t bytes) { folder.write_font_prefix(bytes); }
  // The monkey's run with what went to standard error.
  MonkeyResult run(MonkeyOptions options, std::string& err) {
    options.keys = keys;
    options.watch_screens = false;  // the signs need the whole font
    ::testing::internal::CaptureStderr();
    MonkeyResult result = run_monkey(options);
    err = ::testing::internal::GetCapturedStderr();
    return result;
  }
  void expect_sound(const MonkeyResult& result, const std::string& err, const std::string& reason) {
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.final_status, 0);
    EXPECT_GE(result.keys, keys);
    EXPECT_EQ(err, "curvepark: font file \"cclib\": " + reason + "; Chinese text is not shown\n");
  }
  FontFolder folder{"curvepark-faults"};
  const fs::path& good_font = folder.good_font();
};

TEST_F(FontFaultsTest, BrokenAtStart) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;
  };
  const Case cases[] = {
      {"missing", [] {}, "No such file or directory"},
      {"empty", [] { std::ofstream empty(hanzi_font_file); }, "too short for the characters drawn"},
      {"cut mid-glyph", [this] { write_prefix(cut_glyph * glyph_bytes + 13); }, "too short for the characters drawn"},
      {"directory", [] { fs::create_directory(hanzi_font_file); }, "Is a directory"},
      {"a FIFO", [] { ::mkfifo(hanzi_font_file, 0600); }, "not a regular file"},
      {"all zeros",
       [this] {
         std::ofstream zeros(hanzi_font_file, std::ios::binary);
         zeros << std::string(fs::file_size(good_font), '\0');
       },
       "blank where characters should be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(hanzi_font_file);
    c.make();
    reset_hanzi_warning();
    std::string err;
    const MonkeyResult result = run({}, err);
    expect_sound(result, err, c.reason);
  }
}

TEST_F(FontFaultsTest, UnreadableAtStart) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file (the window test runs the program as nobody)";
  write_prefix(fs::file_size(good_font));
  ::chmod(hanzi_font_file, 0);
  std::string err;
  expect_sound(run({}, err), err, "Permission denied");
}

TEST_F(FontFaultsTest, TakenAwayAndBackWhileRunning) {
  // Every 2,500 keys the font changes: gone, back, gone, a directory, cut, a FIFO, back.
  const std::function<void()> changes[] = {
      [] { fs::remove(hanzi_font_file); },
      [this] { fs::copy_file(good_font, hanzi_font_file); },
      [] { fs::remove(hanzi_font_file); },
      [] { fs::create_directory(hanzi_font_file); },
      [this] {
        fs::remove(hanzi_font_file);
        write_prefix(cut_glyph * glyph_bytes + 13);
      },
      [] {
        fs::remove(hanzi_font_file);
        ::mkfifo(hanzi_font_file, 0600);
      },
      [this] {
        fs::remove(hanzi_font_file);
        fs::copy_file(good_font, hanzi_font_file);
      },
  };
  fs::copy_file(good_font, hanzi_font_file);
  MonkeyOptions options;
  options.progress_every = 2'500;
  std::size_t next = 0;
  options.on_progress = [&](std::uint64_t) {
    if (next < std::size(changes)) changes[next++]();
  };
  std::string err;
  const MonkeyResult result = run(options, err);
  EXPECT_EQ(next, std::size(changes));
  expect_sound(result, err, "No such file or directory");  // the first failure of the run
}

}  // namespace
