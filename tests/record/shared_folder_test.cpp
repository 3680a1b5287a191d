// One records folder for a room: each session's file carries the computer's
// name, and forty programs starting in the same second into one folder
// each get a file of their own with every row they wrote.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "computer_name.h"
#include "csv.h"
#include "file_store.h"
#include "record_files.h"

namespace fs = std::filesystem;

namespace {

constexpr long start = 1797926709;  // 2026-12-22 08:05:09 UTC

TEST(SharedFolderTest, TheFileNameCarriesTheComputersName) {
  const struct {
    const char* host;
    const char* name;
  } cases[] = {
      {"PC12", "PC12"},     {"pc-12.school.local", "pc-12"}, {"教室_PC 3", "PC3"}, {"../../etc", ""}, {"", ""},
      {"a/b\\c:d", "abcd"},
  };
  for (const auto& c : cases) EXPECT_EQ(computer_name_of(c.host), c.name) << c.host;
  EXPECT_EQ(computer_name_of(std::string(80, 'x')).size(), 63u);
  EXPECT_EQ(computer_name(), computer_name_of(computer_name()));
  // "2026-12-22_08-05-09" in UTC; the stamp is local time.
  const std::string stamp = session_file_name(start).substr(0, 19);
  EXPECT_EQ(session_file_name(start, 1, "PC12"), stamp + "_PC12.csv");
  EXPECT_EQ(session_file_name(start, 3, "PC12"), stamp + "_PC12-3.csv");
  EXPECT_EQ(session_file_name(start, 1, ""), stamp + ".csv");
}

std::string row_of(int program, int row) {
  TestRow r{.pupil = "学生" + std::to_string(program), .number = std::to_string(row + 1)};
  return old_row(r);
}

// A room's folder is for a teacher's account to read; the user's own folder
// stays the user's. The umask still has the last word.
TEST(SharedFolderTest, ASharedFoldersFilesAreReadableByOthers) {
  struct Case {
    mode_t mask;
    bool shared;
    int file, folder;  // the modes of the file and of the folders made for it
  };
  const Case cases[] = {
      {022, true, 0644, 0755},
      {027, true, 0640, 0750},
      {022, false, 0600, 0700},
      {0, false, 0600, 0700},
  };
  for (const Case& c : cases) {
    const ScratchFolder folder;
    const fs::path made = folder.path() / "room" / "pc";
    const mode_t old_mask = ::umask(c.mask);
    const std::unique_ptr<RecordStore> store =
        c.shared ? make_shared_file_store(made.string(), start) : std::make_unique<FileStore>(made.string(), start);
    std::string reason;
    const bool appended = store->append(row_of(1, 0), reason);
    ::umask(old_mask);
    ASSERT_TRUE(appended) << reason;
    const auto mode = [](const fs::path& path) {
      return static_cast<int>(fs::status(path).permissions() & fs::perms::all);
    };
    const std::string where = "umask " + std::to_string(c.mask) + (c.shared ? " shared" : " own");
    EXPECT_EQ(mode(store->place().text), c.file) << where;
    EXPECT_EQ(mode(made), c.folder) << where;
    EXPECT_EQ(mode(made.parent_path()), c.folder) << where;
  }
}

TEST(SharedFolderTest, FortyProgramsStartingInOneSecondWriteFortyFiles) {
  constexpr int programs = 40, rows = 30;
  const ScratchFolder folder;
  const std::string shared = (folder.path() / "room").string();
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> children;
  for (int p = 0; p < programs; ++p) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(go[1]);
      char ignored;
      while (::read(go[0], &ignored, 1) > 0) {
      }
      // Every program on the same computer: the worst case, all one name.
      FileStore store(shared, start, "PC12");
      std::string reason;
      bool ok = true;
      for (int r = 0; r < rows; ++r) ok = store.append(row_of(p, r), reason) && ok;
      store.close();
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  ::close(go[0]);
  ::close(go[1]);  // all start at once
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::string> names, expected;
  std::vector<std::string> all_rows;
  for (const fs::directory_entry& entry : fs::directory_iterator(shared)) {
    names.insert(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = text.str();
    ASSERT_TRUE(file.starts_with(csv_file_head())) << entry.path();
    // One program's rows, whole and in order.
    const std::string body = file.substr(csv_file_head().size());
    const std::size_t pupil = body.find("学生");
    ASSERT_NE(pupil, std::string::npos);
    const int p = std::stoi(body.substr(pupil + std::string("学生").size()));
    std::string written;
    for (int r = 0; r < rows; ++r) written += row_of(p, r);
    EXPECT_EQ(body, written) << entry.path();
    all_rows.push_back(body);
  }
  for (int take = 1; take <= programs; ++take) expected.insert(session_file_name(start, take, "PC12"));
  EXPECT_EQ(names, expected);
  std::sort(all_rows.begin(), all_rows.end());
  EXPECT_EQ(std::unique(all_rows.begin(), all_rows.end()), all_rows.end());  // no program's rows twice
  EXPECT_EQ(all_rows.size(), static_cast<std::size_t>(programs));
}

}  // namespace
