// Texts that must not outlive their moment: an earlier judgement beside a
// later one, an old value beside a newly typed one on a row that comes round
// again, a field that runs over the screen's frame. Each case is a key script
// and what the screen shows where the script runs out.
#include <functional>
#include <string>

#include "activity_fixture.h"
#include "hanzi.h"

namespace {

constexpr int blue = 1, yellow = 14, white = 15;
constexpr int row_y(int row) { return 152 + 16 * row; }

struct StaleCase {
  const char* name;
  const char* activity;  // the row's stable identifier
  ItemList items;
  // Keys by name; "t:TEXT" types the text.
  std::string script;
  std::function<void()> expect;
};

// Five problems (or curves) on one screen, each ended with D: the rows 0 to
// 4, so that the next value goes on row 0 again.
std::string five_rows(const std::string& first, const std::string& others) {
  std::string s = first;
  for (int i = 0; i < 4; ++i) s += " " + others;
  return s;
}

class StaleText : public ActivityTest, public ::testing::WithParamInterface<StaleCase> {
 protected:
};

TEST_P(StaleText, NothingOfAnEarlierMomentStays) {
  play(GetParam().script);
  run_until_out_of_keys(GetParam().activity);
  GetParam().expect();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StaleText,
    ::testing::Values(
        // Problem 1 right, problem 2 (D, same screen) wrong: its reveal stands
        // alone, without problem 1's "正确！".
        StaleCase{"power_exercise_judgements", "power_quadrant_exercise", power_items,
                  "t:2 Enter t:1 Enter d t:3 Enter t:1 Enter n",
                  [] {
                    EXPECT_TRUE(hanzi_at(23, 2, yellow, "正确答案为："_gb));
                    EXPECT_TRUE(only_colour(512, 304, 607, 319, blue));
                  }},
        // N = -2 on row 0; five D's later N = 3 on row 0 reads "3", not "32"; the
        // demonstrations likewise, after a value as long as their field.
        StaleCase{"power_exercise_row_again", "power_quadrant_exercise", power_items,
                  five_rows("t:-2 Enter t:12 Enter d", "t:2 Enter t:12 Enter d") + " t:3 Enter",
                  [] { EXPECT_TRUE(number_alone_at(344, row_y(0), "3", 8)); }},
        StaleCase{"exponential_demo_row_again", "exponential_demo", exponential_items,
                  five_rows("t:2.500000001 Enter d", "t:2 Enter d") + " t:3 Enter",
                  [] { EXPECT_TRUE(number_alone_at(504, row_y(0), "3", 14)); }},
        StaleCase{"power_demo_row_again", "power_demo", power_items,
                  five_rows("t:-2.00000001 Enter d", "t:2 Enter d") + " t:3 Enter",
                  [] { EXPECT_TRUE(number_alone_at(360, row_y(0), "3", 14)); }},
        // Eleven characters fill the field and the next key ends it; the
        // frame at the screen's right edge and the strip before it stay
        // untouched, however much is typed.
        StaleCase{"exponential_demo_field_fits", "exponential_demo", exponential_items, "t:12345678901234",
                  [] {
                    EXPECT_TRUE(only_colour(615, row_y(0) - 2, 637, row_y(0) + 10, blue));
                    EXPECT_TRUE(only_colour(638, 0, 639, 479, white));
                  }},
        StaleCase{"logarithm_demo_field_fits", "logarithm_demo", logarithm_items, "t:1234567890123456",
                  [] {
                    EXPECT_TRUE(only_colour(599, row_y(0) - 2, 637, row_y(0) + 10, blue));
                    EXPECT_TRUE(only_colour(638, 0, 639, 479, white));
                  }}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

}  // namespace
