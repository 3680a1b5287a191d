// The power unit's own pieces: the page of properties and the exercise on
// the quadrants of y = x^N.
#include <string>

#include "activity_fixture.h"
#include "hanzi.h"

namespace {

class PowerTest : public ActivityTest {
 protected:
  void fresh() { ActivityTest::SetUp(); }
  void enter(const char* text) {
    backend->type_text(text);
    backend->type("Enter");
  }
};

constexpr int row_y(int row) { return 152 + 16 * row; }

TEST_F(PowerTest, PropertiesPageIsTextAloneUnderTheUnitsTitle) {
  enter("2");
  backend->type("z");
  run_until_out_of_keys("power_demo");
  EXPECT_TRUE(hanzi_at(2, 15, 14, "幂函数性质"_gb));
  EXPECT_TRUE(hanzi_at(5, 10, 14, "当Ｎ＞０时，ｙ＝ｘ＾Ｎ有下列性质："_gb));
  EXPECT_TRUE(hanzi_at(20, 5, 14, "在第一象限内，图像向上与ｙ轴无限接近，向右与ｘ轴无限接近；"_gb));
  EXPECT_TRUE(hanzi_at(24, 20, 14, "任意键继续！"_gb));
  // No coordinate frame and no curve.
  EXPECT_EQ(white_in(graph_area), 0);
  EXPECT_EQ(count_colour(10, 286, 629, 290, 15), 0);
}

// The quadrants come from the parity of N; they are typed in any order,
// each once, and nothing else.
TEST_F(PowerTest, ExpectedQuadrantsComeFromTheParityOfN) {
  struct Case {
    const char* n;
    const char* quadrants;
    std::string typed;
    bool right;
  };
  const Case cases[] = {
      {"2", "12", "12", true},   {"-2", "12", "21", true},  {"3", "13", "13", true},    {"-1", "13", "31", true},
      {"0", "12", "12", true},   {"-3", "13", "13", true},  {"4/2", "12", "12", true},  {"-6/2", "13", "13", true},
      {"2.0", "12", "12", true}, {"2", "12", "13", false},  {"3", "13", "12", false},   {"3", "13", "1", false},
      {"3", "13", "133", false}, {"3", "13", "134", false}, {"2", "12", "1234", false}, {"2", "12", "1+2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.n) + ": " + c.typed);
    fresh();
    enter(c.n);
    enter(c.typed.c_str());
    if (!c.right) backend->type("n");  // the right quadrants are revealed
    run_until_out_of_keys("power_quadrant_exercise");
    if (c.right) {
      EXPECT_TRUE(hanzi_at(19, 32, 14, "正确！"_gb));
      EXPECT_TRUE(only_colour(30, 366, 192, 386, 1));
      EXPECT_TRUE(number_alone_at(540, 86, "1"));  // counted at once
    } else {
      EXPECT_TRUE(hanzi_at(23, 2, 14, "正确答案为："_gb));
      EXPECT_TRUE(number_alone_at(136, 376, c.quadrants, 2));
      EXPECT_FALSE(hanzi_at(19, 32, 14, "正确！"_gb));
      EXPECT_TRUE(number_alone_at(540, 86, "0"));
    }
  }
}

// y = x^0 is drawn with a hollow ring at (0, 1), where it has no point,
// in the exercise and in the demonstration alike.
TEST_F(PowerTest, TheZerothPowerHasItsHoleAtZeroOne) {
  struct Case {
    const char* activity;
    const char* answers[2];
  };
  const Case cases[] = {{"power_quadrant_exercise", {"0", "12"}}, {"power_demo", {"0", nullptr}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.activity);
    fresh();
    for (const char* answer : c.answers)
      if (answer) enter(answer);
    run_until_out_of_keys(c.activity);
    set_graph_viewport(screen_layout.exercise_panels);
    const PlotPixel at = plot_pixel(Frame::power, 0, 1);
    full_screen_viewport();
    const int x = graph_area.left + at.x, y = graph_area.top + at.y;
    EXPECT_TRUE(only_colour(x - 1, y - 1, x + 1, y + 1, 1));      // hollow
    EXPECT_EQ(count_colour(x - 2, y - 2, x + 2, y + 2, 15), 12);  // its ring
    EXPECT_GT(count_colour(x + 4, y, x + 20, y, 15), 10);         // the line y = 1 on either side
  }
}

// A known wrong pair of quadrants is named: the parity read the wrong way,
// or the sign of y for x > 0 (24 for an odd N, 34 for an even one).
TEST_F(PowerTest, KnownWrongQuadrantsAreNamed) {
  struct Case {
    const char *n, *typed, *tag;
  };
  const Case cases[] = {
      {"3", "12", "exponent_parity"},
      {"2", "31", "exponent_parity"},
      {"3", "24", "sign_of_y"},
      {"-1", "42", "sign_of_y"},
      {"2", "34", "sign_of_y"},
      {"3", "14", ""},
      {"3", "13", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.n) + ": " + c.typed);
    fresh();
    AttemptLog log;
    enter(c.n);
    enter(c.typed);
    run_until_out_of_keys("power_quadrant_exercise");
    EXPECT_TRUE(named_mistake(log, c.tag));
  }
}

// The prompt asks for an integer with -4 < N < 4: anything else rings twice
// and the same row's field is read again, cleared; the question waits.
TEST_F(PowerTest, ExponentOutsideThePromptIsReadAgain) {
  for (const char* refused : {"0.5", "2.7", "7", "99999", "4", "-4", "x", "2:", "1/0"}) {
    SCOPED_TRACE(refused);
    fresh();
    enter(refused);
    enter("3");
    enter("13");
    run_until_out_of_keys("power_quadrant_exercise");
    EXPECT_EQ(backend->bells(), 2);
    EXPECT_TRUE(text8_at(344, row_y(0), 15, "3"));
    EXPECT_EQ(count_colour(344, row_y(0), 404, row_y(0) + 7, 15), ink8("3"));  // the refused text is gone
    EXPECT_EQ(count_colour(320, row_y(1), 404, row_y(1) + 7, 15), 0);          // on the same row
    EXPECT_TRUE(hanzi_at(19, 32, 14, "正确！"_gb));
    EXPECT_TRUE(number_alone_at(540, 54, "1"));
  }
}

TEST_F(PowerTest, ScreenShowsTheQuestionAndTheMendedPrompt) {
  enter("3");
  run_until_out_of_keys("power_quadrant_exercise");
  EXPECT_TRUE(hanzi_at(1, 16, 14, "幂函数性质"_gb));
  EXPECT_TRUE(hanzi_at(3, 15, 14, "２．练习"_gb));
  EXPECT_TRUE(hanzi_at(3, 32, 14, "第　  题"_gb));
  EXPECT_TRUE(hanzi_at(5, 32, 14, "对　  题"_gb));
  EXPECT_TRUE(text8_at(320, 112, 15, "y=x  :"));
  EXPECT_TRUE(text8_at(348, 106, 15, "N"));
  EXPECT_TRUE(hanzi_at(8, 20, 14, "请输入Ｎ值：（Ｎ为整数，－４＜Ｎ＜４）"_gb));
  EXPECT_TRUE(text8_at(320, row_y(0), 15, "N="));
  EXPECT_TRUE(text8_at(344, row_y(0), 15, "3"));
  EXPECT_TRUE(hanzi_at(19, 2, 14, "函数图像所在象限为："_gb));
  EXPECT_TRUE(hanzi_at(20, 2, 14, "（输入各象限的序号，如１３４）"_gb));
  EXPECT_TRUE(only_colour(30, 336, 400, 383, 1));  // no choices to guess between
  EXPECT_TRUE(text8_at(200, 310, 15, "_"));        // the quadrants' field is open
}

TEST_F(PowerTest, CountShowsAtTheNextRowAndDOverlaysOnTheSameScreen) {
  int graph_at_prompt = -1;
  at_each_wait([&](int wait) {
    if (wait != 6) return;  // the key prompt after "2 Enter 12 Enter"
    graph_at_prompt = white_in(graph_area);
    EXPECT_TRUE(hanzi_at(24, 20, 14, "按Ｄ叠加，ＥＳＣ返回，其它键继续！"_gb));
    EXPECT_TRUE(text8_at(588, 388, 15, "_"));
    EXPECT_TRUE(hanzi_at(19, 32, 14, "正确！"_gb));
    EXPECT_TRUE(number_alone_at(540, 86, "1"));  // counted as soon as judged
  });
  enter("2");
  enter("12");
  backend->type("d");
  enter("3");
  enter("12");  // wrong: 3 is odd
  backend->type("n D");
  run_until_out_of_keys("power_quadrant_exercise");
  // Row 2 is open on the same screen; both curves and the earlier rows stay.
  EXPECT_TRUE(text8_at(344, row_y(0), 15, "2"));
  EXPECT_TRUE(text8_at(344, row_y(1), 15, "3"));
  EXPECT_TRUE(text8_at(320, row_y(2), 15, "N="));
  EXPECT_TRUE(number_alone_at(540, 54, "3"));
  EXPECT_TRUE(number_alone_at(540, 86, "1"));
  EXPECT_GT(white_in(graph_area), graph_at_prompt);
  // The revealed answer is cleared, and so is the earlier "正确！".
  EXPECT_TRUE(only_colour(30, 366, 192, 386, 1));
  EXPECT_TRUE(only_colour(512, 304, 607, 319, 1));
}

TEST_F(PowerTest, OtherKeyStartsAFreshScreenAndEscReturns) {
  enter("2");
  enter("12");
  backend->type("d");
  enter("3");
  enter("31");
  backend->type("Space");
  run_until_out_of_keys("power_quadrant_exercise");
  EXPECT_TRUE(text8_at(320, row_y(0), 15, "N="));
  EXPECT_TRUE(only_colour(320, row_y(1), 400, row_y(1) + 7, 1));
  EXPECT_TRUE(number_alone_at(540, 54, "3"));
  EXPECT_TRUE(number_alone_at(540, 86, "2"));
  EXPECT_FALSE(hanzi_at(19, 32, 14, "正确！"_gb));

  fresh();
  enter("2");
  enter("12");
  backend->type("Esc");
  run_to_return("power_quadrant_exercise");
}

}  // namespace
