// The linear-function unit: its seven exercises run headless with a fixed
// clock, the answers typed as a pupil would, the screen checked.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "activity.h"
#include "font8x8.h"
#include "gb2312.h"
#include "graphing.h"
#include "linear_pages.h"
#include "platform.h"
#include "problems.h"
#include "program.h"
#include "screen.h"
#include "textbook.h"
#include "units.h"

namespace {

constexpr int blue = 1, yellow = 14, white = 15;
constexpr long first_clock = 1000;

// ---- the problems as the program makes them from the clock ----

// The generator of a problem begun at the clock, as the exercises seed it.
ProblemRandom at(long clock) { return ProblemRandom(static_cast<std::uint64_t>(clock)); }

std::string printed(const char* format, auto... values) {
  char text[96];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}
Exact exact(float shown) { return Exact::of(shown); }
// A line as the page writes it (the writer's own table is in textbook_test).
std::string shown_line(const char* prefix, Exact k, Exact b) { return prefix + line_text(k, b); }
std::string shown_line(const char* prefix, float k, float b) { return shown_line(prefix, exact(k), exact(b)); }
// The pupil's way of writing it, or a number.
std::string typed_line(float k, float b) { return printed("%.4fx%+.4f", k, b); }
std::string typed_number(float v) { return printed("%.4f", v); }

// What to type for a problem and what the program shows for it.
struct Answers {
  std::vector<std::string> right;  // one text per answer, each ended with Enter
  std::vector<std::string> wrong;  // a wrong text for each answer
  int reveal_row = 0;              // the last answer's reveal after wrong ones
  int reveal_x = 0, reveal_y = 0;
  std::string reveal;
  std::vector<Line> lines;  // drawn on the graph
  bool plain = true;        // no special case of the exercise
  int reveal_col = 2;       // of the last answer's "正确答案为："
};

Answers slope_intercept_answers(ProblemRandom& random) {
  const auto [k, b] = draw_slope_intercept(random);
  return {{typed_line(k, b)}, {typed_line(k + 1, b)}, 22, 140, 360, shown_line("y=", k, b), {{k, b}}};
}

Answers read_off_answers(ProblemRandom& random) {
  const auto [k, b] = draw_line_to_read_off(random);
  return {{typed_number(k), typed_number(b)},
          {typed_number(k + 1), typed_number(b + 1)},
          23,
          368,
          372,
          "b=" + decimal_text(b),
          {{k, b}},
          k != 0 && b != 0,
          16};
}

// Exercise 3's problem, the relation of its lines and where they intersect.
struct TwoLinesCase {
  Line first, second;
  char relation;
  float x = 0, y = 0;  // where they intersect
};

TwoLinesCase two_lines_case(const TwoLines& drawn) {
  const auto [first, second] = drawn;
  TwoLinesCase p{first, second, '1'};
  const bool same_k = p.first.k == p.second.k;
  p.relation = same_k && p.first.b == p.second.b ? '2' : same_k ? '3' : '1';
  if (p.relation == '1') {
    p.x = (p.second.b - p.first.b) / (p.first.k - p.second.k);
    p.y = (p.second.b - p.first.b) * p.first.k / (p.first.k - p.second.k) + p.first.b;
  }
  return p;
}

// Problem `problem_number` of a run begun at the clock: drawn one after
// another from the generator seeded at start, each unlike the one before.
TwoLinesCase two_lines_problem(long clock, int problem_number) {
  ProblemRandom random = at(clock);
  TwoLines drawn = draw_two_lines(random, 1);
  for (int n = 2; n <= problem_number; ++n) {
    TwoLines next = draw_two_lines(random, n);
    while (next == drawn) next = draw_two_lines(random, n);
    drawn = next;
  }
  return two_lines_case(drawn);
}

// Where the case's lines meet, worked out exactly, as the page writes it.
Exact exact_point_x(const TwoLinesCase& p) {
  return (exact(p.second.b) - exact(p.first.b)) / (exact(p.first.k) - exact(p.second.k));
}
Exact exact_point_y(const TwoLinesCase& p) { return exact(p.first.k) * exact_point_x(p) + exact(p.first.b); }
std::string exact_point(const TwoLinesCase& p) {
  return "(" + number_text(exact_point_x(p)) + "," + number_text(exact_point_y(p)) + ")";
}

std::vector<std::string> two_lines_typed(const TwoLinesCase& p) {
  std::vector<std::string> typed{std::string(1, p.relation)};
  if (p.relation == '1') typed.insert(typed.end(), {number_text(exact_point_x(p)), number_text(exact_point_y(p))});
  return typed;
}

// Plain: parallel lines, the digit alone answers the problem.
Answers two_lines_answers(ProblemRandom& random) {
  const TwoLinesCase p = two_lines_case(draw_two_lines(random, 1));
  return {two_lines_typed(p), {"1"}, 23, 136, 376, relation_choice(p.relation), {p.first, p.second}, p.relation == '3'};
}

Answers point_slope_answers(ProblemRandom& random) {
  const auto [px, py, k] = draw_point_slope(random);
  const float b = py - k * px;
  return {{typed_line(k, b)}, {typed_line(k, b + 0.05f)}, 23, 134, 376, shown_line("y=", k, b), {{k, b}}};
}

Answers two_points_answers(ProblemRandom& random) {
  const auto [x1, y1, x2, y2] = draw_two_points(random);
  const float k = (y2 - y1) / (x2 - x1), b = y1 - k * x1;
  const Exact exact_k = (exact(y2) - exact(y1)) / (exact(x2) - exact(x1));
  return {{typed_line(k, b)},
          {typed_line(k, b + 1)},
          23,
          136,
          376,
          shown_line("y=", exact_k, exact(y1) - exact_k * exact(x1)),
          {{k, b}},
          std::fabs(b) < 4 && std::fabs(k) < 4};
}

// The answers of problem 1 of a run begun at the clock.
Answers answers_at(Answers (*answers)(ProblemRandom&), long clock) {
  ProblemRandom random = at(clock);
  return answers(random);
}

char quadrant_digit(float k, float b) { return k < 0 ? (b < 0 ? '1' : '3') : (b < 0 ? '4' : '6'); }

Answers quadrants_answers(ProblemRandom& random) {
  const auto [k, b] = draw_quadrant_line(random);
  const char digit = quadrant_digit(k, b);
  return {{std::string(1, digit)}, {"2"}, 23, 136, 376, quadrant_choices[digit - '1'].text, {{k, b}}};
}

Answers symmetry_answers(ProblemRandom& random) {
  const auto [k, b] = draw_line_to_mirror(random);
  return {{typed_line(k, -b), typed_line(-k, -b), typed_line(-k, b)},
          {typed_line(k, b), typed_line(k, b), typed_line(k, b)},
          23,
          134,
          376,
          shown_line("y=", -k, b),
          {{k, b}}};
}

struct ExerciseCase {
  const char* name;
  int number;  // the menu item, and the exercise's title
  const ExerciseKind* run;
  int score_row;
  bool offers_correction;
  Answers (*answers)(ProblemRandom& random);  // problem 1's, drawn from the generator
  bool reveal_waits_for_key = false;          // a part's revealed answer stays until a key, but the last part's
};

void PrintTo(const ExerciseCase& c, std::ostream* out) { *out << c.name; }

const ExerciseCase exercise_cases[] = {
    {"SlopeIntercept", 1, &line_from_slope_intercept, 8, true, slope_intercept_answers},
    {"ReadOff", 2, &slope_intercept_from_graph, 8, true, read_off_answers},
    {"TwoLines", 3, &two_lines_relation, 6, true, two_lines_answers},
    {"PointSlope", 4, &line_from_point_slope, 6, true, point_slope_answers},
    {"TwoPoints", 5, &line_from_two_points, 8, true, two_points_answers},
    {"Quadrants", 6, &line_quadrants, 6, true, quadrants_answers},
    {"Symmetric", 7, &symmetric_lines, 7, true, symmetry_answers, true},
};

constexpr const char* titles[] = {"练习一"_gb, "练习二"_gb, "练习三"_gb, "练习四"_gb,
                                  "练习五"_gb, "练习六"_gb, "练习七"_gb};

// The first clock from first_clock on for which the predicate holds.
long clock_where(const std::function<bool(long)>& holds) {
  for (long clock = first_clock;; ++clock)
    if (holds(clock)) return clock;
}

// ---- the screen ----

int text8_ink(const char* text) {
  int ink = 0;
  for (const char* c = text; *c; ++c)
    for (std::uint8_t row : font8x8_glyphs[static_cast<unsigned char>(*c) - font8x8_first])
      ink += __builtin_popcount(row);
  return ink;
}

// The 8x8 text at (x, y) in the colour, and nothing else of that colour in
// its cells: no earlier text left under it.
::testing::AssertionResult shows_exactly(int x, int y, int colour, const std::string& text) {
  if (auto r = text8_at(x, y, colour, text.c_str()); !r) return r << " (text " << text << ")";
  const int width = 8 * static_cast<int>(text.size());
  const int found = count_colour(x, y, x + width - 1, y + 7, colour);
  if (found != text8_ink(text.c_str()))
    return ::testing::AssertionFailure() << "the cells of " << text << " at (" << x << ", " << y << ") hold "
                                         << found - text8_ink(text.c_str()) << " more pixels of colour " << colour;
  return ::testing::AssertionSuccess();
}

// The line y = kx + b is drawn in white in the graph viewport: every pixel
// column whose point of the line lies inside, away from the axes, has a
// white pixel there.
::testing::AssertionResult line_on_screen(Line l) {
  const Rect g = graph_viewport(screen_layout.exercise_panels);
  const int w = g.right - g.left, h = g.bottom - g.top, ox = w / 2, oy = h / 2;
  constexpr int axis_margin = 6, slack = 2;
  int checked = 0;
  for (int px = 1; px < w - 1; ++px) {
    if (std::abs(px - ox) < axis_margin) continue;
    const double x = (px + 0.5 - ox) * 10.0 / h;  // as many pixels a unit across as up
    const int py = static_cast<int>(oy - h * (l.k * x + l.b) / 10.0);
    if (py < slack || py > h - slack || std::abs(py - oy) < axis_margin) continue;
    bool found = false;
    for (int dy = -slack; dy <= slack && !found; ++dy) found = screen_pixel(g.left + px, g.top + py + dy) == white;
    if (!found)
      return ::testing::AssertionFailure()
             << "y=" << l.k << "x+" << l.b << " missing at graph pixel (" << px << ", " << py << ")";
    ++checked;
  }
  if (checked < 10) return ::testing::AssertionFailure() << "too little of the line inside the graph";
  return ::testing::AssertionSuccess();
}

class LinearTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    seed_problems(backend->clock());
  }
  // The clock fixed at the seconds and the problems seeded from it, as the
  // program seeds them when it starts.
  void start_clock(long seconds) {
    backend->set_clock(seconds);
    seed_problems(seconds);
  }
  void type_texts(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      backend->type_text(text);
      backend->type("Enter");
    }
  }
  // Wrong answers, each declined (n) where a correction is offered.
  void type_declined(const ExerciseCase& c, const Answers& a) {
    for (std::size_t i = 0; i < a.wrong.size(); ++i) {
      type_texts({a.wrong[i]});
      if (c.offers_correction) backend->type("n");
      if (c.reveal_waits_for_key && i + 1 < a.wrong.size()) backend->type("Space");
    }
  }

  // Runs f as a program started at the clock would (the problems seeded from
  // it); false when the key script ran out first (the screen then shows the
  // wait that found no key).
  bool runs_through(const std::function<void()>& f) {
    seed_problems(backend->clock());
    try {
      f();
      return true;
    } catch (const InputEnded& ended) {
      EXPECT_EQ(ended.reason, InputEnded::Reason::out_of_keys);
      return false;
    }
  }
  // The exercise's run of problems, as its menu item starts it.
  bool run(const ExerciseKind& exercise) {
    return runs_through([&] { run_of_problems(row_of(exercise)); });
  }
  // One problem of it, asked as the mixed practice asks it.
  bool ask_one(const ExerciseKind& exercise) {
    next = NextProblem::fresh_page;
    Tally tally;
    return runs_through([&] {
      ActivityProblems problems(row_of(exercise));
      next = problems.ask(problem_random(), tally, NextProblem::fresh_page, "综合练习"_gb);
    });
  }
  static const Activity& row_of(const ExerciseKind& exercise) {
    for (const Activity& row : linear_activities)
      if (row.exercise == &exercise) return row;
    throw std::out_of_range("not a linear exercise");
  }
  bool run_unit() {
    return runs_through([] { open_unit(0); });
  }

  // The counters of a run: "第　  题" with the number and "对　  题" with the count.
  static void expect_counters(const ExerciseCase& c, int problem_number, int right_count) {
    EXPECT_TRUE(hanzi_at(5, 32, yellow, "第　  题"_gb));
    EXPECT_TRUE(hanzi_at(c.score_row, 32, yellow, "对　  题"_gb));
    EXPECT_TRUE(shows_exactly(540, 86, white, std::to_string(problem_number)));
    EXPECT_TRUE(shows_exactly(540, 16 * c.score_row + 6, white, std::to_string(right_count)));
  }

  NextProblem next = NextProblem::fresh_page;
};

class ExerciseTest : public LinearTest, public ::testing::WithParamInterface<ExerciseCase> {
 protected:
  const ExerciseCase& exercise() const { return GetParam(); }
  Answers plain_problem() {
    const long clock = clock_where([this](long t) { return answers_at(exercise().answers, t).plain; });
    start_clock(clock);
    return answers_at(exercise().answers, clock);
  }
};

}  // namespace

// ---- every exercise ----

TEST_P(ExerciseTest, RightFirstAnswerCountsAndTheLineIsDrawn) {
  const Answers a = plain_problem();
  type_texts(a.right);
  EXPECT_FALSE(run(*exercise().run));  // at the final wait
  EXPECT_TRUE(hanzi_at(1, 16, yellow, titles[exercise().number - 1]));
  EXPECT_TRUE(hanzi_at(3, 12, yellow, linear_items[static_cast<std::size_t>(exercise().number)]));
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
  EXPECT_TRUE(hanzi_at(24, 28, yellow, "ＥＳＣ返回，其它键继续！"_gb));
  EXPECT_TRUE(only_colour(32, 368, 127, 383, blue));  // no reveal
  for (const Line& l : a.lines) EXPECT_TRUE(line_on_screen(l));
  expect_counters(exercise(), 1, 1);  // the count changes as soon as the problem is judged

  type_texts(a.right);
  backend->type("Space");
  EXPECT_FALSE(run(*exercise().run));  // at the second problem's first wait
  expect_counters(exercise(), 2, 1);
  EXPECT_TRUE(only_colour(512, 304, 575, 319, blue));  // a fresh page
}

// The exercises that offer a correction after a wrong answer.
class CorrectingExerciseTest : public ExerciseTest {};

TEST_P(CorrectingExerciseTest, ACorrectedAnswerIsRightButDoesNotCount) {
  const Answers a = plain_problem();
  type_texts({a.wrong[0]});
  backend->type("y");
  type_texts(a.right);
  EXPECT_FALSE(run(*exercise().run));
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
  EXPECT_TRUE(only_colour(496, 336, 636, 356, blue));  // the retry question is gone
  expect_counters(exercise(), 1, 0);

  type_texts({a.wrong[0]});
  backend->type("y");
  type_texts(a.right);
  backend->type("Space");
  EXPECT_FALSE(run(*exercise().run));
  expect_counters(exercise(), 2, 0);
}

TEST_P(ExerciseTest, AWrongAnswerRevealsTheRightOne) {
  const Answers a = plain_problem();
  type_declined(exercise(), a);
  EXPECT_FALSE(run(*exercise().run));
  EXPECT_TRUE(hanzi_at(a.reveal_row, a.reveal_col, yellow, "正确答案为："_gb));
  // A choice is revealed as the page offers it, in the Hanzi font after the label.
  if (static_cast<unsigned char>(a.reveal.front()) >= 0x80)
    EXPECT_TRUE(hanzi_at(a.reveal_row, a.reveal_col + 6, white, a.reveal.c_str()));
  else
    EXPECT_TRUE(shows_exactly(a.reveal_x, a.reveal_y, white, a.reveal));
  EXPECT_TRUE(only_colour(496, 336, 636, 356, blue));  // no retry question
  for (const Line& l : a.lines) EXPECT_TRUE(line_on_screen(l));
  expect_counters(exercise(), 1, 0);

  type_declined(exercise(), a);
  backend->type("Space");
  EXPECT_FALSE(run(*exercise().run));
  expect_counters(exercise(), 2, 0);
}

TEST_P(ExerciseTest, SingleModeCountsOnTheTallyAndEndsAfterOneProblem) {
  const Answers a = plain_problem();
  type_texts(a.right);
  backend->type("Space");
  EXPECT_TRUE(ask_one(*exercise().run));
  EXPECT_EQ(next, NextProblem::fresh_page);
  EXPECT_TRUE(hanzi_at(1, 16, yellow, "综合练习"_gb));
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
  expect_counters(exercise(), 1, 1);

  type_texts(a.right);
  backend->type("Esc");
  EXPECT_TRUE(ask_one(*exercise().run));
  EXPECT_EQ(next, NextProblem::leave);
}

TEST_P(ExerciseTest, TheMenuStartsItAndEscReturnsToTheMenu) {
  const Answers a = plain_problem();
  backend->type(std::to_string(exercise().number));
  EXPECT_FALSE(run_unit());  // at the exercise's first wait
  EXPECT_TRUE(hanzi_at(1, 16, yellow, titles[exercise().number - 1]));
  expect_counters(exercise(), 1, 0);

  backend->type(std::to_string(exercise().number));
  type_texts(a.right);
  backend->type("Esc");
  EXPECT_FALSE(run_unit());  // back at the redrawn unit menu
  EXPECT_TRUE(hanzi_at_pixel(433, 64, yellow, "一次函数练习"_gb));
  EXPECT_TRUE(only_colour(512, 304, 575, 319, blue));
}

std::vector<ExerciseCase> correcting_cases() {
  std::vector<ExerciseCase> cases;
  for (const ExerciseCase& c : exercise_cases)
    if (c.offers_correction) cases.push_back(c);
  return cases;
}

const auto case_name = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Linear, ExerciseTest, ::testing::ValuesIn(exercise_cases), case_name);
INSTANTIATE_TEST_SUITE_P(Linear, CorrectingExerciseTest, ::testing::ValuesIn(correcting_cases()), case_name);

// ---- the unit menu and the mixed practice ----

TEST_F(LinearTest, NineAndEscLeaveTheUnit) {
  for (const char* key : {"9", "Esc"}) {
    backend->type(key);
    EXPECT_TRUE(run_unit()) << key;
  }
}

TEST_F(LinearTest, MixedPracticeServesSingleProblemsUntilEsc) {
  // The exercise of each problem and its numbers come one after another
  // from the generator seeded at start: a clock whose first two problems
  // come from different exercises.
  struct Served {
    const ExerciseCase* exercise;
    Answers answers;
  };
  const auto served = [](long clock) {
    ProblemRandom random = at(clock);
    std::vector<Served> problems;
    for (int i = 0; i < 2; ++i) {
      const ExerciseCase& c =
          exercise_cases[static_cast<std::size_t>(draw_mixed_exercise(random, std::size(exercise_cases)))];
      problems.push_back({&c, c.answers(random)});
    }
    return problems;
  };
  const long clock = clock_where([&](long t) {
    const auto p = served(t);
    return p[0].exercise != p[1].exercise;
  });
  const std::vector<Served> problems = served(clock);
  const ExerciseCase& a = *problems[0].exercise;
  const ExerciseCase& b = *problems[1].exercise;
  SCOPED_TRACE(std::string(a.name) + " then " + b.name);

  start_clock(clock);
  type_texts(problems[0].answers.right);
  backend->type("Space");
  type_texts(problems[1].answers.right);
  EXPECT_FALSE(runs_through([] { linear_mixed_practice(linear_activities[7]); }));  // at the second problem's end
  EXPECT_TRUE(hanzi_at(1, 16, yellow, "综合练习"_gb));
  EXPECT_TRUE(hanzi_at(3, 12, yellow, linear_items[static_cast<std::size_t>(b.number)]));
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
  expect_counters(b, 2, 2);  // counted on across the exercises

  backend->type("8");
  type_texts(problems[0].answers.right);
  backend->type("Esc");
  EXPECT_FALSE(run_unit());  // Esc went back to the unit menu
  EXPECT_TRUE(hanzi_at_pixel(433, 64, yellow, "一次函数练习"_gb));
}

// ---- exercise 2: the whole answer for a horizontal line or one through 0 ----

// Exercise one's row 19 in textbook numbers, each text closed up to the
// one before it: 斜率 k=-2.5 截距 b=3.5 则直线方程为：, a label from the first
// whole cell after a blank, a number 40 pixels after its label.
TEST_F(LinearTest, SlopeInterceptRowClosesUpBehindShortNumbers) {
  const struct {
    float k, b;
    const char *k_text, *b_text;
    int intercept_col, b_x, rest_col;
  } cases[] = {
      {-2.5f, 3.5f, "k=-2.5", "b=3.5", 8, 168, 14},
      {-1.5f, -4.5f, "k=-1.5", "b=-4.5", 8, 168, 14},
      {0.5f, 0.5f, "k=0.5", "b=0.5", 8, 168, 14},
      {-0.5f, -0.5f, "k=-0.5", "b=-0.5", 8, 168, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k_text);
    const long clock = clock_where([&](long t) {
      ProblemRandom random = at(t);
      const Line l = draw_slope_intercept(random);
      return l.k == c.k && l.b == c.b;
    });
    start_clock(clock);
    EXPECT_FALSE(run(line_from_slope_intercept));
    EXPECT_TRUE(hanzi_at(19, 2, yellow, "斜率"_gb));
    EXPECT_TRUE(shows_exactly(72, 312, white, c.k_text));
    EXPECT_TRUE(hanzi_at(19, c.intercept_col, yellow, "截距"_gb));
    EXPECT_TRUE(shows_exactly(c.b_x, 312, white, c.b_text));
    EXPECT_TRUE(hanzi_at(19, c.rest_col, yellow, "则直线方程为："_gb));
  }
}

TEST_F(LinearTest, ReadOffShowsTheWholeAnswerForAZeroSlopeOrIntercept) {
  struct Case {
    const char* name;
    bool (*wanted)(float k, float b);
  };
  const Case cases[] = {{"k = 0", [](float k, float) { return k == 0; }},
                        {"b = 0", [](float k, float b) { return k != 0 && b == 0; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long clock = clock_where([&](long t) {
      ProblemRandom random = at(t);
      const auto [k, b] = draw_line_to_read_off(random);
      return c.wanted(k, b);
    });
    start_clock(clock);
    ProblemRandom random = at(clock);
    const auto [k, b] = draw_line_to_read_off(random);
    type_texts({typed_number(k), typed_number(b)});
    EXPECT_FALSE(run(slope_intercept_from_graph));
    EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
    EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
    EXPECT_TRUE(shows_exactly(144, 372, white, "k=" + decimal_text(k)));
    EXPECT_TRUE(hanzi_at(23, 16, yellow, "正确答案为："_gb));
    EXPECT_TRUE(shows_exactly(368, 372, white, "b=" + decimal_text(b)));
    EXPECT_TRUE(shows_exactly(540, 134, white, "1"));
  }
}

// A declined slope's reveal stays under the slope's field while the
// intercept is answered and after it; a declined intercept's reveal stands
// under its own field beside it.
TEST_F(LinearTest, ReadOffKeepsTheRevealedSlopeBesideTheIntercept) {
  const long clock = clock_where([](long t) { return answers_at(read_off_answers, t).plain; });
  const Answers a = answers_at(read_off_answers, clock);
  const std::string k_text = "k=" + decimal_text(a.lines[0].k), b_text = "b=" + decimal_text(a.lines[0].b);
  start_clock(clock);
  type_texts({a.wrong[0]});
  backend->type("n");
  backend->type_text(a.right[1]);
  EXPECT_FALSE(run(slope_intercept_from_graph));  // the intercept typed, not yet entered
  EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
  EXPECT_TRUE(shows_exactly(144, 372, white, k_text));
  EXPECT_TRUE(line_on_screen(a.lines[0]));  // drawn before the question

  struct Case {
    const char* name;
    bool intercept_right;
  };
  for (const Case c : {Case{"intercept right", true}, Case{"intercept declined", false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    start_clock(clock);
    type_texts({a.wrong[0]});
    backend->type("n");
    type_texts({c.intercept_right ? a.right[1] : a.wrong[1]});
    if (!c.intercept_right) backend->type("n");
    EXPECT_FALSE(run(slope_intercept_from_graph));
    EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
    EXPECT_TRUE(shows_exactly(144, 372, white, k_text));
    if (c.intercept_right) {
      EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
      EXPECT_TRUE(only_colour(256, 368, 470, 383, blue));
    } else {
      EXPECT_TRUE(only_colour(512, 304, 607, 319, blue));  // no mark of the slope's
      EXPECT_TRUE(hanzi_at(23, 16, yellow, "正确答案为："_gb));
      EXPECT_TRUE(shows_exactly(368, 372, white, b_text));
    }
    EXPECT_TRUE(shows_exactly(540, 134, white, "0"));
  }
}

// ---- exercise 5: lines written as a pupil writes them ----

// The line through two points typed in point-slope form with a fractional
// slope is right; the constant and the slope written as two x terms (once
// read as kx+b) is wrong.
TEST_F(LinearTest, TwoPointsLineTypedWithAFraction) {
  const auto drawn = [](long clock) {
    ProblemRandom random = at(clock);
    return draw_two_points(random);
  };
  // A slope in thirds and a line that keeps inside the frame.
  const long clock = clock_where([&](long t) {
    const TwoPoints d = drawn(t);
    return std::fabs(d.x2 - d.x1) == 3 && std::fmod(d.y2 - d.y1, 3) != 0 && answers_at(two_points_answers, t).plain &&
           answers_at(two_points_answers, t).lines[0].b != 0;
  });
  const TwoPoints d = drawn(clock);
  const Line l = answers_at(two_points_answers, clock).lines[0];
  struct Case {
    std::string typed;
    bool right;
  };
  const Case cases[] = {
      {printed("%g/%g(x%+g)%+g", d.y2 - d.y1, d.x2 - d.x1, -d.x1, d.y1), true},
      {printed("%.4fx%+.4fx", l.b, l.k), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    start_clock(clock);
    type_texts({c.typed});
    if (!c.right) backend->type("n");
    EXPECT_FALSE(run(line_from_two_points));
    if (c.right) {
      EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
      EXPECT_TRUE(shows_exactly(540, 16 * 8 + 6, white, "1"));
    } else {
      EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
      EXPECT_TRUE(shows_exactly(540, 16 * 8 + 6, white, "0"));
    }
  }
}

// ---- exercise 3: the second line by problem number, the intersection ----

TEST_F(LinearTest, TwoLinesSecondLineFollowsTheProblemNumber) {
  struct Case {
    const char* name;
    int problem_number;
    bool (*wanted)(const TwoLinesCase& first);  // on problem 1's numbers
  };
  const Case cases[] = {
      {"5: the same line twice", 5, [](const TwoLinesCase&) { return true; }},
      {"10: the same line twice", 10, [](const TwoLinesCase&) { return true; }},
      {"3: through the same root", 3, [](const TwoLinesCase& p) { return p.first.k != 0 && p.second.k != 0; }},
      {"3: k1 = 0, b2 drawn", 3, [](const TwoLinesCase& p) { return p.first.k == 0; }},
      {"6: k2 = 0 makes the x axis", 6,
       [](const TwoLinesCase& p) { return p.first.k != 0 && p.second.k == 0 && p.first.b < 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long clock = clock_where([&](long t) { return c.wanted(two_lines_problem(t, 3)); });
    start_clock(clock);
    for (int n = 1; n < c.problem_number; ++n) {
      type_texts(two_lines_typed(two_lines_problem(clock, n)));
      backend->type("Space");
    }
    const TwoLinesCase p = two_lines_problem(clock, c.problem_number);
    if (c.problem_number % 5 == 0) {
      EXPECT_EQ(p.relation, '2');
    } else if (p.first.k != 0) {
      EXPECT_FLOAT_EQ(p.second.b * p.first.k, p.first.b * p.second.k);  // the same root
    }
    EXPECT_FALSE(run(two_lines_relation));  // at the problem's digit
    EXPECT_TRUE(shows_exactly(540, 86, white, std::to_string(c.problem_number)));
    EXPECT_TRUE(shows_exactly(540, 102, white, std::to_string(c.problem_number - 1)));
    EXPECT_TRUE(shows_exactly(436, 134, white, shown_line("1) y=", p.first.k, p.first.b)));
    EXPECT_TRUE(shows_exactly(436, 166, white, shown_line("2) y=", p.second.k, p.second.b)));
    if (p.second.k == 0 && c.problem_number % 3 == 0 && p.first.k != 0) {
      EXPECT_TRUE(shows_exactly(436, 166, white, "2) y=0"));  // not 0x+-0
    }
  }
}

// The point typed as decimals or as fractions; the problem counts only when
// the digit and the point are both right, and a wrong digit's feedback
// stays on screen until the problem ends: at the places of every judgement
// while the point is typed, then on a row of its own.
TEST_F(LinearTest, TwoLinesCountWhenTheDigitAndThePointAreRight) {
  struct Case {
    const char* name;
    std::string digit;
    float offset;  // added to both coordinates typed as decimals
    bool fractions;
    bool point_right, counts;
  };
  const Case cases[] = {{"right, rounded to four decimals", "1", 0, false, true, true},
                        {"right, as fractions", "1", 0, true, true, true},
                        {"off by 0.01", "1", 0.01f, false, false, false},
                        {"wrong digit, right point", "3", 0, true, true, false},
                        {"wrong digit, wrong point", "2", -0.01f, false, false, false}};
  // Slopes three apart: the point's x is a third.
  const long clock = clock_where([](long t) {
    const TwoLinesCase p = two_lines_problem(t, 1);
    return p.relation == '1' && std::fabs(p.first.k - p.second.k) == 3 && std::fmod(p.second.b - p.first.b, 3) != 0;
  });
  const TwoLinesCase p = two_lines_problem(clock, 1);
  const int dk = static_cast<int>(p.first.k - p.second.k), db = static_cast<int>(p.second.b - p.first.b);
  const std::string x_fraction = printed("%d/%d", db, dk);
  const std::string y_fraction =
      printed("%d/%d", 2 * db * static_cast<int>(p.first.k) + static_cast<int>(2 * p.first.b) * dk, 2 * dk);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_clock(clock);
    const bool digit_right = std::string(c.digit) == "1";
    // The digit, declining a second try when it is wrong; then the point, so.
    const auto type_answers = [&](const std::vector<std::string>& point) {
      type_texts({c.digit});
      if (!digit_right) backend->type("n");
      if (point.empty()) return;
      type_texts(point);
      if (!c.point_right) backend->type("n");
    };
    type_answers({});
    EXPECT_FALSE(run(two_lines_relation));  // the point is asked, whatever the digit
    EXPECT_TRUE(hanzi_at(19, 2, yellow, "二直线交点为："_gb));
    EXPECT_TRUE(text8_at(32, 328, white, "x="));
    EXPECT_TRUE(text8_at(128, 328, white, "y="));
    if (c.digit == "1") {
      EXPECT_TRUE(only_colour(32, 340, 300, 383, blue));   // the relation's texts are gone
      EXPECT_TRUE(only_colour(512, 304, 575, 319, blue));  // and so is "正确！"
    } else {
      EXPECT_TRUE(only_colour(32, 340, 300, 359, blue));  // its texts and the typed digit are gone
      EXPECT_TRUE(hanzi_at(19, 32, yellow, "错误！"_gb));
      EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
      EXPECT_TRUE(hanzi_at(23, 8, white, "１）相交"_gb));
    }

    const std::vector<std::string> point =
        c.fractions ? std::vector<std::string>{x_fraction, y_fraction}
                    : std::vector<std::string>{typed_number(p.x + c.offset), typed_number(p.y + c.offset)};
    type_answers(point);
    EXPECT_FALSE(run(two_lines_relation));  // the end of problem 1
    // A wrong digit's judgement and right digit stay, on row 22 of their
    // own, two pixels up: clear of the point's reveal on row 23.
    constexpr int verdict_y = 16 * 22 - 2;
    if (c.digit == "1") {
      EXPECT_TRUE(only_colour(32, 350, 300, 367, blue));
    } else {
      EXPECT_TRUE(hanzi_at_pixel(16 * 2, verdict_y, yellow, "错误！"_gb));
      EXPECT_TRUE(hanzi_at_pixel(16 * 6, verdict_y, yellow, "正确答案为："_gb));
      EXPECT_TRUE(hanzi_at_pixel(16 * 12, verdict_y, white, "１）相交"_gb));
    }
    if (c.point_right) {
      EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
      EXPECT_TRUE(only_colour(32, 368, 300, 383, blue));  // nothing on the point's reveal row
    } else {
      EXPECT_TRUE(hanzi_at(19, 32, yellow, "错误！"_gb));
      EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
      EXPECT_TRUE(shows_exactly(136, 376, white, exact_point(p)));
    }
    for (const Line& l : {p.first, p.second}) EXPECT_TRUE(line_on_screen(l));
    // A wrong point is a light red cross beside the lines (the point lies inside the frame).
    EXPECT_EQ(hanzi_at(15, 3, 12, "你的答案"_gb), !c.point_right);
    EXPECT_EQ(count_colour(50, 84, 219, 228, 12) > 0,  // the graph viewport
              !c.point_right);

    type_answers(point);
    backend->type("Space");
    EXPECT_FALSE(run(two_lines_relation));  // problem 2 shows the count
    EXPECT_TRUE(shows_exactly(540, 102, white, c.counts ? "1" : "0"));
    EXPECT_TRUE(only_colour(32, 352, 259, 367, blue));  // problem 1's judgements are gone, up to the new field
  }
}

TEST_F(LinearTest, TwoLinesWrongDigitForParallelLinesEndsTheProblem) {
  const long clock = clock_where([](long t) { return two_lines_problem(t, 1).relation == '3'; });
  start_clock(clock);
  backend->type("1 Enter n");
  EXPECT_FALSE(run(two_lines_relation));
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "错误！"_gb));
  EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
  EXPECT_TRUE(hanzi_at(23, 8, white, "３）平行"_gb));
  EXPECT_TRUE(hanzi_at(24, 28, yellow, "ＥＳＣ返回，其它键继续！"_gb));
}

// Lines through one point of the y axis, the first the less steep: the point's
// x is 0 divided by a negative number, a negative zero, and reads 0.
TEST_F(LinearTest, TwoLinesRevealWritesZeroWithoutASign) {
  const long clock = clock_where([](long t) {
    const TwoLinesCase p = two_lines_problem(t, 1);
    return p.relation == '1' && p.first.b == p.second.b && p.first.k < p.second.k;
  });
  const TwoLinesCase p = two_lines_problem(clock, 1);
  ASSERT_TRUE(std::signbit(p.x));
  start_clock(clock);
  type_texts({"1", "9", "9"});
  backend->type("n");
  EXPECT_FALSE(run(two_lines_relation));
  EXPECT_TRUE(shows_exactly(136, 376, white, "(0," + number_text(exact_point_y(p)) + ")"));
}

// ---- exercise 6: the quadrant table ----

TEST_F(LinearTest, QuadrantsExpectTheSetThatFitsTheSigns) {
  struct Case {
    int k_sign, b_sign;
    const char* typed;
    char expected;
    bool right;
  };
  const Case cases[] = {
      {-1, -1, "1", '1', true}, {-1, 1, "3", '3', true},  {1, -1, "4", '4', true},
      {1, 1, "6", '6', true},   {1, 1, "66", '6', false}, {1, 1, "6x", '6', false},
      {1, 1, "06", '6', false}, {-1, 1, "2", '3', false}, {1, -1, "5", '4', false},
  };
  const auto sign = [](float v) { return v < 0 ? -1 : 1; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed ") + c.typed + ", expected " + c.expected);
    const long clock = clock_where([&](long t) {
      ProblemRandom random = at(t);
      const auto [k, b] = draw_quadrant_line(random);
      return sign(k) == c.k_sign && sign(b) == c.b_sign;
    });
    start_clock(clock);
    type_texts({c.typed});
    if (!c.right) backend->type("n");
    backend->type("Space");
    EXPECT_FALSE(run(line_quadrants));  // the next problem's screen
    EXPECT_TRUE(shows_exactly(540, 102, white, c.right ? "1" : "0"));

    const Answers a = answers_at(quadrants_answers, clock);
    type_texts({c.typed});
    if (!c.right) backend->type("n");
    EXPECT_FALSE(run(line_quadrants));
    EXPECT_TRUE(shows_exactly(452, 130, white, shown_line("y=", a.lines[0].k, a.lines[0].b)));
    EXPECT_TRUE(hanzi_at(9, 28, yellow, "所在象限："_gb));
    EXPECT_TRUE(hanzi_at(11, 28, yellow, "（１）２，３，４"_gb));
    EXPECT_TRUE(hanzi_at(16, 28, yellow, "（６）１，２，３"_gb));
    EXPECT_TRUE(hanzi_at(20, 2, yellow, "请选择（１－６）："_gb));
    if (c.right) {
      EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));
    } else {
      EXPECT_TRUE(only_colour(512, 304, 575, 319, blue));  // no "错误！" here
      EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
      EXPECT_TRUE(hanzi_at(23, 8, white, quadrant_choices[c.expected - '1'].text));
    }
  }
}

// ---- exercise 7: three parts in one field ----

// A revealed line stays until a key is pressed and is gone when the next part
// asks, so that it never stands under that part's prompt; a "正确！" stays
// until the next part's answer is entered.
TEST_F(LinearTest, SymmetricLinesRevealGoesBeforeTheNextPartAsks) {
  const long clock = first_clock;
  start_clock(clock);
  const Answers a = answers_at(symmetry_answers, clock);
  ProblemRandom random = at(clock);
  const auto [k, b] = draw_line_to_mirror(random);
  EXPECT_TRUE(k < 0 && b != 0);
  const std::string origin_text = shown_line("y=", k, -b);

  type_texts({a.wrong[0]});
  backend->type("n");
  EXPECT_FALSE(run(symmetric_lines));  // part 1 revealed
  EXPECT_TRUE(hanzi_at(19, 2, yellow, "１）关于原点对称的直线："_gb));
  EXPECT_TRUE(shows_exactly(134, 376, white, origin_text));
  EXPECT_TRUE(hanzi_at(24, 25, yellow, "任意键继续！"_gb));

  type_texts({a.wrong[0]});
  backend->type("n Space");
  backend->type_text(a.right[1]);
  EXPECT_FALSE(run(symmetric_lines));  // part 2 typed, not yet entered
  EXPECT_TRUE(hanzi_at(9, 29, yellow, "已知直线方程为："_gb));
  EXPECT_TRUE(shows_exactly(464, 168, white, shown_line("y=", k, b)));
  EXPECT_TRUE(hanzi_at(19, 2, yellow, "２）关于ｘ轴对称的直线："_gb));
  // Part 1's reveal and the key prompt are gone; "Ｈ：提示" offers part 2's hints.
  EXPECT_TRUE(only_colour(32, 358, 620, 383, blue));
  EXPECT_TRUE(only_colour(112, 384, 620, 399, blue));
  EXPECT_TRUE(text8_at(40, 344, white, "y="));

  type_texts({a.wrong[0]});
  backend->type("n Space");
  type_texts({a.right[1]});
  EXPECT_FALSE(run(symmetric_lines));  // at part 3
  EXPECT_TRUE(hanzi_at(19, 2, yellow, "３）关于ｙ轴对称的直线："_gb));
  EXPECT_TRUE(hanzi_at(19, 32, yellow, "正确！"_gb));  // part 2's mark
  EXPECT_TRUE(only_colour(62, 342, 374, 347, blue));   // part 2's answer is cleared,
  EXPECT_TRUE(only_colour(74, 348, 374, 356, blue));   // only the cursor is in the field

  type_texts({a.wrong[0]});
  backend->type("n Space");
  type_texts({a.right[1], a.right[2]});
  backend->type("Space");
  EXPECT_FALSE(run(symmetric_lines));  // a wrong part: the problem does not count
  EXPECT_TRUE(shows_exactly(540, 118, white, "0"));
}

TEST_F(LinearTest, SymmetricLinesExpectedTexts) {
  // y = -2.5x + 1.5: about the origin, the X axis and the Y axis, each
  // revealed after a wrong part (the run stops at the key that follows).
  const long clock = clock_where([](long t) {
    ProblemRandom random = at(t);
    const Line l = draw_line_to_mirror(random);
    return l.k == -2.5f && l.b == 1.5f;
  });
  const struct {
    const char* keys;
    const char* revealed;
  } cases[] = {{"0 Enter n", "y=-2.5x-1.5"},
               {"0 Enter n Space 0 Enter n", "y=2.5x-1.5"},
               {"0 Enter n Space 0 Enter n Space 0 Enter n", "y=2.5x+1.5"}};
  for (const auto& c : cases) {
    start_clock(clock);
    backend->type(c.keys);
    EXPECT_FALSE(run(symmetric_lines));
    EXPECT_TRUE(shows_exactly(464, 168, white, "y=-2.5x+1.5"));
    EXPECT_TRUE(shows_exactly(134, 376, white, c.revealed));
  }
}

// ---- a failed allocation ends the program with status 1 ----

namespace {

// What operator new does when it finds no memory: it calls the new handler,
// and throws without one. (A real allocation failure cannot be made here:
// the sanitizers' operator new ends the process itself.)
[[noreturn]] void run_out_of_memory() {
  if (const std::new_handler handler = std::get_new_handler()) handler();
  throw std::bad_alloc();
}

struct BodyWithoutMemory : Exercise {
  explicit BodyWithoutMemory(bool at_entry) {
    if (at_entry) run_out_of_memory();
  }
  void draw_problem(ProblemRandom&, int, const Steer&) override {}
  std::string problem_text() const override { return {}; }
  Asked ask() override { run_out_of_memory(); }
  void complete() override {}
};

}  // namespace

constexpr bool at_entry = true, during_a_problem = false;
const ExerciseKind fails_at_entry{
    Frame::linear, 1, 16, ExerciseKind::no_subtitle, 5, 8, make_exercise<BodyWithoutMemory, at_entry>};
const ExerciseKind fails_during_a_problem{
    Frame::linear, 1, 16, ExerciseKind::no_subtitle, 5, 8, make_exercise<BodyWithoutMemory, during_a_problem>};

TEST_F(LinearTest, FailedAllocationEndsWithStatusOneAndAMessage) {
  for (const ExerciseKind* kind : {&fails_at_entry, &fails_during_a_problem}) {
    SCOPED_TRACE(kind == &fails_at_entry ? "at entry" : "during a problem");
    const Activity row{"failing", "１．"_gb, "练习一"_gb, Counts::judges, run_of_problems, kind};
    EXPECT_EXIT(run_to_the_end([&] { run_of_problems(row); }), ::testing::ExitedWithCode(1),
                "cannot alloc the enough memory!");
  }
}
