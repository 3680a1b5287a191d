// The pupil's name at a shared computer: the class list's page at the start,
// the name page from N with a name typed through the input method, and the
// rows that carry the name chosen.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../record/record_files.h"
#include "colours.h"
#include "gb2312.h"
#include "menu_screen.h"
#include "program.h"
#include "record.h"
#include "record_reader.h"

namespace {

namespace fs = std::filesystem;

class NamePageTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    folder_ = fs::temp_directory_path() / ("curvepark-names-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / fs::u8path(name), std::ios::binary) << bytes;
  }
  // A run in the scratch records folder on the keys; the names on its rows.
  std::vector<std::string> run_with(const std::string& keys, int status = 0) {
    backend->type(keys);
    const std::string folder = folder_.string();
    EXPECT_EQ(run_program({.pupil = {},
                           .store = [folder](long start) { return std::make_unique<FileStore>(folder, start); },
                           .class_list = {}}),
              status);
    const std::string folders[] = {folder};
    std::vector<std::string> names;
    for (const RecordFile& file : read_records(folders).files)
      for (const RecordRow& row : file.rows) names.emplace_back(row.pupil);
    return names;
  }

  fs::path folder_;
};

// The second name chosen with Down and Enter: one wrong answer to exercise
// one, its row and the answer shown after n, both in that name.
TEST_F(NamePageTest, TheClassListsPageInEachEncodingChoosesTheNameOfTheRows) {
  const std::string list = "# 初二(3)班\n王小明\n李华\n\n张三\n";
  for (const std::string& bytes : {list, "\xEF\xBB\xBF" + list, gb18030_of(list)}) {
    SetUp();
    write("名单.txt", bytes);
    bool page = false;
    backend->on_wait = [&](HeadlessBackend::Wait) {
      if (backend->waits() == 1) page = hanzi_at(1, 16, YELLOW, "请选择你的名字"_gb);
    };
    EXPECT_EQ(run_with("Down Enter Enter 1 9 Enter n Esc Esc Esc"), (std::vector<std::string>{"李华", "李华"}));
    EXPECT_TRUE(page);
  }
}

// Names as the list's page draws them: a character the font lacks as □ (as
// in the class view), a name cut to fit ending in ….
TEST_F(NamePageTest, TheListShowsAMissingCharacterAndACutName) {
  const std::string long_name = "学生" + std::string(38, 'a');
  write("名单.txt", "龍小明\n" + long_name + "\n");
  bool missing = false, cut = false;
  backend->on_wait = [&](HeadlessBackend::Wait) {
    if (backend->waits() != 1) return;
    std::string shown = "学生"_gb;
    for (int i = 0; i < 30; ++i) shown += "ａ"_gb;
    missing = hanzi_at_pixel(64, 52, YELLOW, "□小明"_gb);
    cut = hanzi_at_pixel(64, 72, YELLOW, (shown + "…"_gb).c_str());
  };
  run_with("Esc");
  EXPECT_TRUE(missing);
  EXPECT_TRUE(cut);
}

// The list starts on the name last used here; 不记名 gives rows without a
// name; Esc on the list ends the program at once.
TEST_F(NamePageTest, LastNameHighlightedNoNameAndEsc) {
  write("名单.txt", "王小明\n李华\n张三\n");
  write("2027-01-14_08-00-00.csv",
        csv_file_head() + csv_row(std::vector<std::string>{"2027-01-14 08:00:00", "张三", "一次函数", "１．", "1",
                                                           "k=1", "x", "对", "", "0", "5", "1", "", ""}));
  // 张三 highlighted: Down twice more is 不记名.
  const std::vector<std::string> names = run_with("Down Down Enter Enter 1 9 Enter n Esc Esc Esc");
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[1], "");
  SetUp();
  write("名单.txt", "王小明\n");
  backend->type("Esc Enter");
  EXPECT_EQ(run_program({.pupil = {}, .store = {}, .class_list = (folder_ / fs::u8path("名单.txt")).string()}), 0);
  EXPECT_EQ(backend->keys_left(), 1u);  // nothing after Esc
}

// Without a list: the main menu says 未记名, N opens the name page with text
// input on, the input method's composed Chinese and typed digits make the
// name, and the rows carry it; text input is off again afterwards.
TEST_F(NamePageTest, AChineseNameTypedThroughTheInputMethod) {
  bool unnamed = false, input_on = false;
  backend->on_wait = [&](HeadlessBackend::Wait) {
    if (backend->waits() == 1) unnamed = hanzi_at_pixel(176, 440, YELLOW, "未记名"_gb);
    if (backend->waits() == 3) input_on = backend->text_input_on();
  };
  backend->type("N");
  backend->type_composed("王小明");
  backend->type("0 7 Backspace 8");
  backend->type("Enter");
  const std::vector<std::string> names = run_with("Enter 1 9 Enter n Esc Esc Esc");
  EXPECT_EQ(names, (std::vector<std::string>{"王小明08", "王小明08"}));
  EXPECT_TRUE(unnamed);
  EXPECT_TRUE(input_on);
  EXPECT_FALSE(backend->text_input_on());
}

// The names used before are the folder's and this session's, the last used
// first: after a name typed and two rows, N again offers it above the name
// of an earlier session.
TEST_F(NamePageTest, TheNamesUsedBeforeHoldThisSessionsToo) {
  write("2027-01-14_08-00-00.csv",
        csv_file_head() + csv_row(std::vector<std::string>{"2027-01-14 08:00:00", "李华", "一次函数", "１．", "1",
                                                           "k=1", "x", "对", "", "0", "5", "1", "", ""}));
  backend->set_clock(1800000000);  // 2027-01-15, after that session
  backend->type("N a b Enter Enter 1 9 Enter n Esc Esc");
  EXPECT_EQ(run_with("N Down Enter Enter 1 9 Enter n Esc Esc Esc"),
            (std::vector<std::string>{"李华", "ab", "ab", "ab", "ab"}));
}

}  // namespace
