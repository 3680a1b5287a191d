// The monkey's screen signs tell each screen: on the way to each screen the
// monkey must reach, its sign is seen, and no other activity's.
#include "screen_signs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "headless.h"
#include "program.h"
#include "screen.h"
#include "screen_paths.h"

namespace {

bool is(const std::string& name, const std::string& other) { return !other.empty() && name == other; }

class ScreenSignsTest : public HeadlessTest {};

TEST_F(ScreenSignsTest, EachScreenShowsItsSignAndNoOtherScreenSign) {
  const std::vector<std::string> feedback = {"right mark", "wrong mark", "retry prompt", "revealed answer"};
  for (const ScreenPath& c : screen_paths) {
    SCOPED_TRACE(c.sign);
    backend = &use_headless_backend();
    backend->set_clock(1'800'000'000);
    backend->type(c.keys);
    std::optional<ScreenSigns> signs;
    backend->on_wait = [&](HeadlessBackend::Wait) {
      if (!signs) signs.emplace(program_screen_signs());
      signs->look();
    };
    EXPECT_THROW(run_program(), InputEnded);
    ASSERT_TRUE(signs);
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < signs->size(); ++i)
      if (signs->seen(i)) seen.push_back(signs->sign(i).name);
    EXPECT_NE(std::find(seen.begin(), seen.end(), c.sign), seen.end());
    // On the way only the menus, the activity and its feedback.
    for (const std::string& name : seen) {
      const bool on_the_way = name == c.sign || is(name, c.also[0]) || is(name, c.also[1]) || name == "main menu" ||
                              name.starts_with("unit menu") ||
                              std::find(feedback.begin(), feedback.end(), name) != feedback.end();
      EXPECT_TRUE(on_the_way) << name << " seen";
    }
  }
}

}  // namespace
