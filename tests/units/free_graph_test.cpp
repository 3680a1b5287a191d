// The free graphing page headless: formulas typed and drawn, the curves
// against their formulas pixel by pixel in the frame's units, the list, the
// zoom and the moves, the marked points and the refusals.
#include "free_graph.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "activity_fixture.h"
#include "key_codes.h"
#include "screen_texts.h"

namespace {

// The page's graph: a 352-pixel square from (16, 16), 20 units up it at the
// start, so 17.6 pixels a unit with the origin at (192, 192) on the screen.
constexpr int graph_left = 16, graph_top = 16, graph_size = 352;
constexpr int list_x = 384;
constexpr int message_row = 27, message_col = 1;

struct View {
  double centre_x = 0, centre_y = 0, span = 20;
  double pixels_per_unit() const { return graph_size / span; }
  double screen_x(double x) const { return graph_left + graph_size / 2 + (x - centre_x) * pixels_per_unit(); }
  double screen_y(double y) const { return graph_top + graph_size / 2 - (y - centre_y) * pixels_per_unit(); }
  double plane_x(double px) const { return centre_x + (px - graph_left - graph_size / 2) / pixels_per_unit(); }
};

// Every pixel of the colour inside the graph lies within 2 pixels of the
// curve y = f(x) as the view shows it (a pixel's truncation, and a chord
// across a steep stretch), and the curve's points in view at
// every few pixels across are drawn, each within a pixel of where it lies.
::testing::AssertionResult drawn_as(const std::function<double(double)>& f, const View& view, int colour) {
  int drawn = 0;
  for (int py = graph_top + 1; py < graph_top + graph_size; ++py)
    for (int px = graph_left + 1; px < graph_left + graph_size; ++px) {
      if (screen_pixel(px, py) != colour) continue;
      ++drawn;
      double nearest = 1e9;
      for (double dx = -2; dx <= 2; dx += 0.002) {
        const double y = f(view.plane_x(px + dx));
        if (std::isfinite(y)) nearest = std::min(nearest, std::hypot(dx, view.screen_y(y) - py));
      }
      if (nearest > 2)
        return ::testing::AssertionFailure()
               << "pixel (" << px << ", " << py << ") is " << nearest << " pixels from the curve";
    }
  for (int px = graph_left + 8; px < graph_left + graph_size - 8; px += 4) {
    const double x = view.plane_x(px), y = f(x);
    const double py = view.screen_y(y);
    if (!std::isfinite(y) || py < graph_top + 8 || py > graph_top + graph_size - 8) continue;
    if (count_colour(px - 1, static_cast<int>(py) - 1, px + 1, static_cast<int>(py) + 1, colour) == 0)
      return ::testing::AssertionFailure() << "nothing drawn near (" << px << ", " << py << ") for x = " << x;
  }
  if (drawn < 50) return ::testing::AssertionFailure() << "only " << drawn << " pixels drawn";
  return ::testing::AssertionSuccess();
}

class FreeGraphTest : public ActivityTest {
 protected:
  // Runs the page on the keys until they run out; the screen stays as it
  // was at the last wait.
  void run(std::string_view keys) {
    type(keys);
    run_until_out_of_keys([] { free_graph({}); });
  }
  // Key names, and "text:" before the characters of a text.
  void type(std::string_view keys) {
    while (!keys.empty()) {
      const std::size_t space = keys.find(' ');
      const std::string_view word = keys.substr(0, space);
      if (word.starts_with("text:"))
        backend->type_text(word.substr(5));
      else
        backend->type(word);
      keys = space == std::string_view::npos ? "" : keys.substr(space + 1);
    }
  }
};

struct Drawn {
  const char* text;
  double (*f)(double);
};

TEST_F(FreeGraphTest, DrawsAFormulaAsItSays) {
  const Drawn cases[] = {
      {"x^2-3", [](double x) { return x * x - 3; }},
      {"2^x", [](double x) { return std::pow(2, x); }},
      {"sqrt(x)", [](double x) { return std::sqrt(x); }},   // from its domain's edge
      {"log(2,x)", [](double x) { return std::log2(x); }},  // down along its asymptote
      {"1/x", [](double x) { return 1 / x; }},              // lifted at the pole
      {"abs(x-1)", [](double x) { return std::fabs(x - 1); }},
      {"lg(x)+ln(x)", [](double x) { return std::log10(x) + std::log(x); }},
      {"x^3/10-x", [](double x) { return x * x * x / 10 - x; }},
      {"tan(x)", [](double x) { return std::tan(x); }},  // lifted at each pole
      {"3sin(x)", [](double x) { return 3 * std::sin(x); }},
      {"x^(2/3)", [](double x) { return std::cbrt(x * x); }},          // for x < 0 too
      {"a(x-h)^2+k", [](double x) { return (x - 1) * (x - 1) + 1; }},  // the parameters at 1
  };
  for (const Drawn& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    run(std::string("text:") + c.text + " Enter");
    EXPECT_TRUE(drawn_as(c.f, View{}, 15));
  }
}

// A part of a legend: its first cell after the list's left edge, how far
// it is raised (negative) or lowered, its text.
struct LegendPart {
  int cell, dy;
  const char* text;
};
constexpr int raised = -5, lowered = 4;

// Steep curves keep their walls: every row of the graph between two
// heights has a pixel of the curve within a pixel of the wall's column.
TEST_F(FreeGraphTest, SteepCurvesAreDrawnWithTheirWalls) {
  struct Wall {
    const char* text;
    double x, from_y, to_y;
  };
  const View home;
  const Wall walls[] = {{"x^1000", 1, 1.5, 9.5}, {"x^1000", -1, 1.5, 9.5}, {"100000x", 0, -9.5, 9.5}};
  for (const Wall& w : walls) {
    SCOPED_TRACE(w.text);
    SetUp();
    run(std::string("text:") + w.text + " Enter");
    const int px = static_cast<int>(home.screen_x(w.x));
    for (int py = static_cast<int>(home.screen_y(w.to_y)); py <= static_cast<int>(home.screen_y(w.from_y)); ++py)
      ASSERT_GT(count_colour(px - 1, py, px + 1, py, 15), 0) << "a gap in the wall at row " << py;
  }
}

TEST_F(FreeGraphTest, ListsSixCurvesInTheirColoursAsTheTextbookWritesThem) {
  run("text:x^2-3 Enter text:2^x Enter text:sqrt(x) Enter text:log(2,x) Enter text:1/x Enter text:abs(x-1) Enter");
  const View home;
  // Listed in the curves' colours, two rows of cells apart: x², 2ˣ, √x
  // (the x under the radical's bar), log₂x, 1/x, |x-1|.
  const std::vector<LegendPart> legends[] = {
      {{0, 0, "y=x"}, {3, raised, "2"}, {4, 0, "-3"}},
      {{0, 0, "y=2"}, {3, raised, "x"}},
      {{0, 0, "y="}, {3, 0, "x"}},
      {{0, 0, "y=log"}, {5, lowered, "2"}, {6, 0, "x"}},
      {{0, 0, "y=1/x"}},
      {{0, 0, "y=|x-1|"}},
  };
  // Never white beside yellow or light green beside light cyan.
  const int colours[] = {15, 13, 10, 12, 11, 14};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const int y = 16 * (3 + 2 * i) + 4;
    for (const LegendPart& part : legends[i])
      EXPECT_TRUE(text8_at(list_x + 8 * part.cell, y + part.dy, colours[i], part.text)) << part.text;
  }
  // The radical: its hook in cell 2 and its bar over the x.
  const int root_y = 16 * 7 + 4;
  EXPECT_GT(count_colour(list_x + 16, root_y - 2, list_x + 23, root_y + 7, 10), 4);
  EXPECT_EQ(count_colour(list_x + 24, root_y - 2, list_x + 31, root_y - 2, 10), 8);
  EXPECT_EQ(backend->bells(), 0);
  // The frame: grey axes through the origin, numbers at the ticks.
  EXPECT_EQ(screen_pixel(graph_left + 40, 192), 7);
  EXPECT_EQ(screen_pixel(192, graph_top + 40), 7);
  EXPECT_TRUE(text8_at(static_cast<int>(home.screen_x(4)) - 4, 192 + 4, 7, "4"));
  EXPECT_TRUE(text8_at(static_cast<int>(home.screen_x(-8)) - 8, 192 + 4, 7, "-8"));
  EXPECT_TRUE(text8_at(192 - 4 - 8, static_cast<int>(home.screen_y(6)) - 4, 7, "6"));
}

TEST_F(FreeGraphTest, ZoomAndMovesRedrawTheCurveExactlyInTheNewFrame) {
  const auto parabola = [](double x) { return x * x - 3; };
  run("text:x^2-3 Enter PgUp");
  EXPECT_TRUE(drawn_as(parabola, View{0, 0, 10}, 15));
  run("text:x^2-3 Enter PgDn PgDn");
  EXPECT_TRUE(drawn_as(parabola, View{0, 0, 80}, 15));
  // A move is one tick: 2 units at the start.
  run("text:x^2-3 Enter Right Right Up");
  EXPECT_TRUE(drawn_as(parabola, View{4, 2, 20}, 15));
  // Home goes back to the start.
  run("text:x^2-3 Enter PgUp Left Down Home");
  EXPECT_TRUE(drawn_as(parabola, View{}, 15));
  EXPECT_EQ(backend->bells(), 0);
}

TEST_F(FreeGraphTest, RemovesTheLastCurveOrAll) {
  run("text:x Enter text:-x Enter text:2 Enter Del");
  EXPECT_TRUE(text8_at(list_x, 16 * 5 + 4, 13, "y=-x"));
  EXPECT_EQ(count_colour(list_x, 16 * 7, 630, 16 * 8, 10), 0);  // the third is gone, from the list
  EXPECT_EQ(count_colour(graph_left, graph_top, graph_left + graph_size, graph_top + graph_size, 10), 0);
  run("text:x Enter text:-x Enter End");
  EXPECT_EQ(count_colour(graph_left, graph_top, graph_left + graph_size, graph_top + graph_size, 15), 0);
  EXPECT_EQ(count_colour(graph_left, graph_top, graph_left + graph_size, graph_top + graph_size, 13), 0);
  const int before = backend->bells();
  run("Del End");  // nothing to remove
  EXPECT_EQ(backend->bells() - before, 2);
}

struct Refusal {
  const char* name;
  std::string keys;
  const char* message;
};

TEST_F(FreeGraphTest, RefusesWithTwoBellsAndAShortMessage) {
  const Refusal refusals[] = {
      {"malformed", "text:2x+ Enter", malformed_message},
      {"a function's bracket missing", "text:sinx Enter", malformed_message},
      {"no value in view", "text:sqrt(x-100) Enter", not_in_view_message},
      {"above the view", "text:x^2+50 Enter", not_in_view_message},
      {"seventh curve",
       "text:x Enter text:x+1 Enter text:x+2 Enter text:x+3 Enter text:x+4 Enter text:x+5 Enter text:x+6 Enter",
       six_curves_message},
      {"x not a number", "text:x Enter Tab text:2x Enter", malformed_x_message},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    SetUp();
    run(r.keys);
    EXPECT_EQ(backend->bells(), 2);
    EXPECT_TRUE(hanzi_at(message_row, message_col, 14, r.message));
  }
  // An unknown name is named.
  SetUp();
  run("text:2foo(x) Enter");
  EXPECT_EQ(backend->bells(), 2);
  EXPECT_TRUE(hanzi_at(message_row, message_col, 14, unknown_name_message));
  EXPECT_TRUE(text8_at(16 * (message_col + 7), 16 * message_row + 4, 14, "foo"));
  // Nothing drawn for a refused formula; the text stays to be corrected, or
  // End clears it.
  SetUp();
  run("text:2x+ Enter");
  EXPECT_EQ(count_colour(graph_left + 1, graph_top + 1, graph_left + graph_size - 1, graph_top + graph_size - 1, 15),
            0);
  EXPECT_TRUE(field_text_at(40, 388, "2x+"));
  SetUp();
  run("text:2x+ Enter End text:x Enter");
  EXPECT_EQ(backend->bells(), 2);  // the refusal's, none for End
  EXPECT_TRUE(text8_at(list_x, 16 * 3 + 4, 15, "y=x"));
  // The message goes with the next key, the unknown name with it.
  for (const char* keys : {"text:2x+ Enter Backspace", "text:foo(x) Enter Backspace"}) {
    SCOPED_TRACE(keys);
    SetUp();
    run(keys);
    EXPECT_EQ(count_colour(16, 16 * message_row, 300, 16 * message_row + 15, 14), 0);
  }
}

TEST_F(FreeGraphTest, FieldTakesLettersButNoColonAndStopsAtItsLength) {
  run("text:abs(X): Enter");
  EXPECT_EQ(backend->bells(), 1);  // the ":"
  EXPECT_TRUE(text8_at(list_x, 16 * 3 + 4, 15, "y=|x|"));
  SetUp();
  run("text:" + std::string(max_formula_length + 2, 'x'));
  EXPECT_EQ(backend->bells(), 2);
  EXPECT_TRUE(field_text_at(40, 388, std::string(max_formula_length, 'x')));
}

// The list of keys names the key that marks a point where the pupil is:
// Tab on the desktop; on the web page, whose Tab moves the focus, Ins and
// the keypad's x值 button. Either key opens the x field.
TEST_F(FreeGraphTest, TheListOfKeysNamesTheKeyThatMarksAPoint) {
  struct Case {
    bool takes_tab;
    const char *key, *does, *other;
  };
  const Case cases[] = {{true, "Tab", "输入ｘ，标出点"_gb, "Ins"}, {false, "Ins", "或ｘ值：标出点"_gb, "Tab"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SetUp();
    backend->set_takes_tab(c.takes_tab);
    keep_screen_texts(true);
    run(std::string("text:x^2-3 Enter ") + c.key + " text:1 Enter");
    std::string told;
    for (const std::string& line : screen_text_lines()) told += line + "\n";
    keep_screen_texts(false);
    EXPECT_NE(told.find(std::string(c.key) + " " + c.does), std::string::npos) << told;
    EXPECT_EQ(told.find(std::string(c.other) + " "), std::string::npos) << told;
    EXPECT_TRUE(text8_at(list_x + 16, 16 * 4 + 4, 15, "x=1 y=-2"));  // the point marked
  }
}

TEST_F(FreeGraphTest, MarksEveryCurvesPointAtATypedX) {
  run("text:x^2-3 Enter text:ln(x) Enter Tab text:-1 Enter");
  // y beside the parabola's point (-1, -2), in its colour; the logarithm has
  // none there and says so in its list entry.
  const View home;
  const int px = static_cast<int>(home.screen_x(-1)), py = static_cast<int>(home.screen_y(-2));
  EXPECT_EQ(screen_pixel(px, py), 15);
  EXPECT_EQ(screen_pixel(px - 3, py), 15);  // the cross
  EXPECT_TRUE(text8_at(px + 5, py - 13, 15, "-2"));
  EXPECT_TRUE(text8_at(list_x + 16, 16 * 4 + 4, 15, "x=-1 y=-2"));
  EXPECT_TRUE(hanzi_at(6, list_x / 16 + 1, 13, "无值"_gb));
  // The x field closes; the mark follows the view.
  run("text:x^2-3 Enter Tab text:1 Enter PgUp");
  EXPECT_EQ(screen_pixel(static_cast<int>(View{0, 0, 10}.screen_x(1)), static_cast<int>(View{0, 0, 10}.screen_y(-2))),
            15);
}

TEST_F(FreeGraphTest, EscLeavesThePageAndFromTheXFieldGoesBackToTheFormula) {
  type("text:x Enter Tab Esc Esc");
  run_to_return([] { free_graph({}); });
  EXPECT_EQ(backend->keys_left(), 0u);
}

// Formulas that overflow, jump or have no value at most samples draw only
// inside the graph, and the page keeps answering.
TEST_F(FreeGraphTest, WildFormulasStayInsideTheGraph) {
  run("text:10^(10^x) Enter text:1/(x-0.5)^3 Enter text:sqrt(-abs(x)) Enter text:log(x,2) Enter "
      "PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgUp");
  EXPECT_EQ(backend->bells(), 1);  // the eighth zoom out, beyond the farthest
  for (int colour : {13, 10, 12}) {
    SCOPED_TRACE(colour);
    EXPECT_GT(count_colour(list_x, 0, 639, 479, colour), 0);  // listed
    EXPECT_EQ(count_colour(0, 369, list_x - 1, 479, colour) + count_colour(0, 0, 15, 368, colour) +
                  count_colour(369, 0, list_x - 1, 368, colour),
              0);
  }
}

// A cross in the colour at the point's pixel, and its label in one of the
// four places beside it.
::testing::AssertionResult marked_at(double x, double y, int colour, const char* label, const View& view = {}) {
  const int px = static_cast<int>(view.screen_x(x)), py = static_cast<int>(view.screen_y(y));
  for (auto [dx, dy] : {std::pair{-3, 0}, {3, 0}, {0, -3}, {0, 3}})
    if (screen_pixel(px + dx, py + dy) != colour)
      return ::testing::AssertionFailure() << "no cross at (" << px << ", " << py << ")";
  const int width = 8 * static_cast<int>(std::string_view(label).size());
  for (auto [lx, ly] :
       {std::pair{px + 5, py - 13}, {px + 5, py + 5}, {px - 5 - width, py - 13}, {px - 5 - width, py + 5}})
    if (text8_at(lx, ly, colour, label)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no label " << label << " beside (" << px << ", " << py << ")";
}

// The pictures a teacher shows: a parameter moved, then the special points.
TEST_F(FreeGraphTest, ParameterSteppedAndSpecialPointsMarked) {
  // h starts at 1; F2 chooses it, F4 F4 take it to 2: (x-2)^2-4.
  run("text:(x-h)^2-4 Enter F2 F4 F4");
  EXPECT_TRUE(drawn_as([](double x) { return (x - 2) * (x - 2) - 4; }, View{}, 15));
  run("text:(x-h)^2-4 Enter F2 F4 F4 F5");
  EXPECT_TRUE(marked_at(0, 0, 15, "(0,0)"));
  EXPECT_TRUE(marked_at(4, 0, 15, "(4,0)"));
  EXPECT_TRUE(marked_at(2, -4, 15, "(2,-4)"));
  // Its slider row under the curve, framed as the chosen one.
  EXPECT_TRUE(text8_at(list_x, 16 * 5 + 4, 15, "h=2"));
  EXPECT_GT(count_colour(list_x - 4, 16 * 5, 624, 16 * 5, 14), 200);
  EXPECT_EQ(backend->bells(), 0);
  // F5 again takes the marks away.
  run("text:(x-h)^2-4 Enter F2 F4 F4 F5 F5");
  EXPECT_FALSE(marked_at(4, 0, 15, "(4,0)"));
}

TEST_F(FreeGraphTest, MarkedXListsTheRealOddRootAndTheSine) {
  run("text:x^(1/3) Enter");
  EXPECT_TRUE(drawn_as([](double x) { return std::cbrt(x); }, View{}, 15));  // for x < 0 too
  run("text:x^(1/3) Enter Tab text:-8 Enter");
  EXPECT_TRUE(text8_at(list_x + 16, 16 * 4 + 4, 15, "x=-8 y=-2"));
  EXPECT_TRUE(marked_at(-8, -2, 15, "-2"));
  run("text:sin(x) Enter Tab text:pi/2 Enter");
  EXPECT_TRUE(text8_at(list_x + 16, 16 * 4 + 4, 15, "x=pi/2 y=1"));
  EXPECT_TRUE(marked_at(std::numbers::pi / 2, 1, 15, "1"));
  // A marked x is written as typed, never rounded to another value.
  run("text:1/x Enter Tab text:0.0000001 Enter");
  EXPECT_TRUE(text8_at(list_x + 16, 16 * 4 + 4, 15, "x=0.0000001 y=10000000"));
}

// A page driven a key at a time, for its state: key names, "text:" before
// the characters of a text.
FreeGraphPage page_after(std::string_view keys) {
  FreeGraphPage page;
  page.draw();
  while (!keys.empty()) {
    const std::size_t space = keys.find(' ');
    const std::string_view word = keys.substr(0, space);
    if (word.starts_with("text:")) {
      for (char c : word.substr(5)) page.handle_key(key_code_by_name(std::string(1, c)));
    } else {
      page.handle_key(key_code_by_name(word));
    }
    keys = space == std::string_view::npos ? "" : keys.substr(space + 1);
  }
  return page;
}

std::string repeated(std::string_view key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += " " + std::string(key);
  return keys;
}

TEST_F(FreeGraphTest, ParameterKeysStepTheChosenOne) {
  struct Steps {
    std::string keys;
    ParameterValues values;
    int bells;
  };
  const Steps steps[] = {
      {"F4", {1.5, 1, 1, 1, 1}, 0},                   // before F2, the first in use
      {"F2 F2 F4", {1, 1, 1, 1.5, 1}, 0},             // a, then h: b and c are not in use
      {"F2 F2 F2 ShiftF3", {1, 1, 1, 1, 0.9}, 0},     // k
      {"F2 F2 F2 F2 ShiftF4", {1.1, 1, 1, 1, 1}, 0},  // round to a again
      {"F2 F3 F3 F3 F3 ShiftF4", {-0.9, 1, 1, 1, 1}, 0},
      {"F2" + repeated("F3", 23), {-10, 1, 1, 1, 1}, 1},  // no further than -10
      {"F2" + repeated("ShiftF4", 91), {10, 1, 1, 1, 1}, 1},
  };
  for (const Steps& s : steps) {
    SCOPED_TRACE(s.keys);
    SetUp();
    const FreeGraphPage page = page_after("text:a(x-h)^2+k Enter " + s.keys);
    for (std::size_t i = 0; i < s.values.size(); ++i) EXPECT_DOUBLE_EQ(page.parameters()[i], s.values[i]) << i;
    EXPECT_EQ(backend->bells(), s.bells);
  }
  // A marked x=h follows h.
  SetUp();
  EXPECT_EQ(page_after("text:(x-h)^2 Enter Tab text:h Enter F4").marked_x(), 1.5);
  // Without a parameter in use the keys ring.
  SetUp();
  page_after("text:x^2 Enter F2 F3 F4");
  EXPECT_EQ(backend->bells(), 3);
}

// What moving a parameter does to the special points: a(x-h)^2+k opens
// down with a = -0.5 and gains two zeros 1 ± sqrt(2); h and k move the vertex.
TEST_F(FreeGraphTest, ParametersMoveTheSpecialPoints) {
  struct Effect {
    const char* keys;
    std::vector<std::string> labels;
  };
  const Effect effects[] = {
      {"F5", {"(1,1)"}},
      {"F2 F3 F3 F3 F5", {"(-0.4142,0)", "(2.414,0)", "(1,1)"}},
      {"F2 F2 F4 F4 F2 F3 F3 F3 F3 F5", {"(1,0)", "(3,0)", "(2,-1)"}},  // h 2, k -1: (x-2)^2-1
      {"F2 F4 F5", {"(1,1)"}},                                          // a only narrows it
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.keys);
    SetUp();
    const FreeGraphPage page = page_after(std::string("text:a(x-h)^2+k Enter ") + e.keys);
    std::vector<std::string> labels;
    for (const MarkedPoint& p : page.marked_points()) labels.push_back(p.label);
    EXPECT_EQ(labels, e.labels);
  }
}

TEST_F(FreeGraphTest, TableOfValuesFollowsTheView) {
  run("text:x^2 Enter text:sqrt(x) Enter Tab text:1 Enter F6");
  // The marked x framed in the middle row, four ticks of 2 either side.
  constexpr int left = graph_left + 8, top = graph_top + 16, columns = left + 56, rows = 24;
  EXPECT_TRUE(text8_at(left, top, 15, "x"));
  EXPECT_TRUE(text8_at(columns, top, 15, "y1"));
  EXPECT_TRUE(text8_at(columns + 48, top, 13, "y2"));
  const char* xs[] = {"-6", "-4", "-2", "0", "1", "2", "4", "6", "8"};
  const char* squares[] = {"36", "16", "4", "0", "1", "4", "16", "36", "64"};
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(xs[k]);
    const int y = top + rows * (k + 1);
    EXPECT_TRUE(text8_at(left, y, 15, xs[k]));
    EXPECT_TRUE(text8_at(columns, y, 15, squares[k]));
  }
  EXPECT_TRUE(hanzi_at_pixel(columns + 48, top + rows * 1 - 4, 13, "无值"_gb));  // sqrt(-6)
  EXPECT_TRUE(text8_at(columns + 48, top + rows * 6, 13, "1.414"));              // sqrt(2)
  EXPECT_GT(count_colour(left - 4, top + rows * 5 - 8, graph_left + graph_size - 4, top + rows * 5 - 8, 14), 300);
  // Zoomed in, the ticks are 0.5 apart: the table follows.
  run("text:x^2 Enter Tab text:1 Enter F6 PgUp PgUp");
  EXPECT_TRUE(text8_at(left, top + rows * 4, 15, "0.5"));
  EXPECT_TRUE(text8_at(columns, top + rows * 4, 15, "0.25"));
}

}  // namespace
