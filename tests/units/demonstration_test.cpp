// The demonstrations of the power, exponential and logarithm units: value
// checks, rows and D, Z and its summary pages, fresh screens and Esc.
#include "demonstration.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "activity_fixture.h"

namespace {

struct Demo {
  const char* name;
  const char* run;  // the row's stable identifier
  ItemList items;
  int label_x, field_x;
  int key_row, cursor_x;
  int pages;
  const char* label;
  Frame frame;
};

const Demo exponential{"exponential", "exponential_demo", exponential_items, 480, 504, 24, 610, 2,
                       "a=",          Frame::exponential};
const Demo logarithm{"logarithm", "logarithm_demo", logarithm_items, 464, 488, 24, 610, 2, "a=", Frame::logarithmic};
const Demo power{"power", "power_demo", power_items, 336, 360, 21, 608, 1, "N=", Frame::power};
// Pointers, not copies, so that a test can single out one demonstration by address, as in demo ==
// &power.
const Demo* const demos[] = {&exponential, &logarithm, &power};

// Value rows are 16 pixels apart: row 0 is at 152 and row 4, the last before the wrap, at 216.
constexpr int row_y(int row) { return 152 + 16 * row; }

// The tests queue all keys first and then run the demonstration. fresh() replaces the back end, so
// keys and wait hooks have to be set after it, never before.
class DemonstrationTest : public ActivityTest {
 protected:
  // A new headless program state for the next case of a table.
  void fresh() { ActivityTest::SetUp(); }
  // Types a value and Enter.
  void enter(const char* value) {
    backend->type_text(value);
    backend->type("Enter");
  }
  // The white pixels of the bare frame's graph, the axes and their labels,
  // drawn on the cleared screen.
  static int bare_graph_white(const Demo& demo) {
    // Clearing before the count keeps earlier drawing out of it, and clearing after it leaves
    // nothing behind for the run that follows. Call this before the demonstration runs, as it
    // wipes the viewport.
    clearviewport();
    draw_axes(demo.frame);
    const int white = white_in(graph_area);
    clearviewport();
    return white;
  }
};

::testing::AssertionResult key_prompt_at(const Demo& demo) { return hanzi_at(demo.key_row, 16, 14, demo_key_text); }

::testing::AssertionResult label_at(const Demo& demo, int row) {
  return text8_at(demo.label_x, row_y(row), 15, demo.label);
}

::testing::AssertionResult row_empty(const Demo& demo, int row) {
  // The band reaches from 2 pixels above the row to 10 below, 150 to 162 for row 0, so it stops
  // short of row 1's band at 166. Colour 1 is the background set in SetUp.
  return only_colour(demo.label_x, row_y(row) - 2, demo.field_x + 100, row_y(row) + 10, 1);
}

TEST_F(DemonstrationTest, FirstScreenShowsHeadingsFormulaAndPrompt) {
  struct Case {
    const Demo& demo;
    std::vector<Text8> formula;
    Label prompt;
  };
  const Case cases[] = {
      {exponential, {{480, 112, "y=a  :(a>0,a=1)"}, {508, 106, "x"}, {576, 112, "/"}}, {8, 30, "请输入ａ值："_gb}},
      {logarithm, {{464, 112, "y=log  x:(a>0,a=1)"}, {508, 118, "a"}, {584, 112, "/"}}, {8, 29, "请输入ａ值："_gb}},
      {power, {{336, 112, "y=x  :"}, {364, 106, "N"}}, {8, 21, "请输入Ｎ值：（－４＜Ｎ＜４，Ｎ为整数）"_gb}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.demo.name);
    fresh();
    const int bare = bare_graph_white(c.demo);
    run_until_out_of_keys(c.demo.run);
    EXPECT_TRUE(hanzi_at(1, 16, 14, c.demo.items[0]));
    EXPECT_TRUE(hanzi_at(3, 15, 14, c.demo.items[1]));
    EXPECT_TRUE(hanzi_at(5, 32, 14, "第　  题"_gb));
    EXPECT_TRUE(number_alone_at(540, 86, "1"));
    for (const Text8& t : c.formula) EXPECT_TRUE(text8_at(t.x, t.y, 15, t.text)) << t.text;
    // The slash of a≠1 stands on the cell of its "=", not on the 1.
    if (c.formula.size() == 3) {
      EXPECT_EQ(c.formula[2].x, c.formula[0].x + 8 * static_cast<int>(std::string(c.formula[0].text).rfind('=')));
    }
    EXPECT_TRUE(hanzi_at(c.prompt.row, c.prompt.col, 14, c.prompt.text));
    EXPECT_TRUE(label_at(c.demo, 0));
    EXPECT_EQ(white_in(graph_area), bare);
    EXPECT_EQ(screen_pixel(0, 0), 15);  // the frame round the screen
  }
}

TEST_F(DemonstrationTest, ValueChecksAcceptOrRefuseWithTwoBells) {
  struct Case {
    const Demo& demo;
    const char* typed;
    bool accepted;
  };
  // The bases a > 0 and a ≠ 1 of both units, the whole exponents -4 < N < 4
  // of the power's, as the prompts say. The last ten: fractions and other
  // expressions are numbers; malformed texts and x are refused.
  const Case cases[] = {
      {exponential, "1", false},
      {exponential, "1.00005", false},
      {exponential, "0", false},
      {exponential, "-2", false},
      {exponential, "0.5", true},
      {exponential, "1.0001", true},
      {logarithm, "1", false},
      {logarithm, "1.00005", false},
      {logarithm, "1.0001", true},
      {logarithm, "0.9999", true},
      {logarithm, "0", false},
      {logarithm, "-3", false},
      {power, "3", true},
      {power, "-3", true},
      {power, "4", false},
      {power, "-4", false},
      {power, "4.5", false},
      {power, "-5", false},
      {power, "0.5", false},
      {power, "1/3", false},
      {power, "0", true},
      {exponential, "1/2", true},
      {logarithm, "1/2", true},
      {power, "-6/2", true},
      {logarithm, "2^-1", true},
      {exponential, "2:", false},
      {logarithm, "(2", false},
      {exponential, "x", false},
      {power, "2x", false},
      {logarithm, "1/0", false},
      {exponential, "1.2.3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.demo.name) + " " + c.typed);
    fresh();
    enter(c.typed);
    // A refused value is read again on the same row from a cleared field.
    if (!c.accepted) enter("2");
    const std::string shown = c.accepted ? c.typed : "2";
    run_until_out_of_keys(c.demo.run);
    EXPECT_EQ(backend->bells(), c.accepted ? 0 : 2);
    EXPECT_TRUE(key_prompt_at(c.demo));
    EXPECT_TRUE(field_text_at(c.demo.field_x, row_y(0), shown));
    const int after_text = c.demo.field_x + 10 * static_cast<int>(shown.size()) - 1;
    EXPECT_TRUE(only_colour(after_text, row_y(0) - 2, c.demo.field_x + 100, row_y(0) + 10, 1));
    EXPECT_TRUE(row_empty(c.demo, 1));
    EXPECT_TRUE(number_alone_at(540, 86, "1"));
  }
}

// The value of a fraction draws the curve of its decimal.
TEST_F(DemonstrationTest, AFractionDrawsTheCurveOfItsValue) {
  for (const Demo* demo : {&exponential, &logarithm}) {
    SCOPED_TRACE(demo->name);
    std::vector<int> drawn;
    for (const char* typed : {"0.5", "1/2", "2"}) {
      fresh();
      enter(typed);
      run_until_out_of_keys(demo->run);
      int sum = 0;
      for (int y = graph_area.top; y <= graph_area.bottom; ++y)
        for (int x = graph_area.left; x <= graph_area.right; ++x) sum += screen_pixel(x, y) == 15 ? x * 7 + y : 0;
      drawn.push_back(sum);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_NE(drawn[0], drawn[2]);
  }
}

TEST_F(DemonstrationTest, DOverlaysOnTheNextRowAndWrapsAfterRowFour) {
  for (const Demo* demo : demos) {
    SCOPED_TRACE(demo->name);
    fresh();
    std::vector<int> graph_white;
    at_each_wait([&](int) { graph_white.push_back(white_in(graph_area)); });
    const std::vector<const char*> values = demo == &power ? std::vector<const char*>{"2", "3", "-1", "1", "-2"}
                                                           : std::vector<const char*>{"2", "3", "0.5", "4", "0.25"};
    for (const char* v : values) {
      enter(v);
      backend->type("d");
    }
    run_until_out_of_keys(demo->run);
    // Back on row 0: its field is cleared, the other rows and every curve stay.
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(label_at(*demo, row)) << row;
    EXPECT_TRUE(only_colour(demo->field_x + 9, row_y(0) - 2, demo->field_x + 100, row_y(0) + 10, 1));
    for (int row = 1; row < 5; ++row) EXPECT_TRUE(field_text_at(demo->field_x, row_y(row), values[row])) << row;
    EXPECT_TRUE(number_alone_at(540, 86, "6"));
    EXPECT_EQ(backend->bells(), 0);
    // Each curve added white to the graph; none was cleared.
    for (std::size_t i = 3; i < graph_white.size(); i += 3) EXPECT_GE(graph_white[i], graph_white[i - 3]) << i;
    EXPECT_GT(graph_white.back(), graph_white.front());
  }
}

TEST_F(DemonstrationTest, ZShowsThePagesAndComesBackToAnEmptyFrame) {
  for (const Demo* demo : demos) {
    SCOPED_TRACE(demo->name);
    fresh();
    int bare = -1;
    bool looked = false;
    enter("2");
    backend->type("d");
    enter("3");
    backend->type("z");
    for (int p = 0; p < demo->pages; ++p) backend->type("Space");
    const int keys_before_prompt = static_cast<int>(backend->keys_left());
    backend->type("d");
    at_each_wait([&](int wait) {
      if (wait == 1) bare = white_in(graph_area);
      if (wait != keys_before_prompt + 1) return;
      looked = true;
      EXPECT_TRUE(label_at(*demo, 0));
      EXPECT_TRUE(row_empty(*demo, 1));
      EXPECT_TRUE(number_alone_at(540, 86, "2"));
      EXPECT_EQ(white_in(graph_area), bare);
      EXPECT_TRUE(key_prompt_at(*demo));
      EXPECT_TRUE(text8_at(demo->cursor_x, 16 * demo->key_row + 4, 15, "_"));
    });
    run_until_out_of_keys(demo->run);
    EXPECT_TRUE(looked);
    // D after the pages opens the row after the last one used.
    EXPECT_TRUE(label_at(*demo, 2));
    EXPECT_TRUE(row_empty(*demo, 1));
    EXPECT_TRUE(number_alone_at(540, 86, "3"));
  }
}

TEST_F(DemonstrationTest, EscOnASummaryPageOnlyTurnsThePage) {
  for (const Demo* demo : demos) {
    SCOPED_TRACE(demo->name);
    fresh();
    enter("2");
    backend->type("z");
    for (int p = 0; p < demo->pages; ++p) backend->type("Esc");
    run_until_out_of_keys(demo->run);
    EXPECT_TRUE(key_prompt_at(*demo));
    EXPECT_TRUE(label_at(*demo, 0));
  }
}

TEST_F(DemonstrationTest, AnyOtherKeyStartsAFreshScreenAndEscReturns) {
  for (const Demo* demo : demos) {
    SCOPED_TRACE(demo->name);
    fresh();
    int bare = -1;
    at_each_wait([&](int wait) {
      if (wait == 1) bare = white_in(graph_area);
    });
    enter("2");
    backend->type("d");
    enter("3");
    backend->type("x");
    run_until_out_of_keys(demo->run);
    EXPECT_TRUE(label_at(*demo, 0));
    EXPECT_TRUE(row_empty(*demo, 1));
    EXPECT_TRUE(number_alone_at(540, 86, "3"));
    EXPECT_EQ(white_in(graph_area), bare);

    fresh();
    enter("2");
    backend->type("Esc");
    run_to_return(demo->run);
  }
}

TEST_F(DemonstrationTest, KeyPromptCursorIsErasedExceptInThePowerDemonstration) {
  for (const Demo* demo : demos) {
    SCOPED_TRACE(demo->name);
    fresh();
    enter("2");
    backend->type("d");
    run_until_out_of_keys(demo->run);
    const int y = 16 * demo->key_row + 4;
    if (demo == &power) {
      EXPECT_TRUE(text8_at(demo->cursor_x, y, 15, "_"));
    } else {
      EXPECT_TRUE(only_colour(demo->cursor_x, y, demo->cursor_x + 7, y + 7, 1));
    }
  }
}

// ---- the summary pages ----------------------------------------------------------------

constexpr int text_left = 213;  // the text viewport starts at maxx / 3

// The label as drawn on the page, and the number with which the test plots the same curve itself.
struct CurveName {
  const char* label;
  double value;
};

// One summary page. The positions of mark and line are relative to the text viewport, so text_left
// is added to x. The mark is the small letter in a gap of the line: on the first exponential page
// the gap is character 9 of a line at column 4, thus x = 16 * 13 = 208.
struct SummaryCase {
  const Demo& demo;
  int turns;  // keys typed on earlier pages
  std::vector<CurveName> curves;
  Text8 mark;
  Label line;
};

const SummaryCase summary_pages[] = {
    {exponential,
     0,
     {{"a=2", 2}, {"a=3", 3}, {"a=4", 4}},
     {208, 74, "x"},
     {5, 4, "当ａ＞１时，ｙ＝ａ　有下列性质："_gb}},
    {exponential,
     1,
     {{"a=1/2", 0.5}, {"a=1/3", 1.0 / 3.0}, {"a=1/4", 0.25}},
     {236, 74, "x"},
     {16, 4, "４）在Ｒ上是减函数．"_gb}},
    {logarithm,
     0,
     {{"a=2", 2}, {"a=4", 4}, {"a=10", 10}},
     {240, 90, "a"},
     {5, 4, "当ａ＞１时，ｙ＝ｌｏｇ　ｘ有下列性质："_gb}},
    {logarithm,
     1,
     {{"a=1/2", 0.5}, {"a=1/3", 1.0 / 3.0}, {"a=1/4", 0.25}},
     {272, 90, "a"},
     {13, 6, "当０＜ｘ＜１时，ｙ＞０；"_gb}},
};

// The screen pixels of one curve of the demonstration's frame drawn alone.
std::vector<Point> curve_pixels(const Demo& demo, Curve curve, double value) {
  // clearviewport clears only the current viewport, so the full screen is selected before each
  // clearing; otherwise white left outside the graph would be counted as part of the curve.
  full_screen_viewport();
  clearviewport();
  set_graph_viewport(screen_layout.exercise_panels);
  setcolor(15);
  plot_curve({function_of(curve), value}, demo.frame);
  std::vector<Point> pixels;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (screen_pixel(x, y) == 15) pixels.push_back({x, y});
  full_screen_viewport();
  clearviewport();
  return pixels;
}

// The boxes where the 8x8 text stands alone in white about the graph.
std::vector<Rect> boxes_of(const char* text) {
  const int width = 8 * static_cast<int>(std::strlen(text));
  std::vector<Rect> found;
  // Tries every position about the graph. number_alone_at also demands that no other white lies in
  // the cells, so a label touched by a curve is not found, and neither is a match inside larger
  // ink.
  for (int y = 60; y + 8 <= 240; ++y)
    for (int x = 0; x + width <= 280; ++x)
      if (number_alone_at(x, y, text, static_cast<int>(std::strlen(text))))
        found.push_back({x, y, x + width - 1, y + 7});
  return found;
}

// Pixels from the box to the nearest of the points (0 for a point inside).
int distance(const Rect& box, const std::vector<Point>& points) {
  // The distance is the larger of the horizontal and vertical gaps: a point 3 pixels right of the
  // box and 2 below it is at 3. With no points the result stays 1 << 20, which fails the nearness
  // check.
  int nearest = 1 << 20;
  for (const Point& p : points) {
    const int dx = std::max({box.left - p.x, 0, p.x - box.right});
    const int dy = std::max({box.top - p.y, 0, p.y - box.bottom});
    nearest = std::min(nearest, std::max(dx, dy));
  }
  return nearest;
}

// Each label beside its own curve: under its cells no pixel of any curve, and
// its own curve nearer than the others, within a few pixels.
TEST_F(DemonstrationTest, SummaryPageLabelsStandBesideTheirOwnCurves) {
  for (const SummaryCase& page : summary_pages) {
    SCOPED_TRACE(std::string(page.demo.name) + " page " + std::to_string(page.turns + 1));
    fresh();
    const Curve curve = std::string_view(page.demo.run) == "exponential_demo" ? Curve::exponential : Curve::logarithm;
    std::vector<std::vector<Point>> curves;
    for (const CurveName& c : page.curves) curves.push_back(curve_pixels(page.demo, curve, c.value));
    enter("2");
    backend->type("z");
    for (int t = 0; t < page.turns; ++t) backend->type("Space");
    run_until_out_of_keys(page.demo.run);
    for (std::size_t i = 0; i < page.curves.size(); ++i) {
      SCOPED_TRACE(page.curves[i].label);
      const std::vector<Rect> boxes = boxes_of(page.curves[i].label);
      ASSERT_EQ(boxes.size(), 1u);
      const int own = distance(boxes[0], curves[i]);
      EXPECT_GT(own, 0);
      EXPECT_LE(own, 4);
      for (std::size_t j = 0; j < curves.size(); ++j) {
        if (j == i) continue;
        EXPECT_GT(distance(boxes[0], curves[j]), own + 3) << page.curves[j].label;
      }
    }
  }
}

TEST_F(DemonstrationTest, SummaryPagesDrawTheirCurvesLabelsAndTexts) {
  for (const SummaryCase& page : summary_pages) {
    SCOPED_TRACE(std::string(page.demo.name) + " page " + std::to_string(page.turns + 1));
    fresh();
    const int bare = bare_graph_white(page.demo);
    enter("2");
    backend->type("z");
    for (int t = 0; t < page.turns; ++t) backend->type("Space");
    run_until_out_of_keys(page.demo.run);
    // Each label on cleared cells, beside its curve.
    for (const CurveName& c : page.curves) EXPECT_EQ(boxes_of(c.label).size(), 1u) << c.label;
    EXPECT_TRUE(text8_at(text_left + page.mark.x, page.mark.y, 14, page.mark.text));
    EXPECT_TRUE(hanzi_at_pixel(text_left + 16 * 12, 32, 14, page.demo.items[0]));
    EXPECT_TRUE(hanzi_at_pixel(text_left + 16 * page.line.col, 16 * page.line.row, 14, page.line.text));
    EXPECT_TRUE(hanzi_at_pixel(text_left + 16 * 20, 16 * 24, 14, "任意键继续！"_gb));
    // Three curves beside the axes; no row of the demonstration shows.
    EXPECT_GT(white_in(graph_area), bare + 300);
    EXPECT_TRUE(only_colour(page.demo.label_x, row_y(0), page.demo.label_x + 15, row_y(0) + 7, 1));
  }
}

}  // namespace
