// The table of activities as a whole: every exercise's problems, drawn from
// many clocks, judged right with their right answer and wrong with a near
// miss, the worked solution after the near miss whole on its rows; and the
// mixed practice, which never serves one problem twice in a row.
//
// A new exercise adds its row to table_cases below.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activity_fixture.h"
#include "colours.h"
#include "line_geometry.h"
#include "linear_pages.h"
#include "problems.h"
#include "teaching.h"
#include "textbook.h"

namespace {

constexpr int light_cyan = LIGHTCYAN;  // the teaching rows' hints and worked solutions

// What a test row gives for the first problem an exercise draws from the
// generator: the keys ("t:TEXT" types the text) that answer it right, a
// near miss for its first question, and the text the worked solution of
// that question ends with (GB2312 and ASCII, as the ladder writes it).
struct Answers {
  std::string right;
  std::string near_miss;
  std::string solution_end;
};

struct TableCase {
  const char* id;
  Answers (*answers)(ProblemRandom& random);
};

std::string text_of(Exact v) { return number_text(v); }
std::string line_of(Exact k, Exact b) { return "t:" + line_text(k, b); }
// A line that misses the right one by a tenth.
std::string line_missed(Exact k, Exact b) { return line_of(k, b) + "+0.1"; }
std::string digit_key(char digit) { return std::string("t:") + digit; }
// Another of the count choices.
char other_choice(char digit, int count) { return static_cast<char>('1' + (digit - '1' + 1) % count); }

Answers line_answers(ExactLine l) {
  return {line_of(l.k, l.b) + " Enter", line_missed(l.k, l.b) + " Enter", format_line("y=", l.k, l.b)};
}

Answers slope_intercept_case(ProblemRandom& random) { return line_answers(exact_line(draw_slope_intercept(random))); }

Answers read_off_case(ProblemRandom& random) {
  const Line l = draw_line_to_read_off(random);
  return {"t:" + decimal_text(l.k) + " Enter t:" + decimal_text(l.b) + " Enter",
          "t:" + decimal_text(l.k) + "+0.5 Enter", "k="_gb + decimal_text(l.k)};
}

Answers two_lines_case(ProblemRandom& random) {
  const TwoLines p = draw_two_lines(random, 1);
  const char relation = relation_of(p.first, p.second);
  std::string right = digit_key(relation) + " Enter";
  if (relation == intersecting) {
    const ExactPoint at = exact_intersection(p.first, p.second);
    right += " t:" + text_of(at.x) + " Enter t:" + text_of(at.y) + " Enter";
  }
  const char* name = relation == intersecting ? "）相交"_gb : relation == coinciding ? "）重合"_gb : "）平行"_gb;
  return {right, digit_key(other_choice(relation, 3)) + " Enter", "选"_gb + std::string(1, relation) + name};
}

Answers point_slope_case(ProblemRandom& random) {
  const PointSlope p = draw_point_slope(random);
  const Exact k = Exact::of(p.k);
  return line_answers({k, Exact::of(p.py) - k * Exact::of(p.px)});
}

Answers two_points_case(ProblemRandom& random) {
  const TwoPoints p = draw_two_points(random);
  const Exact k = (Exact::of(p.y2) - Exact::of(p.y1)) / (Exact::of(p.x2) - Exact::of(p.x1));
  return line_answers({k, Exact::of(p.y1) - k * Exact::of(p.x1)});
}

Answers quadrants_case(ProblemRandom& random) {
  const Line l = draw_quadrant_line(random);
  char digit = '1';
  for (const QuadrantChoice& choice : quadrant_choices) {
    if (choice.k_sign == sign(l.k) && choice.b_sign == sign(l.b)) break;
    ++digit;
  }
  return {digit_key(digit) + " Enter", digit_key(other_choice(digit, 6)) + " Enter", "选"_gb + std::string(1, digit)};
}

Answers symmetry_case(ProblemRandom& random) {
  const ExactLine g = exact_line(draw_line_to_mirror(random));
  std::string right;
  for (const SymmetryPart& part : symmetry_parts)
    right += line_of(part.k_factor * g.k, part.b_factor * g.b) + " Enter ";
  const SymmetryPart& first = symmetry_parts[0];
  return {right, line_missed(first.k_factor * g.k, first.b_factor * g.b) + " Enter",
          format_line("y=", first.k_factor * g.k, first.b_factor * g.b)};
}

Answers vertex_answers(ProblemRandom& random, QuadraticForm form) {
  const Vertex v = quadratic_vertex(draw_quadratic_problem(random, form), form);
  return {"t:" + text_of(v.x) + " Enter t:" + text_of(v.y) + " Enter",
          "t:" + text_of(v.x) + " Enter t:" + text_of(v.y) + "+0.1 Enter",
          "顶点坐标为("_gb + text_of(v.x) + "，"_gb + text_of(v.y) + ")"};
}
Answers quadratic_basic_case(ProblemRandom& random) { return vertex_answers(random, QuadraticForm::vertex); }
Answers quadratic_advanced_case(ProblemRandom& random) { return vertex_answers(random, QuadraticForm::general); }

// The pupil chooses N; the test takes it from the generator, -3 to 3.
Answers power_case(ProblemRandom& random) {
  const int n = random.below(7) - 3;
  const bool even = n % 2 == 0;
  return {"t:" + std::to_string(n) + " Enter t:" + (even ? "12" : "13") + " Enter",
          "t:" + std::to_string(n) + " Enter t:" + (even ? "13" : "12") + " Enter", even ? "填12"_gb : "填13"_gb};
}

// The compared values worked out in double precision; the draws never give
// two that are nearly equal.
using Values = std::vector<double>;
Values powers(const ComparisonProblem& p, int terms) {
  Values v;
  for (int i = 0; i < terms; ++i) v.push_back(std::pow(p.terms[i].base, p.terms[i].arg));
  return v;
}
Values logarithms(const ComparisonProblem& p, int terms) {
  Values v;
  for (int i = 0; i < terms; ++i) v.push_back(std::log(p.terms[i].arg) / std::log(p.terms[i].base));
  return v;
}
// 1) A<B 2) A=B 3) A>B.
char order_of_two(const Values& v) { return v[0] < v[1] ? '1' : v[0] > v[1] ? '3' : '2'; }
// 1) A>B>C 2) C>A>B 3) A>C>B 4) B>C>A 5) B>A>C 6) C>B>A.
char order_of_three(const Values& v) {
  std::string letters = "ABC";
  std::sort(letters.begin(), letters.end(), [&](char a, char b) { return v[a - 'A'] > v[b - 'A']; });
  constexpr std::string_view orderings[] = {"ABC", "CAB", "ACB", "BCA", "BAC", "CBA"};
  return static_cast<char>('1' + (std::find(std::begin(orderings), std::end(orderings), letters) - orderings));
}
Answers choice_answers(char digit, int count) {
  return {digit_key(digit) + " Enter", digit_key(other_choice(digit, count)) + " Enter",
          "答案为"_gb + std::string(1, digit)};
}
Answers power_two_case(ProblemRandom& random) {
  return choice_answers(order_of_two(powers(draw_power_pair(random, 1), 2)), 3);
}
Answers power_three_case(ProblemRandom& random) {
  return choice_answers(order_of_three(powers(draw_power_triple(random, 1), 3)), 6);
}
Answers logarithm_two_case(ProblemRandom& random) {
  return choice_answers(order_of_two(logarithms(draw_logarithm_pair(random, 1), 2)), 3);
}
Answers logarithm_three_case(ProblemRandom& random) {
  return choice_answers(order_of_three(logarithms(draw_logarithm_triple(random, 1), 3)), 6);
}

Answers inverse_case(ProblemRandom& random) {
  const InverseProblem p = draw_inverse_problem(random);
  const std::string inverse =
      std::to_string(p.base) + "^(x" + (p.shift > 0 ? "-" : "+") + std::to_string(std::abs(p.shift)) + ")";
  return {"t:" + inverse + " Enter", "t:" + inverse + "+1 Enter", "反函数为y="_gb + inverse + "（x∈R）"_gb};
}

const TableCase table_cases[] = {
    {"line_from_slope_intercept", slope_intercept_case},
    {"slope_intercept_from_graph", read_off_case},
    {"two_lines_relation", two_lines_case},
    {"line_from_point_slope", point_slope_case},
    {"line_from_two_points", two_points_case},
    {"line_quadrants", quadrants_case},
    {"symmetric_lines", symmetry_case},
    {"quadratic_basic", quadratic_basic_case},
    {"quadratic_advanced", quadratic_advanced_case},
    {"power_quadrant_exercise", power_case},
    {"exponential_compare_two", power_two_case},
    {"exponential_compare_three", power_three_case},
    {"logarithm_compare_two", logarithm_two_case},
    {"logarithm_compare_three", logarithm_three_case},
    {"inverse_exercise", inverse_case},
};

class ActivityTableTest : public ActivityTest {};

constexpr int draws = 200;

TEST_F(ActivityTableTest, EveryExerciseIsJudgedAndTaughtOnEveryProblemItDraws) {
  std::set<std::string_view> tested;
  for (const TableCase& c : table_cases) {
    tested.insert(c.id);
    std::set<std::string> problems;
    for (long clock = 1800000000; clock < 1800000000 + draws; ++clock) {
      ProblemRandom random(static_cast<std::uint64_t>(clock));
      const Answers a = c.answers(random);
      SCOPED_TRACE(std::string(c.id) + " at clock " + std::to_string(clock) + ": " + a.right);
      {
        ActivityTest::SetUp();
        start_clock(clock);
        AttemptLog log;
        play(a.right + " Esc");
        run_to_return(c.id);
        ASSERT_FALSE(log.seen.empty());
        for (const AttemptLog::Seen& s : log.seen) EXPECT_EQ(s.verdict, Verdict::right);
      }
      {
        ActivityTest::SetUp();
        start_clock(clock);
        AttemptLog log;
        play(a.near_miss + " n");
        run_until_out_of_keys(c.id);
        ASSERT_FALSE(log.seen.empty());
        EXPECT_EQ(log.seen.front().verdict, Verdict::wrong);
        EXPECT_TRUE(solution_ends_with(a.solution_end));
      }
      problems.insert(a.right);
    }
    EXPECT_GT(problems.size(), 1u) << c.id;  // the clocks give many problems
  }
  // Every exercise of the table has its row here, and every run of
  // problems its exercise; only exercises count.
  for (const Unit& unit : units)
    for (const Activity& activity : unit.activities) {
      SCOPED_TRACE(activity.id);
      EXPECT_TRUE(!activity.exercise || tested.count(activity.id)) << "no test row";
      EXPECT_TRUE(activity.run != run_of_problems || activity.exercise);
      EXPECT_TRUE(!activity.exercise || activity.counts == Counts::judges);
    }
}

// The mixed practice over 50 problems, from several clocks: each problem a
// first answer of 0 and then n wherever asked, until the next problem. No
// two problems in a row are the same (the same exercise and text).
TEST_F(ActivityTableTest, MixedPracticeNeverServesOneProblemTwiceInARow) {
  constexpr int problems = 50;
  struct Served {
    int problem;
    std::string exercise, text;
  };
  class Log final : public AttemptObserver {
   public:
    Log() { set_attempt_observer(this); }
    ~Log() override { set_attempt_observer(nullptr); }
    void judged(const Attempt& a) override {
      if (!served.empty() && served.back().problem == a.problem) return;
      std::string exercise;
      for (const Activity& row : linear_activities)
        if (hanzi_at(3, item_col, YELLOW, row.item)) exercise = row.id;
      served.push_back({a.problem, exercise, a.problem_text});
    }
    std::vector<Served> served;
  };
  for (long clock = 1800000000; clock < 1800000020; ++clock) {
    SCOPED_TRACE("clock " + std::to_string(clock));
    ActivityTest::SetUp();
    start_clock(clock);
    Log log;
    for (int i = 0; i < 12 * problems; ++i) play("t:0 Enter n");
    run_until_out_of_keys("linear_mixed_practice");
    ASSERT_GE(log.served.size(), static_cast<std::size_t>(problems));
    for (std::size_t i = 1; i < log.served.size(); ++i) {
      const Served& a = log.served[i - 1];
      const Served& b = log.served[i];
      EXPECT_EQ(b.problem, a.problem + 1);
      EXPECT_FALSE(a.exercise.empty());
      EXPECT_FALSE(a.exercise == b.exercise && a.text == b.text) << "problem " << b.problem << ": " << b.text;
    }
  }
}

}  // namespace
