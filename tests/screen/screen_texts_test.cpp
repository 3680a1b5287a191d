// The texts a screen reader is told: what is drawn and still to be seen,
// Chinese as Unicode, in reading order; gone once cleared or drawn over.
#include "screen_texts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "formula_drawing.h"
#include "gb2312_map.h"
#include "hanzi.h"
#include "layout.h"
#include "platform.h"
#include "program.h"
#include "screen.h"
#include "teaching.h"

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

// The program's GB2312 text as UTF-8, as the page's reader decodes it.
std::string utf8(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80 || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const unsigned code = byte << 8 | static_cast<unsigned char>(text[++i]);
    const auto pair = std::find_if(std::begin(gb2312_pairs), std::end(gb2312_pairs),
                                   [&](const Gb2312Pair& p) { return p.code == code; });
    const char32_t u = pair == std::end(gb2312_pairs) ? U'?' : pair->unicode;
    if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
  return out;
}

Lines shown_lines() {
  Lines lines;
  for (const std::string& line : screen_text_lines()) lines.push_back(utf8(line));
  return lines;
}

TEST_F(ScreenTextsTest, ChineseAndFormulasInReadingOrderRowByRow) {
  setcolor(15);
  outtextxy(16 * 5 + 8, 16 * 3 + 4, "y = 2x + 1");  // drawn first, in the row below
  draw_hanzi(3, 0, 14, "直线："_gb);
  draw_hanzi(1, 2, 14, "曲线奇遇乐园"_gb);
  draw_hanzi(3, 20, 10, "正确！"_gb);
  // Far apart on one row (the judgement beside the answer): two lines.
  EXPECT_EQ(shown_lines(), (Lines{"曲线奇遇乐园", "直线： y = 2x + 1", "正确！"}));
}

TEST_F(ScreenTextsTest, CharactersTypedCellByCellAreOneWordAndTheCursorIsNoText) {
  setcolor(15);
  for (int i = 0; const char c : std::string("2x+3")) outtextxy(300 + 8 * i++, 200, std::string(1, c).c_str());
  outtextxy(332, 204, "_");
  EXPECT_EQ(shown_lines(), (Lines{"2x+3"}));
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
    ASSERT_EQ(shown_lines(), (Lines{"错误", "再试"}));
    c.erase();
    if (std::string(c.what) == "the viewport cleared")
      EXPECT_EQ(shown_lines(), Lines{});
    else
      EXPECT_EQ(shown_lines(), (Lines{"再试"}));
  }
}

TEST_F(ScreenTextsTest, ATextDrawnOverAnotherInItsPlaceReplacesIt) {
  setcolor(15);
  outtextxy(100, 100, "1");
  setcolor(1);
  outtextxy(100, 100, "1");  // erased the program's way: in the background
  setcolor(15);
  outtextxy(100, 100, "7");
  EXPECT_EQ(shown_lines(), (Lines{"7"}));
}

TEST_F(ScreenTextsTest, NothingIsKeptUnlessABackEndAsks) {
  keep_screen_texts(false);
  draw_hanzi(1, 1, 14, "正确！"_gb);
  EXPECT_EQ(shown_lines(), Lines{});
}

// The whole program: the question of linear exercise one, the wrong answer
// typed, its judgement and the score, as the page's screen reader gets them.
TEST_F(ScreenTextsTest, TheProgramsExerciseScreenAfterAWrongAnswer) {
  backend->set_clock(1000);
  Lines at_last_wait;
  backend->on_wait = [&](HeadlessBackend::Wait) { at_last_wait = shown_lines(); };
  backend->type("Enter Enter");
  backend->type_text("9x");
  backend->type("Enter");
  EXPECT_THROW(run_program(), InputEnded);
  std::string all;
  for (const std::string& line : at_last_wait) all += line + "\n";
  for (const char* expected : {"y=9x", "错 误！", "第 1 题", "对 0 题", "改正吗？ｙ／ｎ"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << " not in:\n" << all;
}

// Exponents and bases drawn raised or lowered into their formula's line
// are told in their place, between the marks a reader turns into raised
// and lowered characters; a "/" over a "=" is one sign. Formulas in
// textbook notation (the teaching rows, the reveals, the comparisons'
// terms) tell each raised or lowered run in its place whatever its
// distance from its line, Chinese or ASCII, and the signs drawn as lines as
// themselves.
TEST_F(ScreenTextsTest, ExponentsBasesAndTheStruckEqualsReadInTheirPlace) {
  struct Case {
    const char* what;
    void (*draw)();
    Lines lines;
  };
  const Case cases[] = {
      {"the square over the blank after its base",
       [] {
         outtextxy(456, 168, "y=-1.5(x+4) ");
         outtextxy(456 + 8 * 11, 156, "2");
       },
       {"y=-1.5(x+4)\x01"
        "2\x02"}},
      {"an exponent in the gap after x, the line going on",
       [] {
         outtextxy(336, 112, "y=x  :");
         outtextxy(364, 106, "N");
       },
       {"y=x\x01N\x02:"}},
      {"a base lowered into the gap after log, the slash on the equals sign",
       [] {
         outtextxy(464, 112, "y=log  x:(a>0,a=1)");
         outtextxy(508, 118, "a");
         outtextxy(584, 112, "/");
       },
       {"y=log\x03"
        "a\x04x:(a>0,a\x06"
        "1)"}},
      {"an exponent raised beside a Chinese character",
       [] {
         draw_hanzi(5, 10, 14, "ｙ＝ａ　有"_gb);
         outtextxy(208, 74, "x");
       },
       {"ｙ＝ａ\x01x\x02 有"}},
      {"a number in the middle of a Chinese line is no exponent",
       [] {
         draw_hanzi(5, 10, 14, "第　题"_gb);
         outtextxy(180, 84, "3");
       },
       {"第3题"}},
      {"a teaching row: an exponent after a Chinese line, a log's base before its argument",
       [] {
         TeachingRows rows;
         rows.show_rung("解：y=0.22^x递减，A=log_4.22 5.4"_gb);
       },
       {"解：ｙ＝０．２２\x01x\x02递减，Ａ＝ｌｏｇ\x03"
        "4.22\x04５．４"}},
      {"a teaching row: a squared bracket and a negative exponent",
       [] {
         TeachingRows rows;
         rows.show_rung("y=-1.5(x+4)^2，8.22^-9.5<8.22^0=1"_gb);
       },
       {"ｙ＝－１．５（ｘ＋４）\x01"
        "2\x02，８．２２\x01-9.5\x02＜８．２２\x01"
        "0\x02＝１"}},
      {"a reveal with its domain",
       [] {
         ShownFormula f;
         f.show(140, 360, written_notation(std::string("y=4^(x-4), x") + notation_element + "R"), 15);
       },
       {"y=4\x01x-4\x02, x∈R"}},
      {"a comparison's term",
       [] {
         Notation n = written_notation("A=log_0.5 2.4");
         draw_notation(448, 144, n, 15);
       },
       {"A=log\x03"
        "0.5\x04"
        "2.4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_graphics_state();
    setcolor(15);
    c.draw();
    EXPECT_EQ(shown_lines(), c.lines);
  }
}

// What a reader is not told: the picture's own texts (axis letters, ticks,
// numbers), and an open entry field's characters until it closes.
TEST_F(ScreenTextsTest, PictureTextsAreNotToldAndTypingIsToldOnceTheFieldCloses) {
  setcolor(15);
  {
    const PictureTexts picture;
    outtextxy(300, 300, "y");
    outtextxy(100, 100, "-2");
  }
  outtextxy(16, 200, "y=");
  open_typing_field();
  for (int i = 0; const char c : std::string("9x")) {
    const TypedText typed;
    outtextxy(32 + 8 * i++, 200, std::string(1, c).c_str());
  }
  EXPECT_EQ(shown_lines(), (Lines{"y="}));
  close_typing_field();
  EXPECT_EQ(shown_lines(), (Lines{"y=9x"}));
}

// The menus' highlight: the item inside it is a line of its own at the
// end, until the frame goes.
TEST_F(ScreenTextsTest, TheHighlightedItemIsToldAfterTheScreen) {
  draw_hanzi(1, 2, 14, "一次函数"_gb);
  draw_hanzi(1, 12, 14, "二次函数"_gb);
  frame_rect({180, 8, 270, 40}, 0, highlight_colour, THICK_WIDTH);
  EXPECT_EQ(shown_lines(), (Lines{"一次函数", "二次函数", "\x05二次函数"}));
  frame_rect({180, 8, 270, 40}, 0, page_background, THICK_WIDTH);
  EXPECT_EQ(shown_lines(), (Lines{"一次函数", "二次函数"}));
}

// The program's main menu and unit menu as the highlight moves, and the
// quadratic exercise's equation with its square.
TEST_F(ScreenTextsTest, TheProgramsMenusTellTheirHighlightAndTheEquationItsSquare) {
  backend->set_clock(1000);
  std::vector<Lines> waits;
  backend->on_wait = [&](HeadlessBackend::Wait) { waits.push_back(shown_lines()); };
  backend->type("Right Enter Down Enter");
  EXPECT_THROW(run_program(), InputEnded);
  ASSERT_GE(waits.size(), 5u);
  EXPECT_EQ(waits[0].back(), "\x05一次函数");
  EXPECT_EQ(waits[1].back(), "\x05二次函数");
  EXPECT_EQ(waits[2].back(), "\x05１．基础题");
  EXPECT_EQ(waits[3].back(), "\x05２．提高题");
  std::string all;
  for (const std::string& line : waits[4]) all += line + "\n";
  EXPECT_NE(all.find("x\x01"
                     "2\x02"),
            std::string::npos)
      << all;
  EXPECT_EQ(all.find("\x05"), std::string::npos) << all;
}

}  // namespace
