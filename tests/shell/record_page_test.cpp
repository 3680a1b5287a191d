// The record page: R at the main menu, the session's activities in a table,
// where the record is kept, any key back.
#include "record_page.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gb2312.h"
#include "menu_screen.h"
#include "program.h"
#include "record_fixture.h"
#include "screen_texts.h"

namespace {

constexpr int yellow = 14, white = 15;
const ActivityName slope_intercept{"一次函数"_gb, "１．已知斜率ｋ、截距ｂ，求直线"_gb};
const ActivityName two_points{"一次函数"_gb, "５．已知直线两点，求直线"_gb};
const ActivityName vertex{"二次函数"_gb, "１．基础题"_gb};
const StorePlace record_file{StorePlace::Kind::file,
                             "/home/pupil/.local/share/curvepark/records/2026-12-22_08-05-09.csv"};

class RecordPageTest : public MenuTest {
 protected:
  SessionRecord make_record(StorePlace where, int refuse_from = 1 << 30) {
    return SessionRecord(
        {.pupil = {},
         .store = [this, where, refuse_from](long) { return std::make_unique<MemoryStore>(log, where, refuse_from); }},
        0);
  }
  MemoryStore::Log log;
};

TEST_F(RecordPageTest, KeyRAtTheMainMenuAsksForThePage) {
  for (const char* keys : {"r", "R", "Right Right r"}) {
    draw_main_menu();
    backend->type(keys);
    EXPECT_EQ(main_menu_choice(4), record_choice) << keys;
    EXPECT_EQ(backend->bells(), 0);
  }
}

TEST_F(RecordPageTest, PageShowsEachActivityUnderItsUnitAndTheFile) {
  SessionRecord record = make_record(record_file);
  ::testing::internal::CaptureStderr();
  record.judged(test_attempt(slope_intercept, 1, 1, Verdict::right, {}, 0, 40));
  Attempt swapped = test_attempt(slope_intercept, 2, 1, Verdict::wrong, "k-b-swapped", 0, 50);
  swapped.mistake_message = "k和b的位置颠倒了：k是x的系数"_gb;
  record.judged(swapped);
  record.judged(test_attempt(slope_intercept, 2, 2, Verdict::right, {}, 1, 45));
  record.judged(test_attempt(vertex, 1, 1, Verdict::right, {}, 0, 20));
  record.judged(test_attempt(two_points, 1, 1, Verdict::wrong, {}, 0, 8));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  backend->type("Space");
  show_record_page(record);
  EXPECT_EQ(backend->keys_left(), 0u);
  EXPECT_TRUE(hanzi_at(1, 16, yellow, "练习记录"_gb));
  EXPECT_TRUE(hanzi_at(3, 2, yellow, "练习"_gb));
  EXPECT_TRUE(hanzi_at(3, 23, yellow, "首次对"_gb));
  // The linear unit with its two activities, then the quadratic one.
  EXPECT_TRUE(hanzi_at(5, 2, yellow, "一次函数"_gb));
  EXPECT_TRUE(hanzi_at(6, 3, yellow, slope_intercept.activity));
  EXPECT_TRUE(text8_at(320, 100, white, "2"));     // problems
  EXPECT_TRUE(text8_at(368, 100, white, "1"));     // right at the first try
  EXPECT_TRUE(text8_at(432, 100, white, "1"));     // right after hints
  EXPECT_TRUE(text8_at(512, 100, white, "3"));     // attempts
  EXPECT_TRUE(text8_at(560, 100, white, "2:15"));  // time
  EXPECT_TRUE(hanzi_at(7, 4, yellow, "常见错误："_gb));
  // The mistake named as the pupil was told, up to its explanation.
  EXPECT_TRUE(hanzi_at(7, 9, white, "ｋ和ｂ的位置颠倒了×１"_gb));
  EXPECT_TRUE(hanzi_at(8, 3, yellow, two_points.activity));
  EXPECT_TRUE(hanzi_at(9, 2, yellow, "二次函数"_gb));
  EXPECT_TRUE(hanzi_at(10, 3, yellow, vertex.activity));
  EXPECT_TRUE(hanzi_at(25, 2, yellow, "记录文件："_gb));
  EXPECT_TRUE(text8_at(32, 420, white, record_file.text.c_str()));
  EXPECT_TRUE(hanzi_at(28, 16, yellow, "任意键返回"_gb));
}

TEST_F(RecordPageTest, PageSaysWhenTheRecordIsNotBeingSaved) {
  SessionRecord record = make_record(record_file, 1);
  ::testing::internal::CaptureStderr();
  record.judged(test_attempt(vertex, 1, 1, Verdict::right));
  ::testing::internal::GetCapturedStderr();
  backend->type("Esc");
  show_record_page(record);
  EXPECT_TRUE(hanzi_at(6, 3, yellow, vertex.activity));  // the row is still counted
  EXPECT_TRUE(hanzi_at(25, 2, yellow, "记录没有保存："_gb));
  EXPECT_TRUE(text8_at(144, 404, white, "No space left on device"));
  EXPECT_TRUE(text8_at(32, 420, white, record_file.text.c_str()));
}

TEST_F(RecordPageTest, EmptySessionAndPlacesBeforeTheFileAndInTheBrowser) {
  struct Case {
    StorePlace where;
    const char* label;
  };
  const Case cases[] = {
      {{StorePlace::Kind::folder, "/home/pupil/.local/share/curvepark/records"}, "记录文件夹："_gb},
      {{StorePlace::Kind::browser, "localStorage"}, "记录保存在本浏览器中，可在页面上下载。"_gb},
  };
  for (const Case& c : cases) {
    SessionRecord record = make_record(c.where);
    backend->type("Enter");
    show_record_page(record);
    EXPECT_TRUE(hanzi_at(6, 3, yellow, "本次还没有答过题。"_gb));
    EXPECT_TRUE(hanzi_at(25, 2, yellow, c.label));
  }
  EXPECT_TRUE(only_colour(8, 416, 630, 431, 1));  // no place text for the browser
}

// More activities than the table holds: those that fit, a line that says
// there are more, and the place rows left clear for where the record is.
TEST_F(RecordPageTest, TableThatDoesNotFitEndsWithALineSayingSo) {
  SessionRecord record = make_record(record_file);
  for (std::size_t item = 1; item <= 8; ++item)
    for (const char* unit : {"一次函数"_gb, "二次函数"_gb})
      record.judged(test_attempt({unit, linear_items[item]}, 1, 1, Verdict::wrong, "k-b-swapped"));
  backend->type("Space");
  show_record_page(record);
  EXPECT_TRUE(hanzi_at(5, 2, yellow, "一次函数"_gb));
  EXPECT_TRUE(hanzi_at(20, 3, yellow, linear_items[8]));  // 8 activities of two rows, after the unit's name
  EXPECT_TRUE(hanzi_at(21, 4, yellow, "常见错误："_gb));
  EXPECT_TRUE(only_colour(8, 16 * 22, 630, 16 * 24 - 1, 1));  // no room for the next unit and its first activity
  EXPECT_TRUE(hanzi_at(24, 3, yellow, "还有更多练习，此页放不下。"_gb));
  EXPECT_TRUE(hanzi_at(25, 2, yellow, "记录文件："_gb));
  EXPECT_TRUE(text8_at(32, 420, white, record_file.text.c_str()));
}

TEST_F(RecordPageTest, ProgramShowsThePageAndReturnsToTheMainMenu) {
  int page_waits = 0, menu_waits = 0;
  backend->on_wait = [&](HeadlessBackend::Wait) {
    if (hanzi_at(1, 16, yellow, "练习记录"_gb)) ++page_waits;
    if (hanzi_at(26, 13, yellow, "学习函数　从图像开始"_gb)) ++menu_waits;
  };
  backend->type("R x Esc");
  EXPECT_EQ(run_program(), 0);
  EXPECT_EQ(page_waits, 1);
  EXPECT_EQ(menu_waits, 2);
  EXPECT_EQ(backend->bells(), 0);
}

// The record file deleted while the session runs: the next row starts a
// new one, said once on standard error, and the page names the lost file.
TEST_F(RecordPageTest, PageNamesAFileDeletedWhileTheSessionRan) {
  const std::filesystem::path folder = "/tmp/cp-lost-" + std::to_string(::getpid());
  std::filesystem::remove_all(folder);
  SessionRecord record({.pupil = {}, .store = [&](long start) { return std::make_unique<FileStore>(folder, start); }},
                       0);
  ::testing::internal::CaptureStderr();
  record.judged(test_attempt(vertex, 1, 1, Verdict::wrong));
  const std::string lost = record.place().text;
  std::filesystem::remove(lost);
  record.judged(test_attempt(vertex, 1, 2, Verdict::right));
  record.judged(test_attempt(vertex, 2, 1, Verdict::right));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "curvepark: the session record file " + lost +
                      " was moved or deleted; the rows from now on are saved in " + record.place().text + "\n");
  backend->type("Space");
  show_record_page(record);
  EXPECT_TRUE(hanzi_at(25, 2, yellow, "记录文件："_gb));
  EXPECT_TRUE(text8_at(32, 420, white, record.place().text.c_str()));
  EXPECT_TRUE(hanzi_at(27, 2, yellow, "原文件被移走或删除："_gb));
  EXPECT_TRUE(text8_at(192, 436, white, lost.c_str()));
  std::filesystem::remove_all(folder);
}

// A folder with Chinese in its name shows it in the Hanzi font, in its place
// among the ASCII; what the font has no glyph for as □.
TEST_F(RecordPageTest, AChineseFolderReadsInChinese) {
  const StorePlace folder{StorePlace::Kind::folder, "/home/学生/€/records"};
  SessionRecord record = make_record(folder);
  backend->type("Space");
  show_record_page(record);
  EXPECT_TRUE(text8_at(32, 420, white, "/home/"));
  EXPECT_TRUE(hanzi_at(26, 5, white, "学生"_gb));
  // A character the font lacks as □, two cells wide as on every screen.
  EXPECT_TRUE(text8_at(32 + 8 * 10, 420, white, "/"));
  EXPECT_TRUE(hanzi_at_pixel(32 + 8 * 11, 416, white, "□"_gb));
  EXPECT_TRUE(text8_at(32 + 8 * 13, 420, white, "/records"));
}

// The interlude a back end may offer at any wait (the web page's button
// 练习记录) is the record page, over the screen of the moment, which comes
// back as it was, texts and all, when a key has closed the page.
TEST_F(RecordPageTest, InterludeShowsThePageOverAnyScreenAndPutsItBack) {
  keep_screen_texts(true);
  std::vector<std::uint8_t> before, after;
  std::vector<std::string> texts_before, texts_after;
  int waits = 0, page_waits = 0;
  backend->on_wait = [&](HeadlessBackend::Wait) {
    ++waits;
    if (hanzi_at(1, 16, yellow, "练习记录"_gb)) ++page_waits;
    if (waits != 3) return;  // exercise one's answer field
    before.assign(framebuffer(), framebuffer() + screen_width * screen_height);
    texts_before = screen_text_lines();
    EXPECT_TRUE(run_interlude());
    after.assign(framebuffer(), framebuffer() + screen_width * screen_height);
    texts_after = screen_text_lines();
  };
  backend->type("Enter 1 Space Esc Esc Esc");
  EXPECT_EQ(run_program(), 0);
  keep_screen_texts(false);
  EXPECT_EQ(page_waits, 1);
  EXPECT_FALSE(before.empty());
  EXPECT_TRUE(before == after);
  EXPECT_FALSE(texts_before.empty());
  EXPECT_EQ(texts_before, texts_after);
  EXPECT_FALSE(run_interlude());  // none once the program has ended
}

}  // namespace
