// The texts a screen reader is told: what is drawn and still to be seen,
// Chinese as Unicode, in reading order; gone once cleared or drawn over.
#include "screen_texts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "hanzi.h"
#include "platform.h"
#include "program.h"
#include "screen.h"

namespace {

class ScreenTextsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    keep_screen_texts(true);
  }
  void TearDown() override { keep_screen_texts(false); }
};

using Lines = std::vector<std::string>;

TEST_F(ScreenTextsTest, ChineseAndFormulasInReadingOrderRowByRow) {
  setcolor(15);
  outtextxy(16 * 5 + 8, 16 * 3 + 4, "y = 2x + 1");  // drawn first, in the row below
  draw_hanzi(3, 0, 14, "直线："_gb);
  draw_hanzi(1, 2, 14, "曲线奇遇乐园"_gb);
  draw_hanzi(3, 20, 10, "正确！"_gb);
  EXPECT_EQ(screen_text_lines(), (Lines{"曲线奇遇乐园", "直线： y = 2x + 1 正确！"}));
}

TEST_F(ScreenTextsTest, CharactersTypedCellByCellAreOneWordAndTheCursorIsNoText) {
  setcolor(15);
  for (int i = 0; const char c : std::string("2x+3")) outtextxy(300 + 8 * i++, 200, std::string(1, c).c_str());
  outtextxy(332, 204, "_");
  EXPECT_EQ(screen_text_lines(), (Lines{"2x+3"}));
}

TEST_F(ScreenTextsTest, GoneOnceClearedDrawnOverOrOverdrawnInTheBackground) {
  struct Case {
    const char* what;
    void (*erase)();
  };
  const Case cases[] = {
      {"the viewport cleared", [] { clearviewport(); }},
      {"drawn again in the background's colour", [] { draw_hanzi(5, 5, 0, "错误"_gb); }},
      {"a box drawn across it",
       [] {
         setcolor(4);
         for (int y = 80; y < 96; ++y) line(80, y, 111, y);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_graphics_state();
    draw_hanzi(5, 5, 14, "错误"_gb);
    draw_hanzi(6, 5, 14, "再试"_gb);
    ASSERT_EQ(screen_text_lines(), (Lines{"错误", "再试"}));
    c.erase();
    if (std::string(c.what) == "the viewport cleared")
      EXPECT_EQ(screen_text_lines(), Lines{});
    else
      EXPECT_EQ(screen_text_lines(), (Lines{"再试"}));
  }
}

TEST_F(ScreenTextsTest, ATextDrawnOverAnotherInItsPlaceReplacesIt) {
  setcolor(15);
  outtextxy(100, 100, "1");
  setcolor(1);
  outtextxy(100, 100, "1");  // erased the program's way: in the background
  setcolor(15);
  outtextxy(100, 100, "7");
  EXPECT_EQ(screen_text_lines(), (Lines{"7"}));
}

TEST_F(ScreenTextsTest, NothingIsKeptUnlessABackEndAsks) {
  keep_screen_texts(false);
  draw_hanzi(1, 1, 14, "正确！"_gb);
  EXPECT_EQ(screen_text_lines(), Lines{});
}

TEST(Gb2312ToUtf8, EveryPairAsItsCharacterAndPairsOutsideTheTableAsSpaces) {
  EXPECT_EQ(gb2312_to_utf8("曲线奇遇乐园！（　）"_gb), "曲线奇遇乐园！（　）");
  EXPECT_EQ(gb2312_to_utf8("\xA1\xA1\x20\x20\xFF\xFF"), "\u3000  ");
  EXPECT_EQ(gb2312_to_utf8("\xB0\xA1\xB0"), "啊");  // an odd last byte is no character
}

// The whole program: the question of linear exercise one, the wrong answer
// typed, its judgement and the score, as the page's screen reader gets them.
TEST_F(ScreenTextsTest, TheProgramsExerciseScreenAfterAWrongAnswer) {
  backend->set_clock(1000);
  Lines at_last_wait;
  backend->on_wait = [&](HeadlessBackend::Wait) { at_last_wait = screen_text_lines(); };
  backend->type("Enter Enter");
  backend->type_text("9x");
  backend->type("Enter");
  EXPECT_THROW(run_program(), InputEnded);
  std::string all;
  for (const std::string& line : at_last_wait) all += line + "\n";
  for (const char* expected : {"y=9x", "错 误！", "第 1 题", "对 0 题", "改正吗？ｙ／ｎ"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << " not in:\n" << all;
}

}  // namespace
