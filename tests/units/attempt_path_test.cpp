// The attempt path: what reaches the observer as one problem of each kind of
// exercise is answered through the menus, wrong, corrected and right.
#include <cstdio>
#include <string>
#include <vector>

#include "activity_fixture.h"
#include "attempt.h"
#include "problems.h"
#include "program.h"
#include "record_fixture.h"

namespace {

struct Seen {
  std::string unit, activity;
  int problem, try_number;
  std::string problem_text, typed;
  Verdict verdict;
  int visit;
};

class Recorder final : public AttemptObserver {
 public:
  void judged(const Attempt& a) override {
    seen.push_back(
        {a.activity.unit, a.activity.activity, a.problem, a.try_number, a.problem_text, a.typed, a.verdict, a.visit});
  }
  void finish() override { ++finished; }
  std::vector<Seen> seen;
  int finished = 0;
};

class AttemptPathTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    set_attempt_observer(&recorder);
  }
  void TearDown() override { set_attempt_observer(nullptr); }

  // Opens the unit's box and, where it has a menu, the item (its key goes
  // first), then the keys; runs until they run out.
  void run_box(int box, const char* item_key, const std::function<void()>& keys) {
    if (item_key) backend->type(item_key);
    keys();
    seed_problems(backend->clock());
    EXPECT_THROW(open_unit(box), InputEnded);
  }

  Recorder recorder;
};

constexpr Verdict right = Verdict::right, wrong = Verdict::wrong, shown = Verdict::answer_shown;

std::string line_text(Line l) {
  char text[64];
  std::snprintf(text, sizeof text, "%gx%+g", l.k, l.b);
  return text;
}

// Each try of a corrected answer is an attempt, the text as typed before the
// field was cleared for the correction.
TEST_F(AttemptPathTest, EveryTryOfALineAnswer) {
  ProblemRandom random(static_cast<std::uint64_t>(backend->clock()));
  const std::string answer = line_text(draw_slope_intercept(random));
  run_box(0, "1", [&] {
    backend->type_text("9");
    backend->type("Enter y");
    backend->type_text(answer);
    backend->type("Enter");
  });
  ASSERT_EQ(recorder.seen.size(), 2u);
  const Seen& first = recorder.seen[0];
  EXPECT_EQ(first.unit, std::string("一次函数"_gb));
  EXPECT_EQ(first.activity, linear_items[1]);
  EXPECT_EQ(first.problem, 1);
  EXPECT_EQ(first.typed, "9");
  EXPECT_EQ(first.verdict, wrong);
  EXPECT_NE(first.problem_text.find("k="), std::string::npos) << first.problem_text;
  EXPECT_EQ(recorder.seen[1].typed, answer);
  EXPECT_EQ(recorder.seen[1].verdict, right);
  EXPECT_EQ(recorder.seen[1].try_number, 2);
  EXPECT_EQ(recorder.seen[1].problem, 1);
}

struct KindCase {
  const char* name;
  int box;
  const char* item_key;  // none for the inverse unit
  const char* keys;
  std::string problem_text;  // a piece of it; empty: not checked
  std::vector<std::pair<std::string, Verdict>> attempts;
};

// One wrong problem of every other kind of exercise: the typed texts (two
// fields joined) and the verdicts in order; the answer shown after the last
// wrong try or a declined one is a moment of its own, nothing typed.
TEST_F(AttemptPathTest, OneProblemOfEachKind) {
  const KindCase cases[] = {
      {"read off a line",
       0,
       "2",
       "9 9 Enter n 9 9 Enter n",
       "y=",
       {{"99", wrong}, {"", shown}, {"99", wrong}, {"", shown}}},
      {"two lines", 0, "3", "9 Enter", "1) y=", {{"9", wrong}}},
      {"quadrants of a line", 0, "6", "9 Enter", "y=", {{"9", wrong}}},
      {"vertex", 1, "1", "9 Enter 9 Enter n", "y=", {{"9 ; 9", wrong}, {"", shown}}},
      {"power quadrants", 2, "2", "2 Enter 9 Enter", "y=x^2", {{"9", wrong}}},
      {"comparing powers", 3, "2", "9 Enter", "A=", {{"9", wrong}}},
      {"ordering logarithms", 4, "3", "9 Enter", "C=log", {{"9", wrong}}},
      {"inverse", 5, nullptr, "1 Enter y 2 Enter n", "y=log", {{"1", wrong}, {"2", wrong}, {"", shown}}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    ActivityTest::SetUp();
    recorder.seen.clear();
    run_box(c.box, c.item_key, [&] { backend->type(c.keys); });
    ASSERT_EQ(recorder.seen.size(), c.attempts.size());
    for (std::size_t i = 0; i < c.attempts.size(); ++i) {
      EXPECT_EQ(recorder.seen[i].typed, c.attempts[i].first);
      EXPECT_EQ(recorder.seen[i].verdict, c.attempts[i].second);
      EXPECT_EQ(recorder.seen[i].problem, 1);
      EXPECT_NE(recorder.seen[i].problem_text.find(c.problem_text), std::string::npos) << recorder.seen[i].problem_text;
    }
    EXPECT_EQ(recorder.seen.back().unit, std::string(units[static_cast<std::size_t>(c.box)].name));
  }
}

// Each opening of an activity from its menu is its next visit; another
// activity counts its own.
TEST_F(AttemptPathTest, VisitsCountPerActivity) {
  run_box(0, "1", [&] { backend->type("9 Enter n Esc 1 9 Enter n Esc 6 9 Enter n Esc"); });
  std::vector<std::pair<std::string, int>> visits;
  for (const Seen& s : recorder.seen)
    if (s.verdict == wrong) visits.emplace_back(s.activity, s.visit);
  const std::vector<std::pair<std::string, int>> expected = {
      {linear_items[1], 1}, {linear_items[1], 2}, {linear_items[6], 1}};
  EXPECT_EQ(visits, expected);
}

// The mixed practice numbers its problems on across the exercises that
// serve them, under its own name.
TEST_F(AttemptPathTest, MixedPracticeNumbersItsProblems) {
  run_box(0, "8", [&] {
    for (int i = 0; i < 8; ++i) backend->type("9 9 Enter n Space");
  });
  ASSERT_FALSE(recorder.seen.empty());
  EXPECT_EQ(recorder.seen.front().problem, 1);
  EXPECT_GE(recorder.seen.back().problem, 2);
  for (const Seen& s : recorder.seen) EXPECT_EQ(s.activity, linear_items[8]);
}

// Every way out of the program finishes its session record, which closes
// its store.
TEST_F(AttemptPathTest, TheProgramsEndFinishesTheRecord) {
  MemoryStore::Log log;
  const RecordSetup setup{.pupil = {}, .store = [&](long) {
                            return std::make_unique<MemoryStore>(log, StorePlace{StorePlace::Kind::browser, ""});
                          }};
  backend->type("Esc");
  EXPECT_EQ(run_program(setup), 0);
  EXPECT_EQ(log.closes, 1);
  backend->type("Enter");
  EXPECT_THROW(run_program(setup), InputEnded);  // the keys ran out in a unit menu
  EXPECT_EQ(log.closes, 2);
  EXPECT_EQ(attempt_observer(), nullptr);  // the record no longer observes once its run is over
}

}  // namespace
