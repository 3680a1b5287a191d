// The comparison exercises of the exponential and logarithm units, headless
// with a fixed clock: the test asks the units' draw functions for the problem
// and checks the texts, the judgement, the count and the curves.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activity.h"
#include "activity_fixture.h"
#include "exercise_screen.h"
#include "font8x8.h"
#include "hanzi.h"
#include "problems.h"
#include "screen_texts.h"
#include "teaching.h"
#include "textbook.h"

namespace {

// A power base^arg or a logarithm of arg to the base.
struct Draw {
  float base, arg;
  bool operator==(const Draw&) const = default;
};
struct At {
  int x, y;
};

// The terms of each exercise's problem, from its draw function.
template <ComparisonProblem (*draw)(ProblemRandom&, int, const Steer&), std::size_t terms>
std::vector<Draw> terms_of(ProblemRandom& random, int number) {
  const ComparisonProblem p = draw(random, number, {});
  std::vector<Draw> drawn;
  for (std::size_t i = 0; i < terms; ++i) drawn.push_back({p.terms[i].base, p.terms[i].arg});
  return drawn;
}
constexpr auto exponential_two = terms_of<draw_power_pair, 2>;
constexpr auto exponential_three = terms_of<draw_power_triple, 3>;
constexpr auto logarithm_two = terms_of<draw_logarithm_pair, 2>;
constexpr auto logarithm_three = terms_of<draw_logarithm_triple, 3>;

float power_value(Draw t) {
  return static_cast<float>(std::pow(static_cast<double>(t.base), static_cast<double>(t.arg)));
}
float log_value(Draw t) {
  return static_cast<float>(std::log(static_cast<double>(t.arg)) / std::log(static_cast<double>(t.base)));
}

char expected_digit(const std::vector<float>& v) {
  if (v.size() == 2) return v[0] < v[1] ? '1' : v[0] == v[1] ? '2' : '3';
  const float a = v[0], b = v[1], c = v[2];
  if (a > b && b > c) return '1';
  if (c > a && a > b) return '2';
  if (a > c && c > b) return '3';
  if (b > c && c > a) return '4';
  if (b > a && a > c) return '5';
  return '6';
}

struct Exercise {
  const char* name;
  const char* run;  // the row's stable identifier
  ItemList items;
  std::vector<Draw> (*draws)(ProblemRandom&, int);
  float (*value)(Draw);
  bool base_small;  // a logarithm: its base lowered; else a power: its exponent raised
  std::vector<At> line_at;
  int number_y, right_y;
};

const Exercise exercises[] = {
    {"exponential two",
     "exponential_compare_two",
     exponential_items,
     exponential_two,
     power_value,
     false,
     {{448, 144}, {448, 160}},
     86,
     118},
    {"exponential three",
     "exponential_compare_three",
     exponential_items,
     exponential_three,
     power_value,
     false,
     {{448, 144}, {448, 160}, {448, 176}},
     86,
     118},
    {"logarithm two",
     "logarithm_compare_two",
     logarithm_items,
     logarithm_two,
     log_value,
     true,
     {{448, 144}, {448, 166}},
     86,
     118},
    {"logarithm three",
     "logarithm_compare_three",
     logarithm_items,
     logarithm_three,
     log_value,
     true,
     {{448, 112}, {448, 144}, {448, 176}},
     70,
     86},
};

struct Problem {
  std::vector<Draw> terms;
  char expected;
};

// Problem `number` of a run begun at the clock: the problems are drawn one
// after another from the generator seeded at start, each unlike the one
// before.
Problem problem_at(const Exercise& e, long clock, int number) {
  ProblemRandom random(static_cast<std::uint64_t>(clock));
  std::optional<std::vector<Draw>> previous;
  for (int n = 1; n <= number; ++n) draw_unlike(previous, [&] { return e.draws(random, n); });
  Problem p{*previous, 0};
  std::vector<float> values;
  for (Draw t : p.terms) values.push_back(e.value(t));
  p.expected = expected_digit(values);
  return p;
}

// The first clock from 1000 on whose first problem satisfies the test.
long clock_where(const Exercise& e, const std::function<bool(const Problem&)>& test) {
  for (long clock = 1000;; ++clock)
    if (test(problem_at(e, clock, 1))) return clock;
}

class ComparisonTest : public ActivityTest {
 protected:
  void fresh(long clock) {
    ActivityTest::SetUp();
    start_clock(clock);
  }
};

// The drawn decimals as the page writes them: 0.22, 8.5, -10, 1.5.
std::string text_of(float v) { return decimal_text(v); }

TEST_F(ComparisonTest, RightDigitCountsWrongDigitRevealsTheRightOne) {
  for (const Exercise& e : exercises) {
    for (bool small_base : {true, false}) {
      const long clock = clock_where(e, [&](const Problem& p) { return (p.terms[0].base < 1) == small_base; });
      const Problem p = problem_at(e, clock, 1);
      for (bool right : {true, false}) {
        SCOPED_TRACE(std::string(e.name) + (small_base ? ", base below 1" : ", base above 1") +
                     (right ? ", right" : ", wrong"));
        fresh(clock);
        const char typed = right ? p.expected : (p.expected == '1' ? '2' : '1');
        int graph_before = -1;
        at_each_wait([&](int wait) {
          if (wait == 1) graph_before = white_in(graph_area);
        });
        backend->type_text(std::string(1, typed));
        backend->type("Enter");
        if (!right) backend->type("n");  // no second try
        run_until_out_of_keys(e.run);

        const char letters[] = "ABC";
        for (std::size_t i = 0; i < p.terms.size(); ++i) {
          const Draw t = p.terms[i];
          // "A=log", the base lowered 4 pixels, the argument next to it; or
          // "A=3.22", the exponent raised 5 pixels next to it.
          const std::string line =
              letters[i] + std::string(e.base_small ? "=log" : "=") + (e.base_small ? "" : text_of(t.base));
          const std::string small = text_of(e.base_small ? t.base : t.arg);
          const At at = e.line_at[i];
          const int small_x = at.x + 8 * static_cast<int>(line.size());
          EXPECT_TRUE(text8_at(at.x, at.y, 15, line.c_str())) << line;
          EXPECT_TRUE(text8_at(small_x, at.y + (e.base_small ? 4 : -5), 15, small.c_str())) << small;
          if (e.base_small) {
            const std::string arg = text_of(t.arg);
            EXPECT_TRUE(text8_at(small_x + 8 * static_cast<int>(small.size()), at.y, 15, arg.c_str())) << arg;
          }
        }
        EXPECT_TRUE(number_alone_at(540, e.number_y, "1"));
        EXPECT_TRUE(number_alone_at(540, e.right_y, right ? "1" : "0"));
        EXPECT_EQ(hanzi_at(19, 32, 14, "正确！"_gb), right);
        EXPECT_EQ(hanzi_at(22, 2, 14, "正确答案为："_gb), !right);
        if (!right) {
          // The choice as the page offers it: "3. A>B", "5. B>A>C".
          constexpr const char* two[] = {"1. A<B", "2. A=B", "3. A>B"};
          constexpr const char* three[] = {"1. A>B>C", "2. C>A>B", "3. A>C>B", "4. B>C>A", "5. B>A>C", "6. C>B>A"};
          const char* choice = (p.terms.size() == 2 ? two : three)[p.expected - '1'];
          EXPECT_TRUE(text8_at(134, 360, 15, choice)) << choice;
        }
        EXPECT_TRUE(hanzi_at(24, 28, 14, "ＥＳＣ返回，其它键继续！"_gb));
        EXPECT_GT(white_in(graph_area), graph_before + 100);  // the curves are revealed
        EXPECT_EQ(backend->bells(), 0);
      }
    }
  }
}

// After the answer the graph shows where the values lie: a point the frame
// shows is crossed with its letter beside; one it does not show is crossed
// at the edge and a line right of the graph gives its x.
TEST_F(ComparisonTest, TheGraphShowsWhereTheValuesLie) {
  struct Case {
    const Exercise& e;
    Frame frame;
    float (*value)(Draw);
  };
  const Case cases[] = {{exercises[0], Frame::exponential, power_value},
                        {exercises[1], Frame::exponential, power_value},
                        {exercises[2], Frame::logarithmic, log_value},
                        {exercises[3], Frame::logarithmic, log_value}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.e.name);
    const PlotWindow w = graph_window(c.frame);
    const auto shown = [&](Draw t) { return w.shows(t.arg, c.value(t)); };
    // A shown, B not (the exponential's exponents reach beyond the frame;
    // the logarithms' numbers beyond its right edge or values past its top).
    const long clock = clock_where(c.e, [&](const Problem& p) {
      return shown(p.terms[0]) && !shown(p.terms[1]) && std::fabs(p.terms[0].arg) > 0.5;
    });
    const Problem p = problem_at(c.e, clock, 1);
    fresh(clock);
    backend->type("9 Enter n");
    run_until_out_of_keys(c.e.run);
    // A's cross: the curve's point, its arms white two pixels either side.
    const double width = graph_area.right - graph_area.left, height = graph_area.bottom - graph_area.top;
    const int ax = graph_area.left + static_cast<int>((p.terms[0].arg - w.left) / (w.right - w.left) * width + 0.5);
    const int ay = graph_area.top + static_cast<int>((w.top - c.value(p.terms[0])) / (w.top - w.bottom) * height + 0.5);
    EXPECT_TRUE(colour_near(ax - 2, ay, 15) && colour_near(ax + 2, ay, 15) && colour_near(ax, ay - 2, 15) &&
                colour_near(ax, ay + 2, 15));
    const std::string where = "B:x=" + decimal_text(p.terms[1].arg);
    EXPECT_TRUE(text8_at(graph_area.right + 8, graph_area.top, 15, where.c_str())) << where;
    EXPECT_TRUE(only_colour(graph_area.right + 8, graph_area.top + 12, graph_area.right + 100, graph_area.top + 40,
                            1) ||
                p.terms.size() == 3);  // no line for A
  }
}

// The 8x8 letter alone in its cell at (x, y): its ink white, the rest of
// the cell the page's blue.
bool letter_alone_at(int x, int y, char letter) {
  const std::uint8_t* glyph = font8x8_glyphs[static_cast<unsigned char>(letter) - font8x8_first];
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (screen_pixel(x + c, y + r) != ((glyph[r] & (0x80 >> c)) ? 15 : 1)) return false;
  return true;
}

// Over many problems, each value's letter stands inside the graph, clear
// of every cross (a point outside the frame is crossed at its edge, where
// several may meet) and of the axes' letters and numbers, and every cross
// keeps its arms.
TEST_F(ComparisonTest, LettersStandInsideTheGraphClearOfEveryCross) {
  for (const Exercise& e : exercises) {
    SCOPED_TRACE(e.name);
    const PlotWindow w = graph_window(e.base_small ? Frame::logarithmic : Frame::exponential);
    for (long clock = 1000; clock < 1200; ++clock) {
      SCOPED_TRACE(clock);
      const Problem p = problem_at(e, clock, 1);
      fresh(clock);
      backend->type("9 Enter n");
      run_until_out_of_keys(e.run);
      std::vector<Rect> crosses = axis_text_boxes(e.base_small ? Frame::logarithmic : Frame::exponential);
      for (Draw t : p.terms) {
        const double x = std::clamp<double>(t.arg, w.left, w.right);
        const double y = std::clamp<double>(e.value(t), w.bottom, w.top);
        const int cx = graph_area.left +
                       static_cast<int>((x - w.left) / (w.right - w.left) * (graph_area.right - graph_area.left) + 0.5);
        const int cy = graph_area.top +
                       static_cast<int>((w.top - y) / (w.top - w.bottom) * (graph_area.bottom - graph_area.top) + 0.5);
        for (int d : {-2, -1, 1, 2}) EXPECT_TRUE(colour_near(cx + d, cy, 15) && colour_near(cx, cy + d, 15));
        crosses.push_back({cx - 3, cy - 3, cx + 3, cy + 3});  // its arms, a pixel either way
      }
      for (std::size_t i = 0; i < p.terms.size(); ++i) {
        const char letter = "ABC"[i];
        bool found = false;
        for (int y = graph_area.top; y + 7 <= graph_area.bottom && !found; ++y)
          for (int x = graph_area.left; x + 7 <= graph_area.right && !found; ++x) {
            if (!letter_alone_at(x, y, letter)) continue;
            found = std::none_of(crosses.begin(), crosses.end(), [&](const Rect& r) {
              return x <= r.right && r.left <= x + 7 && y <= r.bottom && r.top <= y + 7;
            });
          }
        EXPECT_TRUE(found) << letter;
      }
    }
  }
}

// The known wrong orders, each named by its tag with a message on row 25
// that ends before the border: the order of the exponents (or arguments)
// kept for a base below 1 or turned for one above 1 (the monotonicity read
// the wrong way) and, of three values, the whole order backwards. Every
// digit is worked out from the values: A moved to B's other side for the
// monotonicity, C moved to B's other side for an order of no known form.
TEST_F(ComparisonTest, KnownWrongOrdersAreNamed) {
  enum class Typed { right, monotonicity, reversed, base, other };
  const auto digit = [](const Exercise& e, const Problem& p, Typed typed) {
    std::vector<float> v;
    for (Draw t : p.terms) v.push_back(e.value(t));
    switch (typed) {
      case Typed::right:
        break;
      case Typed::monotonicity:
        v[0] = 2 * v[1] - v[0];
        break;
      case Typed::reversed:
        for (float& x : v) x = -x;
        break;
      case Typed::base:  // B and C the wrong way round
        v[2] = 2 * v[1] - v[2];
        break;
      case Typed::other:
        return '2';
    }
    return expected_digit(v);
  };
  struct Case {
    Typed typed;
    bool base_below_one;
    const char* tag;
  };
  const Case cases[] = {
      {Typed::right, true, ""},
      {Typed::monotonicity, true, "decreasing_ignored"},
      {Typed::monotonicity, false, "increasing_ignored"},
      {Typed::reversed, false, "order_reversed"},
      {Typed::base, false, "base_rule"},
      {Typed::base, true, "base_rule"},
      {Typed::other, false, ""},
  };
  for (const Exercise& e : exercises) {
    for (const Case& c : cases) {
      if (c.typed == Typed::reversed && e.line_at.size() == 2) continue;  // two values: the monotonicity
      if (c.typed == Typed::base && e.line_at.size() == 2) continue;      // two values: one base
      if (c.typed == Typed::other && e.line_at.size() == 3) continue;
      const long clock = clock_where(e, [&](const Problem& p) {
        return (p.terms[0].base < 1) == c.base_below_one && p.terms[0].arg != p.terms[1].arg;
      });
      const Problem p = problem_at(e, clock, 1);
      const char typed = digit(e, p, c.typed);
      SCOPED_TRACE(std::string(e.name) + ", typed " + typed + ", expected " + (*c.tag ? c.tag : "none"));
      fresh(clock);
      AttemptLog log;
      backend->type_text(std::string(1, typed));
      backend->type("Enter");
      run_until_out_of_keys(e.run);
      EXPECT_TRUE(named_mistake(log, c.tag));
      EXPECT_EQ(hanzi_at(19, 32, 14, "正确！"_gb), c.typed == Typed::right);
    }
  }
}

// Where a value lies against the bridges 0 and 1: below 0, between, above 1.
int interval(float v) { return v < 0 ? 0 : v < 1 ? 1 : 2; }

// Of three values, A and C on one side of B leave A against C open after
// A against B and B against C; by hand only 0 or 1 between them settles it.
bool a_and_c_open(const std::vector<float>& v) { return (v[0] > v[1]) != (v[1] > v[2]); }

// Every problem of three can be put in order by hand: where A against B
// and B against C leave A and C open, 0 or 1 lies between them. (Drawn as
// the draws' numbers alone would give them, about 3 in 10 would need the
// decimals.)
TEST_F(ComparisonTest, EveryProblemOfThreeIsOrderedByHand) {
  for (const Exercise* e : {&exercises[1], &exercises[3]}) {
    SCOPED_TRACE(e->name);
    int open = 0;
    for (long clock = 1000; clock < 3000; ++clock) {
      const Problem p = problem_at(*e, clock, 1 + static_cast<int>(clock % 3));
      std::vector<float> v;
      for (Draw t : p.terms) v.push_back(e->value(t));
      if (!a_and_c_open(v)) continue;
      ++open;
      EXPECT_NE(interval(v[0]), interval(v[2])) << clock;
    }
    EXPECT_GT(open, 200);  // the bridges are needed often
  }
}

// Over many problems of each exercise, the worked solution shown with the
// reveal fits its rows, ends with the answer and argues every comparison it
// uses by hand, as a reader is told it: A against B by the curve of their
// base, B against C by their exponent or argument or through 0 or 1, and
// A against C through 0 or 1 where the two before leave it open; no value
// worked out.
TEST_F(ComparisonTest, EveryWorkedSolutionArguesEachComparisonAndEndsWithTheAnswer) {
  const auto has = [](const std::string& text, std::string_view mixed) {
    return text.find(hanzi_text(mixed)) != std::string::npos;
  };
  for (const Exercise& e : exercises) {
    SCOPED_TRACE(e.name);
    const bool logarithm = e.base_small;
    for (long clock = 1000; clock < 1200; ++clock) {
      const Problem p = problem_at(e, clock, 1);
      std::vector<float> v;
      for (Draw t : p.terms) v.push_back(e.value(t));
      fresh(clock);
      keep_screen_texts(true);
      std::string solution;
      at_each_wait([&](int) {
        solution.clear();
        for (const std::string& line : screen_text_lines())
          if (line.rfind("解："_gb, 0) == 0 || !solution.empty()) solution += line;
      });
      backend->type_text(p.expected == '1' ? "2" : "1");
      backend->type("Enter n");
      run_until_out_of_keys(e.run);
      keep_screen_texts(false);
      SCOPED_TRACE(clock);
      EXPECT_TRUE(solution_ends_with("答案为"_gb + std::string(1, p.expected)));
      const auto rel = [&](std::size_t i, std::size_t j) { return v[i] < v[j] ? "<" : v[i] > v[j] ? ">" : "="; };
      const std::string a = "A", b = "B", c = "C";
      // A against B: the curve of their base rising or falling.
      const bool rising = p.terms[0].base > 1;
      EXPECT_TRUE(solution.find(rising ? "递增"_gb : "递减"_gb) != std::string::npos) << solution;
      EXPECT_TRUE(has(solution, "所以"_gb + a + rel(0, 1) + b)) << solution;
      if (p.terms.size() == 2) continue;
      // B against C: by their rule, or B and C (and A with them) on either
      // side of a bridge, each set against it with its base.
      const bool b_c_bridged = logarithm && interval(v[1]) != interval(v[2]);
      if (!b_c_bridged) {
        EXPECT_TRUE(has(solution, "所以"_gb + b + rel(1, 2) + c)) << solution;
      }
      const auto bridged = [&](std::string left, std::size_t i) {
        const int bridge = std::min(interval(v[i]), interval(v[2])) == 0 ? 0 : 1;
        const std::string to = std::string(rel(i, 2));
        if (!logarithm)
          return left + to + text_of(p.terms[i].base) + "^0=1=" + text_of(p.terms[2].base) + "^0" + to + "C";
        const auto log_of = [&](std::size_t k) {
          const std::string base = text_of(p.terms[k].base);
          return "log_" + base + " " + (bridge == 0 ? "1" : base);
        };
        return left + to + log_of(i) + "=" + std::to_string(bridge) + "=" + log_of(2) + to + "C";
      };
      const auto has_written = [&](const std::string& mixed) {
        // The chain as a reader gets it: its bases between the lowered marks.
        std::string told;
        for (const TeachingRow& row : teaching_rows(mixed))
          for (const TeachingPiece& piece : row) {
            if (!piece.is_small()) {
              told += piece.hanzi;
              continue;
            }
            const bool raised = piece.small.cells.front().level == NotationLevel::raised;
            told += raised ? raised_open : lowered_open;
            for (const NotationCell& cell : piece.small.cells) told += cell.c;
            told += raised ? raised_close : lowered_close;
          }
        return solution.find(told) != std::string::npos;
      };
      const bool merged =
          b_c_bridged && a_and_c_open(v) &&
          (std::min(interval(v[0]), interval(v[2])) == 0) == (std::min(interval(v[1]), interval(v[2])) == 0);
      if (merged) {
        EXPECT_TRUE(has_written(bridged("A、B"_gb, 0))) << solution;
        continue;
      }
      if (b_c_bridged) {
        EXPECT_TRUE(has_written(bridged("B", 1))) << solution;
      }
      if (a_and_c_open(v)) {
        EXPECT_TRUE(has_written(bridged("A", 0))) << solution;
      }
    }
  }
}

TEST_F(ComparisonTest, EveryFifthProblemOfTwoValuesIsEqual) {
  for (const Exercise* e : {&exercises[0], &exercises[2]}) {
    SCOPED_TRACE(e->name);
    // Problems 1 to 4 answered wrong, 5 with "2", 6 to 9 wrong, 10 with "2".
    fresh(5000);
    for (int number = 1; number <= 10; ++number) {
      backend->type_text(number % 5 == 0 ? "2" : "9");
      backend->type(number % 5 == 0 ? "Enter" : "Enter n");
      if (number < 10) backend->type("Space");
    }
    run_until_out_of_keys(e->run);
    EXPECT_TRUE(number_alone_at(540, 86, "10"));
    EXPECT_TRUE(number_alone_at(540, 118, "2"));
    EXPECT_TRUE(hanzi_at(19, 32, 14, "正确！"_gb));
  }
}

// The digit alone is the answer. Right in the empty field only rings: the
// digit typed after it is still the text, judged right and shown alone.
TEST_F(ComparisonTest, OnlyTheDigitAloneIsRight) {
  const Exercise& e = exercises[0];
  struct Case {
    const char* keys;  // before Enter; the digit is written as D
    bool right;
    int bells;
  };
  for (const Case c : {Case{"D", true, 0}, Case{"Right D", true, 1}, Case{"D 2", false, 0}, Case{"D x", false, 0},
                       Case{"D . 5", false, 0}, Case{"( D )", false, 0}}) {
    SCOPED_TRACE(c.keys);
    const long clock = clock_where(e, [&](const Problem& p) { return p.expected == '1'; });
    fresh(clock);
    std::string keys = c.keys;
    keys[keys.find('D')] = '1';
    backend->type(keys + " Enter");
    run_until_out_of_keys(e.run);
    EXPECT_EQ(hanzi_at(19, 32, 14, "正确！"_gb), c.right);
    EXPECT_TRUE(number_alone_at(540, 118, c.right ? "1" : "0"));
    EXPECT_EQ(backend->bells(), c.bells);
    if (c.right) {
      EXPECT_TRUE(only_colour(30, 366, 300, 386, 1));  // no reveal beside the typed "1"
    }
  }
}

TEST_F(ComparisonTest, EscReturnsAndEnteringAgainStartsAtProblemOne) {
  for (const Exercise& e : exercises) {
    SCOPED_TRACE(e.name);
    const long clock = 7000;
    fresh(clock);
    backend->type_text(std::string(1, problem_at(e, clock, 1).expected));
    backend->type("Enter Space");
    backend->type_text(std::string(1, problem_at(e, clock, 2).expected));
    backend->type("Enter Esc");
    run_to_return(e.run);
    EXPECT_TRUE(number_alone_at(540, e.number_y, "2"));
    EXPECT_TRUE(number_alone_at(540, e.right_y, "2"));

    run_until_out_of_keys(e.run);
    EXPECT_TRUE(number_alone_at(540, e.number_y, "1"));
    EXPECT_TRUE(number_alone_at(540, e.right_y, "0"));
  }
}

}  // namespace
