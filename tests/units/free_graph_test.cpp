// The free graphing page headless: formulas typed and drawn, the curves
// against their formulas pixel by pixel in the frame's units, the list, the
// zoom and the moves, the marked points and the refusals.
#include "free_graph.h"

#include <cmath>
#include <functional>
#include <string>

#include "activity_fixture.h"
#include "key_codes.h"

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
  };
  for (const Drawn& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    run(std::string("text:") + c.text + " Enter");
    EXPECT_TRUE(drawn_as(c.f, View{}, 15));
  }
}

TEST_F(FreeGraphTest, ListsSixCurvesInTheirColours) {
  run("text:x^2-3 Enter text:2^x Enter text:sqrt(x) Enter text:log(2,x) Enter text:1/x Enter text:abs(x-1) Enter");
  const View home;
  // Listed in the curves' colours, two rows of cells apart.
  const char* formulas[] = {"y=x^2-3", "y=2^x", "y=sqrt(x)", "y=log(2,x)", "y=1/x", "y=abs(x-1)"};
  const int colours[] = {15, 14, 10, 11, 13, 12};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(text8_at(list_x, 16 * (3 + 2 * i) + 4, colours[i], formulas[i]));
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
  EXPECT_TRUE(text8_at(list_x, 16 * 5 + 4, 14, "y=-x"));
  EXPECT_EQ(count_colour(list_x, 16 * 7, 630, 16 * 8, 10), 0);  // the third is gone, from the list
  EXPECT_EQ(count_colour(graph_left, graph_top, graph_left + graph_size, graph_top + graph_size, 10), 0);
  run("text:x Enter text:-x Enter End");
  EXPECT_EQ(count_colour(graph_left, graph_top, graph_left + graph_size, graph_top + graph_size, 15), 0);
  EXPECT_EQ(count_colour(graph_left, graph_top, graph_left + graph_size, graph_top + graph_size, 14), 0);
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
      {"unknown name", "text:sin(x) Enter", malformed_message},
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
  // Nothing drawn for a refused formula; the text stays to be corrected.
  SetUp();
  run("text:2x+ Enter");
  EXPECT_EQ(count_colour(graph_left + 1, graph_top + 1, graph_left + graph_size - 1, graph_top + graph_size - 1, 15),
            0);
  EXPECT_TRUE(field_text_at(40, 388, "2x+"));
  // The message goes with the next key.
  SetUp();
  run("text:2x+ Enter Backspace");
  EXPECT_EQ(count_colour(16, 16 * message_row, 300, 16 * message_row + 15, 14), 0);
}

TEST_F(FreeGraphTest, FieldTakesLettersButNoColonAndStopsAtItsLength) {
  run("text:abs(X): Enter");
  EXPECT_EQ(backend->bells(), 1);  // the ":"
  EXPECT_TRUE(text8_at(list_x, 16 * 3 + 4, 15, "y=abs(X)"));
  SetUp();
  run("text:" + std::string(max_formula_length + 2, 'x'));
  EXPECT_EQ(backend->bells(), 2);
  EXPECT_TRUE(field_text_at(40, 388, std::string(max_formula_length, 'x')));
}

TEST_F(FreeGraphTest, MarksEveryCurvesPointAtATypedX) {
  run("text:x^2-3 Enter text:ln(x) Enter Tab text:-1 Enter");
  // y beside the parabola's point (-1, -2), in its colour; the logarithm has
  // none there and says so in its list entry.
  const View home;
  const int px = static_cast<int>(home.screen_x(-1)), py = static_cast<int>(home.screen_y(-2));
  EXPECT_EQ(screen_pixel(px, py), 15);
  EXPECT_EQ(screen_pixel(px - 3, py), 15);  // the cross
  EXPECT_TRUE(text8_at(px + 5, py - 11, 15, "-2"));
  EXPECT_TRUE(text8_at(list_x + 16, 16 * 4 + 4, 15, "x=-1 y=-2"));
  EXPECT_TRUE(hanzi_at(6, list_x / 16 + 1, 14, "无值"_gb));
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
  for (int colour : {14, 10, 11}) {
    SCOPED_TRACE(colour);
    EXPECT_GT(count_colour(list_x, 0, 639, 479, colour), 0);  // listed
    EXPECT_EQ(count_colour(0, 369, list_x - 1, 479, colour) + count_colour(0, 0, 15, 368, colour) +
                  count_colour(369, 0, list_x - 1, 368, colour),
              0);
  }
}

}  // namespace
