// Clicks and taps in the whole program, headless: a tap on a main-menu box
// or a unit-menu item does what the keys that choose it do, a tap where the
// program waits for any key goes on as a key without a meaning there does,
// and anywhere else a tap is passed over without a bell.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input.h"
#include "platform.h"
#include "program.h"
#include "screen.h"

namespace {

using Frame = std::vector<std::uint8_t>;

struct Screens {
  std::vector<Frame> screens;  // at each wait, in order
  int bells = 0;
  int status = -1;  // -1: the script ran out before the end
};

class PointerTest : public HeadlessTest {
 protected:
  // The whole program on the script; text: a part typed character by
  // character after the keys before it.
  Screens run(const std::vector<std::string>& script) {
    SetUp();
    for (const std::string& part : script) {
      if (part.starts_with("text:"))
        backend->type_text(part.substr(5));
      else
        backend->type(part);
    }
    Screens result;
    backend->on_wait = [&](HeadlessBackend::Wait) {
      result.screens.emplace_back(framebuffer(), framebuffer() + screen_width * screen_height);
    };
    try {
      result.status = run_program();
    } catch (const InputEnded&) {
    }
    result.bells = backend->bells();
    return result;
  }
};

// Pixels inside each main-menu box, 0-7, and inside items 1, 4 and 9 of a
// unit menu.
const std::string box_taps[] = {"tap:80,100", "tap:240,100", "tap:400,100", "tap:560,100",
                                "tap:80,300", "tap:240,300", "tap:400,300", "tap:560,300"};
const std::string box_keys[] = {"",     "Right",      "Right Right",     "Right Right Right",
                                "Down", "Down Right", "Down Right Right"};
const std::string item_1 = "tap:480,104", item_4 = "tap:400,200", item_9 = "tap:620,370";

TEST_F(PointerTest, ATapOnAMainMenuBoxOpensItAsTheArrowsAndEnterDo) {
  for (std::size_t box = 0; box < std::size(box_keys); ++box) {
    SCOPED_TRACE("box " + std::to_string(box));
    const Screens tapped = run({box_taps[box]});
    const Screens keyed = run({box_keys[box], "Enter"});
    ASSERT_EQ(tapped.screens.size(), 2u);
    EXPECT_TRUE(tapped.screens.back() == keyed.screens.back());
    EXPECT_FALSE(tapped.screens.back() == tapped.screens.front());
    EXPECT_EQ(tapped.bells, 0);
  }
}

TEST_F(PointerTest, ATapOnTheEndBoxEndsTheProgramAsEnterOnItDoes) {
  const Screens tapped = run({box_taps[7], "Esc"});
  EXPECT_EQ(tapped.status, 0);
  EXPECT_EQ(tapped.screens.size(), 1u);
  EXPECT_EQ(backend->keys_left(), 1u);  // nothing read after the end
  EXPECT_TRUE(backend->shut_down());
}

TEST_F(PointerTest, TapsBesideTheBoxesAndTheItemsDoNothing) {
  // The title strip, the credit line; then in a unit menu its left half, its
  // title and below its last item.
  const Screens main_menu = run({"tap:320,10 tap:320,440 tap:639,479 Esc"});
  EXPECT_EQ(main_menu.status, 0);
  ASSERT_EQ(main_menu.screens.size(), 4u);
  for (const Frame& screen : main_menu.screens) EXPECT_TRUE(screen == main_menu.screens.front());
  EXPECT_EQ(main_menu.bells, 0);
  const Screens unit_menu = run({"Right Enter tap:100,200 tap:480,40 tap:480,300 Esc Esc"});
  EXPECT_EQ(unit_menu.status, 0);
  ASSERT_EQ(unit_menu.screens.size(), 7u);
  for (std::size_t i = 3; i < 6; ++i) EXPECT_TRUE(unit_menu.screens[i] == unit_menu.screens[2]) << i;
  EXPECT_EQ(unit_menu.bells, 0);
}

TEST_F(PointerTest, ATapOnAUnitMenuItemChoosesItAsItsDigitDoes) {
  struct Case {
    std::string to_menu, tap, digit;
  };
  const Case cases[] = {
      {"Enter", item_1, "1"},                    // linear exercise one
      {"Enter", item_4, "4"},                    // linear exercise four
      {"Enter", item_9, "9"},                    // 返回: the main menu again
      {"Right Right Right Enter", item_1, "1"},  // the exponential demonstration
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to_menu + " " + c.tap);
    const Screens tapped = run({c.to_menu, c.tap});
    const Screens keyed = run({c.to_menu, c.digit});
    ASSERT_EQ(tapped.screens.size(), keyed.screens.size());
    EXPECT_TRUE(tapped.screens.back() == keyed.screens.back());
    EXPECT_EQ(tapped.bells, 0);
  }
}

// Space means nothing at these waits: it goes on as any key does there, and
// a tap goes on the same way, screen for screen.
TEST_F(PointerTest, AtTheWaitsForAnyKeyATapGoesOnAsAnyKey) {
  struct Case {
    const char* what;
    std::vector<std::string> with_space, with_tap;
  };
  const Case cases[] = {
      {"end of a linear problem: the next problem",
       {"Enter Enter", "text:0", "Enter n Space"},
       {"Enter Enter", "text:0", "Enter n tap:300,300"}},
      {"the exponential demonstration: the summary pages, then a fresh screen",
       {"Right Right Right Enter 1", "text:2", "Enter z Space Space Space"},
       {"Right Right Right Enter 1", "text:2", "Enter z tap:1,1 tap:639,479 tap:320,240"}},
      {"the translation lesson: its prompts, one tap during the animation",
       {"Down Right Right Enter 1 Space Space ~Space"},
       {"Down Right Right Enter 1 tap:10,10 tap:10,10 ~tap:10,10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Screens spaced = run(c.with_space);
    const Screens tapped = run(c.with_tap);
    ASSERT_EQ(tapped.screens.size(), spaced.screens.size());
    for (std::size_t i = 0; i < spaced.screens.size(); ++i)
      EXPECT_TRUE(tapped.screens[i] == spaced.screens[i]) << "wait " << i + 1;
    EXPECT_EQ(tapped.bells, spaced.bells);
    EXPECT_GT(spaced.screens.size(), 4u);
  }
}

// In the answer field and at the y/n prompt a tap means nothing: the screen
// stays, no bell, and the keys after it do what they do without it.
TEST_F(PointerTest, WhereKeysAreReadATapIsPassedOver) {
  const Screens keyed = run({"Enter Enter", "text:0", "Enter n"});
  const Screens tapped = run({"Enter Enter tap:300,300", "text:0", "tap:300,300 Enter tap:1,1 n"});
  // One wait more for each tap, showing what the wait before showed.
  ASSERT_EQ(tapped.screens.size(), keyed.screens.size() + 3);
  std::vector<Frame> without = tapped.screens;
  for (const std::size_t tap_wait : {7u, 5u, 3u}) {
    EXPECT_TRUE(without[tap_wait] == without[tap_wait - 1]) << tap_wait;
    without.erase(without.begin() + static_cast<long>(tap_wait));
  }
  for (std::size_t i = 0; i < keyed.screens.size(); ++i) EXPECT_TRUE(without[i] == keyed.screens[i]) << i;
  EXPECT_EQ(tapped.bells, keyed.bells);
}

TEST(HeadlessTaps, ScriptsNameTapsByTheirScreenPixel) {
  HeadlessBackend& backend = use_headless_backend();
  backend.type("tap:0,0 tap:639,479 ~tap:12,34 Enter");
  EXPECT_EQ(backend.keys_left(), 4u);
  for (const char* wrong : {"tap:", "tap:1", "tap:1,", "tap:,1", "tap:a,b", "tap:1,2,3", "tap:640,0", "tap:0,480",
                            "tap:-1,5", "tap:1 ,2"}) {
    EXPECT_THROW(backend.type(wrong), std::invalid_argument) << wrong;
  }
}

TEST(InputQueue, APointerPressOffTheScreenIsNoEvent) {
  clear_input_queue();
  push_pointer(-1, 0);
  push_pointer(0, 480);
  push_pointer(640, 10);
  EXPECT_FALSE(input_waiting());
  push_pointer(639, 479);
  ASSERT_TRUE(input_waiting());
  const InputEvent event = read_input();
  EXPECT_EQ(event.kind, InputEvent::Kind::pointer);
  EXPECT_EQ(event.x, 639);
  EXPECT_EQ(event.y, 479);
}

}  // namespace
