// The desktop's record files: where they go, their names, and what happens
// when the folder or the disk refuses them.
#include "file_store.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "csv.h"

namespace fs = std::filesystem;

namespace {

constexpr long start = 1797926709;  // 2026-12-22 08:05:09 UTC
// A finished CSV line with its own CR LF; the tests expect append to write these bytes unchanged.
constexpr const char* row = "2026-12-22 08:05:09,,一次函数,１．,1,k=1 b=2,x+2,对,,0,4\r\n";

// Reads in binary so that the byte order mark and the CR LF line ends are compared as stored. A
// file that cannot be opened gives an empty string.
std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An environment variable set for one test and put back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied, because the pointer from getenv may no longer be valid after
    // setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  // Empty when the variable was unset, which the destructor must tell apart from a variable set to
  // "".
  std::optional<std::string> old_;
};

class FileStoreTest : public ::testing::Test {
 protected:
  // File names depend on local time, so the zone is fixed to UTC; tzset makes the C library read
  // TZ again.
  void SetUp() override {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The process id keeps runs at the same time apart. The path is only chosen here; tests that
    // need the folder make it themselves.
    folder_ = fs::temp_directory_path() / ("curvepark-store-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
  }
  // The unmount has to come first, since a folder that is still a mount point cannot be removed.
  // Outside the full-disk test it simply fails, and the result is not looked at.
  void TearDown() override {
    ::umount2(folder_.c_str(), MNT_DETACH);  // the full-disk test's, should it have stopped early
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed clean-up cannot fail the test.
    fs::remove_all(folder_, ignored);
  }
  fs::path folder_;
};

TEST_F(FileStoreTest, RecordsFolderFollowsXdgDataHomeThenHome) {
  const ScopedEnv home("HOME", "/home/pupil");
  struct Case {
    const char* data_home;  // nullptr: unset
    const char* folder;
  };
  const Case cases[] = {
      {"/srv/data", "/srv/data/curvepark/records"},
      {nullptr, "/home/pupil/.local/share/curvepark/records"},
      {"", "/home/pupil/.local/share/curvepark/records"},
      {"relative/data", "/home/pupil/.local/share/curvepark/records"},  // ignored, as the base directory rules say
  };
  for (const Case& c : cases) {
    const ScopedEnv data("XDG_DATA_HOME", c.data_home);
    EXPECT_EQ(records_folder(), c.folder) << (c.data_home ? c.data_home : "(unset)");
  }
  // This second guard on HOME is destroyed before the first, so it puts back /home/pupil and the
  // first then restores the real value.
  const ScopedEnv data("XDG_DATA_HOME", nullptr), no_home("HOME", nullptr);
  EXPECT_EQ(records_folder(), "");
}

TEST_F(FileStoreTest, CurveparkRecordsNamesTheFolderBeforeAllElse) {
  const ScopedEnv home("HOME", "/home/pupil"), data("XDG_DATA_HOME", "/srv/data");
  for (const char* chosen : {"/mnt/school/records", "shared/records"}) {
    const ScopedEnv records("CURVEPARK_RECORDS", chosen);
    EXPECT_EQ(records_folder(), chosen);
  }
  const ScopedEnv empty("CURVEPARK_RECORDS", "");
  EXPECT_EQ(records_folder(), "/srv/data/curvepark/records");
}

TEST_F(FileStoreTest, FileIsNamedByTheStartInLocalTime) {
  EXPECT_EQ(session_file_name(start), "2026-12-22_08-05-09.csv");
  EXPECT_EQ(session_file_name(start, 2), "2026-12-22_08-05-09-2.csv");
  // Shanghai is eight hours ahead of UTC, so 08 becomes 16 in the name. ScopedEnv changes only the
  // variable, so tzset has to follow each change.
  const ScopedEnv tz("TZ", "Asia/Shanghai");
  ::tzset();
  EXPECT_EQ(session_file_name(start), "2026-12-22_16-05-09.csv");
  ::setenv("TZ", "UTC", 1);
  ::tzset();
}

TEST_F(FileStoreTest, FileComesWithTheFirstRowAndIsOnlyAppendedTo) {
  FileStore store(folder_.string(), start);
  EXPECT_FALSE(fs::exists(folder_));  // nothing made before the first row
  EXPECT_EQ(store.place().kind, StorePlace::Kind::folder);
  std::string reason;
  ASSERT_TRUE(store.append(row, reason)) << reason;
  ASSERT_TRUE(store.append(row, reason)) << reason;
  const fs::path file = folder_ / "2026-12-22_08-05-09.csv";
  // The place changes from the folder to the file once the first row has been written.
  EXPECT_EQ(store.place().kind, StorePlace::Kind::file);
  EXPECT_EQ(store.place().text, file.string());
  EXPECT_EQ(file_text(file), csv_file_head() + row + row);
  // Only the owner may read or write the record. The mask leaves just the nine permission bits to
  // compare.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  store.close();  // the session's end: no row after it, and no new file
  EXPECT_FALSE(store.append(row, reason));
  EXPECT_EQ(file_text(file), csv_file_head() + row + row);
  // One entry in the folder: neither the second row nor the refused one made another file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(FileStoreTest, TakenNamesGetTheNextNumber) {
  fs::create_directories(folder_);
  std::ofstream(folder_ / "2026-12-22_08-05-09.csv") << "an earlier session";
  // A link planted under the next name is taken as taken, never followed.
  fs::create_symlink(folder_ / "elsewhere.csv", folder_ / "2026-12-22_08-05-09-2.csv");
  // Both stores exist before either writes, so a name picked at construction would clash. The free
  // number has to be found at the first append: 3 for one, then 4 for the other.
  FileStore first(folder_.string(), start), second(folder_.string(), start);  // two programs at once
  std::string reason;
  ASSERT_TRUE(first.append(row, reason)) << reason;
  ASSERT_TRUE(second.append(row, reason)) << reason;
  EXPECT_EQ(first.place().text, (folder_ / "2026-12-22_08-05-09-3.csv").string());
  EXPECT_EQ(second.place().text, (folder_ / "2026-12-22_08-05-09-4.csv").string());
  EXPECT_EQ(file_text(folder_ / "2026-12-22_08-05-09.csv"), "an earlier session");
  // The link points at nothing, so writing through it would have created this file.
  EXPECT_FALSE(fs::exists(folder_ / "elsewhere.csv"));
}

TEST_F(FileStoreTest, FolderThatCannotBeMadeIsRefusedWithItsReason) {
  fs::create_directories(folder_);
  // A plain file in the middle of the path stops the making of folders for root too, which
  // permissions would not.
  std::ofstream(folder_ / "data") << "a file where the folder should be";
  FileStore store((folder_ / "data" / "curvepark" / "records").string(), start);
  std::string reason;
  EXPECT_FALSE(store.append(row, reason));
  // The reason names the first folder that could not be made, not the whole path asked for,
  // together with the system's error text.
  EXPECT_NE(reason.find((folder_ / "data" / "curvepark").string()), std::string::npos) << reason;
  EXPECT_NE(reason.find(std::strerror(ENOTDIR)), std::string::npos) << reason;
  std::string again;
  EXPECT_FALSE(store.append(row, again));  // refused from then on, with the same reason
  EXPECT_EQ(again, reason);

  // An empty folder is what records_folder gives without HOME, so the reason has to mention that
  // variable.
  FileStore nowhere("", start);
  EXPECT_FALSE(nowhere.append(row, reason));
  EXPECT_NE(reason.find("HOME"), std::string::npos) << reason;
}

// The file moved or deleted while the session runs (a teacher collecting
// it, a clean-up): the next row notices and starts a new file in the
// folder; no later row is lost, and what was moved keeps its rows.
TEST_F(FileStoreTest, FileMovedOrDeletedIsMadeAgainAtTheNextRow) {
  const fs::path file = folder_ / "records" / "2026-12-22_08-05-09.csv";
  const fs::path elsewhere = folder_ / "collected.csv";
  struct Case {
    const char* what;
    void (*lose)(const fs::path& file, const fs::path& elsewhere);
    bool moved;  // the old rows are still in elsewhere
  };
  const Case cases[] = {
      {"deleted", [](const fs::path& f, const fs::path&) { fs::remove(f); }, false},
      {"moved away", [](const fs::path& f, const fs::path& e) { fs::rename(f, e); }, true},
      {"the folder deleted", [](const fs::path& f, const fs::path&) { fs::remove_all(f.parent_path()); }, false},
      {"another file put in its place",
       [](const fs::path& f, const fs::path& e) {
         fs::rename(f, e);
         std::ofstream(f) << "not the session's";
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    FileStore store((folder_ / "records").string(), start);
    std::string reason;
    ASSERT_TRUE(store.append(row, reason)) << reason;
    EXPECT_EQ(store.lost_file(), "");
    c.lose(file, elsewhere);
    ASSERT_TRUE(store.append(row, reason)) << reason;
    ASSERT_TRUE(store.append(row, reason)) << reason;
    EXPECT_EQ(store.lost_file(), file.string());
    const fs::path now = store.place().text;
    EXPECT_EQ(now.parent_path(), folder_ / "records");
    EXPECT_EQ(file_text(now), csv_file_head() + row + row);
    if (c.moved) {
      EXPECT_EQ(file_text(elsewhere), csv_file_head() + row);
    }
  }
}

// A full disk: a tmpfs of a few pages. Mounting needs root.
TEST_F(FileStoreTest, FullDiskKeepsWholeRowsOnly) {
  fs::create_directories(folder_);
  if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=8k") != 0)
    GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << std::strerror(errno) << "); needs root";
  FileStore store((folder_ / "records").string(), start);
  std::string reason;
  // Counts the rows that append reported as written. The limit of 10000 ends the loop should the
  // disk never fill.
  int written = 0;
  while (written < 10000 && store.append(row, reason)) ++written;
  const fs::path file = folder_ / "records" / "2026-12-22_08-05-09.csv";
  // The file is read before the unmount, because the contents of a tmpfs vanish with it.
  const std::string text = file_text(file);
  ::umount(folder_.c_str());
  // More than ten rows shows that the disk filled up during ordinary appending and not at the
  // file's head.
  EXPECT_GT(written, 10);
  EXPECT_LT(written, 10000);
  EXPECT_EQ(reason, std::strerror(ENOSPC));
  // The file must hold exactly the head and the accepted rows, so any part of the refused row that
  // still fitted has to be gone.
  std::string expected = csv_file_head();
  for (int i = 0; i < written; ++i) expected += row;
  EXPECT_EQ(text, expected);  // no half row at the end
}

// A disk already full at the first row: no empty file is left behind.
TEST_F(FileStoreTest, FullDiskAtTheFirstRowLeavesNoFile) {
  fs::create_directories(folder_);
  if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=8k") != 0)
    GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << std::strerror(errno) << "); needs root";
  fs::create_directories(folder_ / "records");
  {
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 4 && filler; ++i) filler << block;
  }
  FileStore store((folder_ / "records").string(), start);
  std::string reason;
  const bool taken = store.append(row, reason);
  const bool empty = fs::is_empty(folder_ / "records");
  ::umount(folder_.c_str());
  EXPECT_FALSE(taken);
  EXPECT_EQ(reason, std::strerror(ENOSPC));
  EXPECT_TRUE(empty);
  EXPECT_EQ(store.place().kind, StorePlace::Kind::folder);
}

}  // namespace
