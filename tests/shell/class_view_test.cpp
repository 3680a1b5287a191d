// The class view: the fixture's figures where the pages put them, the grid's
// states in their colours, names hidden and shown, the keys that move, and
// a class larger than a page.
#include "class_view.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "../report/class_fixture.h"
#include "colour_roles.h"
#include "gb2312.h"
#include "hanzi_utf8.h"
#include "menu_screen.h"
#include "record_fixture.h"
#include "record_page.h"
#include "teaching.h"

namespace {

constexpr int yellow = 14, white = 15, light_cyan = 11, light_green = 10, light_red = 12, light_grey = 7;

int fixture_day() { return record_day(local_record_time(fixture_now())); }

class ClassViewTest : public MenuTest {
 protected:
  ClassSummary fixture_class() {
    write_class_fixture(records.path());
    const std::string folders[] = {records.path().string()};
    return summarise_class(read_records(folders), fixture_day());
  }
  // The view after the keys (then Esc, which leaves the last page drawn).
  void view(const ClassSummary& summary, const std::string& keys) {
    backend->type(keys.empty() ? "Esc" : keys + " Esc");
    show_class_view(summary);
    EXPECT_EQ(backend->keys_left(), 0u);
  }
  ScratchFolder records;
};

// The colour in the middle of the grid's cell for pupil row i, activity column k.
int grid_mark(int i, int k) { return screen_pixel((8 + 3 * k) * 16 + 16, (5 + i) * 16 + 7); }

TEST_F(ClassViewTest, ThePracticePageHasEachActivitysFiguresAndMistakes) {
  const ClassSummary summary = fixture_class();
  ::testing::internal::CaptureStderr();
  view(summary, "");
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(hanzi_at(1, 16, yellow, "班级情况：练习"_gb));
  EXPECT_TRUE(hanzi_at(5, 2, yellow, "一次函数"_gb));
  EXPECT_TRUE(hanzi_at(6, 3, yellow, "１．已知斜率ｋ、截距ｂ，求直线"_gb));
  // 3 pupils, 18 problems, 5 right at the first try, 17 in the end, 1 answer shown.
  const std::pair<int, const char*> figures[] = {{21, "3"}, {24, "18"}, {27, "28%"}, {31, "94%"}, {35, "6%"}};
  for (const auto& [col, text] : figures) EXPECT_TRUE(text8_at(col * 16, 6 * 16 + 4, white, text)) << text;
  EXPECT_TRUE(hanzi_at(7, 5, white, "ｋ和ｂ的位置颠倒了"_gb));
  EXPECT_TRUE(hanzi_at(7, 21, light_cyan, "１３次，３人"_gb));
  EXPECT_TRUE(hanzi_at(8, 5, white, "丢了负号"_gb));
  EXPECT_TRUE(hanzi_at(10, 2, yellow, "二次函数"_gb));
  EXPECT_TRUE(hanzi_at(12, 5, white, "顶点的符号弄反了"_gb));
  EXPECT_TRUE(hanzi_at(26, 2, yellow, "记录文件４个　重复３个　跳过１行、１个文件"_gb));
  EXPECT_TRUE(hanzi_at(28, 2, yellow, "←→翻页　１练习　２全班　３学生　Ｎ隐藏姓名　ＥＳＣ返回"_gb));
}

TEST_F(ClassViewTest, TheGridShowsEachPupilsStatesAndHidesTheNames) {
  const ClassSummary summary = fixture_class();
  view(summary, "2");
  EXPECT_TRUE(hanzi_at(1, 16, yellow, "班级情况：全班"_gb));
  EXPECT_TRUE(hanzi_at(3, 8, light_cyan, "一１"_gb));
  EXPECT_TRUE(hanzi_at(3, 11, light_cyan, "二１"_gb));
  // In a class list's order: Li, Wang, Zhang.
  const char* const names[] = {"李华"_gb, "王小明"_gb, "张伟"_gb};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(hanzi_at(5 + i, 2, white, names[i]));
  EXPECT_EQ(grid_mark(2, 0), light_red);    // 张伟 needs help
  EXPECT_EQ(grid_mark(2, 1), yellow);       // practising
  EXPECT_EQ(grid_mark(0, 1), light_grey);   // 李华 never tried it
  EXPECT_EQ(grid_mark(1, 0), light_green);  // 王小明 mastered it
  view(summary, "2 n");
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(hanzi_at(5 + i, 2, white, hanzi_text("学生"_gb + std::to_string(i + 1)).c_str()));
  EXPECT_TRUE(hanzi_at(28, 2, yellow, "←→翻页　１练习　２全班　３学生　Ｎ显示姓名　ＥＳＣ返回"_gb));
  view(summary, "2 n N");
  EXPECT_TRUE(hanzi_at(5, 2, white, names[0]));
}

// A name longer than the grid's column ends in …, one that fits does not;
// a character the font lacks is □ as on the other screens.
TEST_F(ClassViewTest, ANameCutToFitInTheGridShowsThatItIsCut) {
  ClassSummary summary = fixture_class();
  const std::string cut = "龍小明同学们好", fits = "龍小明同学";
  summary.pupils[0] = cut;
  summary.pupils[1] = fits;
  view(summary, "2");
  EXPECT_TRUE(hanzi_at(5, 2, white, "□小明同学…"_gb));
  EXPECT_TRUE(hanzi_at(6, 2, white, "□小明同学"_gb));
  EXPECT_TRUE(only_colour(7 * 16, 6 * 16, 8 * 16 - 1, 7 * 16 - 1, screen_pixel(7 * 16, 6 * 16)));
}

TEST_F(ClassViewTest, APupilsPageHasTheActivitiesTriedWithTheirStates) {
  const ClassSummary summary = fixture_class();
  view(summary, "3 Right");  // 王小明, the second
  EXPECT_TRUE(hanzi_at(1, 16, yellow, "班级情况：学生"_gb));
  EXPECT_TRUE(hanzi_at(3, 2, white, "王小明"_gb));
  // Each activity on one line, by its short name.
  EXPECT_TRUE(hanzi_at(7, 2, light_cyan, "一１"_gb));
  EXPECT_TRUE(hanzi_at(7, 5, yellow, "已知斜率ｋ、截距ｂ，求直线"_gb));
  const std::pair<int, const char*> figures[] = {{19, "5"}, {22, "4"}, {26, "5"}, {30, "0"}};
  for (const auto& [col, text] : figures) EXPECT_TRUE(text8_at(col * 16, 7 * 16 + 4, white, text)) << text;
  EXPECT_TRUE(hanzi_at(7, 34, light_green, "已掌握"_gb));
  EXPECT_TRUE(hanzi_at(8, 2, light_cyan, "二１"_gb));
  EXPECT_TRUE(hanzi_at(8, 5, yellow, "基础题"_gb));
  EXPECT_TRUE(hanzi_at(8, 34, yellow, "练习中"_gb));
  EXPECT_TRUE(hanzi_at(26, 2, yellow, hanzi_text("共用时1:50　　最近练习2026-12-22　　未练习0项"_gb).c_str()));
  view(summary, "3 Left");  // the page before the pupils: the grid
  EXPECT_TRUE(hanzi_at(1, 16, yellow, "班级情况：全班"_gb));
}

// The web page's class view: its first page until a class is chosen, the
// class at once when one comes (the page's key ends the wait), Esc back to
// the first page, Enter there to the class again.
TEST_F(ClassViewTest, ChosenClassesOpenAsTheyComeAndEscGoesBackToTheFirstPage) {
  const auto fixture = std::make_shared<const ClassSummary>(fixture_class());
  std::shared_ptr<const ClassSummary> latest;
  std::vector<std::string> shown;  // at each wait
  backend->on_wait = [&](HeadlessBackend::Wait) {
    std::string what = hanzi_at(1, 18, yellow, "班级情况"_gb)         ? "first"
                       : hanzi_at(1, 16, yellow, "班级情况：练习"_gb) ? "practice"
                       : hanzi_at(1, 16, yellow, "班级情况：全班"_gb) ? "grid"
                                                                      : "?";
    if (hanzi_at(14, 2, white, "Ｅｎｔｅｒ：再看这个班级"_gb)) what += "+again";
    shown.push_back(what);
    if (shown.size() == 2) latest = fixture;  // chosen while the first page waits, with the page's Esc
  };
  backend->type("x Esc 2 Esc Enter");
  EXPECT_THROW(show_chosen_classes([&] { return latest; }), InputEnded);
  const std::vector<std::string> expected = {"first", "first", "practice", "grid", "first+again", "practice"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(backend->bells(), 1);  // x on the first page
}

// Keys that lead nowhere ring the bell. With no keyboard (a tablet, a
// classroom's touch board) a tap turns the pages: on the screen's right half
// the next, on its left half the one before; past either end the bell. On
// the web page's first page a tap opens the class again, as Enter does.
TEST_F(ClassViewTest, KeysAndTapsTurnThePagesAndLeadingNowhereRingsTheBell) {
  const ClassSummary summary = fixture_class();
  struct Case {
    std::string keys;
    int bells;
    const char* page;
  };
  const Case cases[] = {
      {"Left PgUp x End Right PgDn Home", 5, "1/5"},
      {"tap:20,240 tap:600,240 tap:630,10 tap:319,470", 1, "2/5"},
      {"End tap:320,240", 1, "5/5"},
  };
  for (const Case& c : cases) {
    const int bells_before = backend->bells();
    view(summary, c.keys);
    EXPECT_EQ(backend->bells() - bells_before, c.bells) << c.keys;
    EXPECT_TRUE(text8_at(628 - 8 - 24, 16 + 4, white, c.page)) << c.keys;
  }

  const auto chosen = std::make_shared<const ClassSummary>(fixture_class());
  std::vector<std::string> titles;  // at each wait
  backend->on_wait = [&](HeadlessBackend::Wait) {
    titles.push_back(hanzi_at(1, 18, yellow, "班级情况"_gb)         ? "first"
                     : hanzi_at(1, 16, yellow, "班级情况：练习"_gb) ? "practice"
                                                                    : "?");
  };
  backend->type("Esc tap:320,240");
  EXPECT_THROW(show_chosen_classes([&] { return chosen; }), InputEnded);
  const std::vector<std::string> expected = {"practice", "first", "practice"};
  EXPECT_EQ(titles, expected);
}

TEST_F(ClassViewTest, AClassLargerThanAPageGoesOnOverPages) {
  // 25 pupils in 12 activities: the grid in two pages of pupils, each in two
  // of activities (ten to a page).
  const char* const exercises[] = {"１．已知斜率ｋ、截距ｂ，求直线", "２．已知直线求斜率ｋ、截距ｂ",
                                   "３．已知两直线求交点",           "４．已知直线一点及斜率，求直线",
                                   "５．已知直线两点，求直线",       "６．求直线所在象限",
                                   "７．求以已知直线对称的直线",     "８．综合练习"};
  for (int p = 0; p < 25; ++p) {
    SessionRows rows("学生" + std::string(1, static_cast<char>('A' + p)), "2026-12-22", 8);
    for (const char* exercise : exercises) rows.problem(linear_unit, exercise, {{.result = "对"}});
    for (const char* item : {"１．基础题", "２．提高题"}) rows.problem(quadratic_unit, item, {{.result = "对"}});
    rows.problem("反函数", "反函数", {{.result = "错"}});
    rows.problem("幂函数", "２．练习", {{.result = "对"}});
    records.write("pc" + std::to_string(p) + ".csv", new_file(rows.rows()));
  }
  const std::string folders[] = {records.path().string()};
  const ClassSummary summary = summarise_class(read_records(folders), fixture_day());
  ASSERT_EQ(summary.activities.size(), 12u);
  view(summary, "2 PgDn");
  EXPECT_TRUE(hanzi_at(3, 8, light_cyan, "幂２"_gb));  // the menus' order: 一次函数, 二次函数, 幂函数 ... 反函数
  EXPECT_TRUE(hanzi_at(3, 11, light_cyan, "反"_gb));
  EXPECT_TRUE(hanzi_at(5, 2, white, hanzi_from_utf8("学生A").c_str()));
  EXPECT_EQ(grid_mark(0, 0), yellow);  // one problem each: practising
  EXPECT_EQ(grid_mark(0, 1), yellow);
  EXPECT_EQ(grid_mark(0, 2), page_background);  // no third column on this page
  view(summary, "2 PgDn PgDn");
  EXPECT_TRUE(hanzi_at(3, 8, light_cyan, "一１"_gb));
  // Twenty pupils to a page, a blank row above the legend.
  EXPECT_TRUE(hanzi_at(5, 2, white, hanzi_from_utf8("学生U").c_str()));
  EXPECT_TRUE(hanzi_at(9, 2, white, hanzi_from_utf8("学生Y").c_str()));
  EXPECT_EQ(count_colour(16, 10 * 16, 120, 25 * 16 + 15, white), 0);
}

TEST_F(ClassViewTest, TheRecordPageOpensTheClassOfItsFolder) {
  write_class_fixture(records.path());
  MemoryStore::Log log;
  const auto record_in = [&](StorePlace where) {
    return SessionRecord(
        {.pupil = {}, .store = [&log, where](long) { return std::make_unique<MemoryStore>(log, where); }}, 0);
  };
  set_class_view_opener(show_class_of);
  ::testing::internal::CaptureStderr();
  const SessionRecord in_folder =
      record_in({StorePlace::Kind::file, (records.path() / "2026-12-22_11-00-00.csv").string()});
  backend->type("c 2");
  EXPECT_THROW(show_record_page(in_folder), InputEnded);
  EXPECT_TRUE(hanzi_at(5, 2, white, "李华"_gb));  // the grid of the folder's class
  backend->type("C Esc Space");
  show_record_page(in_folder);
  EXPECT_EQ(backend->keys_left(), 0u);
  EXPECT_TRUE(hanzi_at(28, 2, yellow, "Ｃ：班级情况"_gb));
  EXPECT_TRUE(hanzi_at(1, 16, yellow, "练习记录"_gb));
  ::testing::internal::GetCapturedStderr();
  // In the browser there is no folder: C goes back as any key.
  const SessionRecord in_browser = record_in({StorePlace::Kind::browser, ""});
  backend->type("c");
  show_record_page(in_browser);
  EXPECT_EQ(count_colour(0, 28 * 16, 15 * 16, 29 * 16 - 1, yellow), 0);
  // Nor where nothing opens the class view (the web page).
  set_class_view_opener(nullptr);
  backend->type("c");
  show_record_page(in_folder);
  EXPECT_EQ(count_colour(0, 28 * 16, 15 * 16, 29 * 16 - 1, yellow), 0);
}

}  // namespace
