// The whole program headless: start, every unit menu, the end.
#include "program.h"

#include <string>
#include <vector>

#include "hanzi.h"
#include "menu_screen.h"

namespace {

using ProgramTest = MenuTest;

// What the screen shows at a key wait: the unit menu whose name is on the
// left half, or the main menu with its highlight on a box.
std::string screen_name() {
  for (std::size_t unit = 0; unit < main_captions.size(); ++unit)
    if (count_colour(0, 30, 319, 479, 14) > 0 && hanzi_at_pixel(112, 398, 14, main_captions[unit]))
      return "unit " + std::to_string(unit);
  for (int box = 0; box < main_box_count; ++box) {
    const Rect& r = screen_layout.menu_boxes[static_cast<std::size_t>(box)];
    if (screen_pixel(r.left + 3, r.top + 50) == 4) return "main " + std::to_string(box);
  }
  return "?";
}

TEST_F(ProgramTest, EveryUnitMenuOpensAndReturnsToTheMainMenu) {
  std::vector<std::string> screens;
  backend->on_wait = [&](HeadlessBackend::Wait) { screens.push_back(screen_name()); };
  backend->type(
      "Enter Esc "                   // linear: Esc
      "Right Enter 3 "               // quadratic: the last item's digit
      "Right Right Enter Up Enter "  // power: the last item chosen
      "Right Right Right Enter Esc "
      "Down Enter 4 "
      "Down Right Enter 1 Enter n Esc "  // the inverse-function unit: one problem, then Esc
      "Down Right Right Enter Esc "
      "Right Esc");
  EXPECT_EQ(run_program(), 0);
  EXPECT_TRUE(backend->shut_down());
  EXPECT_EQ(backend->keys_left(), 0u);
  EXPECT_EQ(backend->bells(), 0);
  const std::vector<std::string> expected = {
      "main 0", "unit 0",                                          //
      "main 0", "main 1", "unit 1",                                //
      "main 0", "main 1", "main 2", "unit 2", "unit 2",            //
      "main 0", "main 1", "main 2", "main 3", "unit 3",            //
      "main 0", "main 4", "unit 4",                                //
      "main 0", "main 4", "main 5", "?",      "?",      "?", "?",  //
      "main 0", "main 4", "main 5", "main 6", "unit 6",            //
      "main 0", "main 1",
  };
  EXPECT_EQ(screens, expected);
}

TEST_F(ProgramTest, EndBoxEndsTheProgram) {
  backend->type("Left Enter Esc");
  EXPECT_EQ(run_program(), 0);
  EXPECT_TRUE(backend->shut_down());
  EXPECT_EQ(backend->keys_left(), 1u);  // nothing read after the end box
}

TEST_F(ProgramTest, RunningOutOfKeysEndsCleanly) {
  backend->type("Enter Down");
  EXPECT_THROW(run_program(), InputEnded);
  EXPECT_TRUE(backend->shut_down());
}

TEST_F(ProgramTest, FailedGraphicsStartReportsAndEndsWithStatusOne) {
  backend->fail_start("no display available");
  EXPECT_EQ(run_program(), 1);
  EXPECT_EQ(backend->output(), " Graphics System Error: no display available\n");
  EXPECT_EQ(backend->waits(), 0);
}

}  // namespace
