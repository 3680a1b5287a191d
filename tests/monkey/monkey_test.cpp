// The whole program on 200,000 seeded keys (CURVEPARK_MONKEY_KEYS and
// CURVEPARK_MONKEY_SEED choose others): no crash, no sanitizer report, no
// hang, every unit and activity reached, and the final Esc chain ends the
// program with status 0. The chain also ends it from each screen, and the
// watchdog catches a program that stops reading keys.
#include "monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "headless.h"
#include "platform.h"
#include "screen_paths.h"

namespace {

std::uint64_t from_environment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 0) : fallback;
}

TEST(MonkeyTest, LongKeyStreamReachesEveryScreenAndEndsWithStatusZero) {
  MonkeyOptions options;
  // The walk follows the problems drawn, so a seed's coverage changes with
  // the problem generator; with this one every screen is reached (the rarest,
  // the summary pages and lesson rules, a few times each). Seeds 1-5 also do.
  options.seed = from_environment("CURVEPARK_MONKEY_SEED", 20261224);
  options.keys = from_environment("CURVEPARK_MONKEY_KEYS", 200'000);
  const MonkeyResult result = run_monkey(options);
  std::cout << describe(result);
  ASSERT_EQ(result.failure, "");
  EXPECT_EQ(result.final_status, 0);
  EXPECT_GT(result.final_keys, 0u);
  EXPECT_GE(result.keys, options.keys);
  EXPECT_TRUE(result.screens_missing.empty()) << ::testing::PrintToString(result.screens_missing);
}

TEST(MonkeyTest, FinalEscChainEndsTheProgramFromEveryScreen) {
  for (const ScreenPath& path : screen_paths) {
    SCOPED_TRACE(path.sign);
    MonkeyOptions options;
    options.start_keys = path.keys;
    options.keys = 0;
    options.max_final_keys = 40;
    options.watch_screens = false;
    const MonkeyResult result = run_monkey(options);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.final_status, 0);
    EXPECT_EQ(result.sessions, 1u);
  }
}

TEST(MonkeyTest, AProgramThatSleepsWithoutReadingKeysFails) {
  // The translation lessons sleep a second a frame, several frames between
  // two key reads: a bound of one sleep is broken there.
  MonkeyOptions options;
  options.start_keys = "Down Right Right Enter 1 Space";
  options.keys = 0;
  options.max_sleeps_per_key = 1;
  options.watch_screens = false;
  const MonkeyResult result = run_monkey(options);
  EXPECT_NE(result.failure.find("sleeps without a key read"), std::string::npos) << result.failure;
  EXPECT_NE(result.failure.find("seed 1"), std::string::npos) << result.failure;
}

}  // namespace
