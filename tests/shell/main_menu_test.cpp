// The main menu screen and its key loop.
#include "hanzi.h"
#include "menu_screen.h"

namespace {

using MainMenuTest = MenuTest;

// The box a highlight of margin -3 outlines.
Rect highlight_of(int box) {
  const Rect r = box == free_graph_choice ? free_graph_box()
                 : box == practice_choice ? practice_box()
                                          : screen_layout.menu_boxes[static_cast<std::size_t>(box)];
  return {r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
}

bool inside(const Rect& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

// Red pixels outside the box's highlight, leaving aside the red mirror line
// in the picture of box 5.
int stray_red(int box) {
  const Rect highlight = highlight_of(box), mirror_picture = {180, 229, 299, 338};
  int n = 0;
  for (int y = 0; y < screen_height; ++y)
    for (int x = 0; x < screen_width; ++x)
      n += screen_pixel(x, y) == 4 && !inside(highlight, x, y) && !inside(mirror_picture, x, y);
  return n;
}

TEST_F(MainMenuTest, ArrowKeysMoveTheHighlightRoundTheBoxes) {
  struct Case {
    const char* keys;
    int box;
  };
  const Case cases[] = {
      {"", 0},                         // Enter without moving
      {"Left", 7},                     // before 0 comes 7
      {"Left Right", 0},               // after 7 comes 0
      {"Right Right Right Right", 4},  // the top row runs on into the bottom row
      {"Right Right Right Right Left", 3},
      {"Right Right Right Up", 7},  // Up and Down both change the row
      {"Right Right Right Down", 7},
      {"Down", 4},
      {"Down Up", 0},
      // Down from the second row: the practice of the day below its first
      // two boxes, free graphing below its last two; Left and Right move
      // between them; Up goes back to the box the panel was reached from.
      {"Down Down", practice_choice},
      {"Down Right Down", practice_choice},
      {"Down Right Right Down", free_graph_choice},
      {"Right Right Right Right Right Right Right Down", free_graph_choice},
      {"Down Down Right", free_graph_choice},
      {"Down Down Right Left", practice_choice},
      {"Left Down Left", practice_choice},
      {"Down Down Up", 4},
      {"Down Down Right Up", 4},
      {"Left Down Up", 7},
      {"Right Right Right Right Right Right Down Up Up", 2},
      {"Right Right Down Up", 2},
      {"Left Up", 3},
      {"Left Left Left Left Left Left Left Left", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    draw_main_menu();
    backend->type(c.keys);
    backend->type("Enter");
    EXPECT_EQ(main_menu_choice(4), c.box);
    EXPECT_EQ(backend->keys_left(), 0u);
    // One red outline, on the chosen box: every box left was redrawn in blue.
    EXPECT_EQ(screen_pixel(highlight_of(c.box).left, highlight_of(c.box).top + 20), 4);
    EXPECT_EQ(stray_red(c.box), 0);
    EXPECT_EQ(backend->bells(), 0);
  }
}

TEST_F(MainMenuTest, PanelChoicesKeepTheirHighlightOnDownAndTakeAClick) {
  draw_main_menu();
  EXPECT_TRUE(hanzi_at_pixel(528, 416, 14, free_graph_name));
  EXPECT_TRUE(hanzi_at_pixel(48, 416, 14, practice_name));
  const Rect practice = practice_box();
  EXPECT_EQ(practice.top, free_graph_box().top);
  EXPECT_EQ(screen_pixel(practice.left, practice.top + 20), 15);
  EXPECT_TRUE(contains(practice, 48, 416) && contains(practice, 111, 431));
  const Rect box = free_graph_box();
  EXPECT_EQ(box.top, screen_layout.menu_boxes[static_cast<std::size_t>(end_box)].bottom + 14);  // below the boxes
  EXPECT_LT(box.bottom, 479);
  EXPECT_EQ(screen_pixel(box.left, box.top + 20), 15);  // its thin white frame
  EXPECT_TRUE(contains(box, 528, 416) && contains(box, 591, 431));
  backend->type("Down Down Down Right Down Enter");
  EXPECT_EQ(main_menu_choice(4), free_graph_choice);
  EXPECT_EQ(backend->bells(), 2);
  EXPECT_EQ(stray_red(free_graph_choice), 0);
  SetUp();
  draw_main_menu();
  push_pointer(560, 450);
  EXPECT_EQ(main_menu_choice(4), free_graph_choice);
  EXPECT_EQ(screen_pixel(highlight_of(free_graph_choice).left, highlight_of(free_graph_choice).top + 20), 4);
  SetUp();
  draw_main_menu();
  push_pointer(80, 450);
  EXPECT_EQ(main_menu_choice(4), practice_choice);
  EXPECT_EQ(stray_red(practice_choice), 0);
}

TEST_F(MainMenuTest, EscEndsFromAnyBoxAndOtherKeysBeep) {
  draw_main_menu();
  backend->type("Right a 5 Space Esc");
  EXPECT_EQ(main_menu_choice(4), esc_choice);
  EXPECT_EQ(backend->bells(), 3);
  EXPECT_EQ(backend->output(), "\a\n\a\n\a\n");
  EXPECT_EQ(backend->keys_left(), 0u);
  EXPECT_EQ(stray_red(1), 0);  // the beeps left it on box 1
}

TEST_F(MainMenuTest, ScreenShowsTitleFramesNamesAndCredit) {
  draw_main_menu();
  EXPECT_EQ(getbkcolor(), 1);
  EXPECT_TRUE(hanzi_at_pixel(273, 1, 14, program_title));
  for (int box = 0; box < 7; ++box) {
    const Rect& r = screen_layout.menu_boxes[static_cast<std::size_t>(box)];
    EXPECT_TRUE(hanzi_at_pixel(r.left + 48, r.top + 144, 14, main_captions[static_cast<std::size_t>(box)]))
        << "box " << box;
    // The thin white frame of the box.
    EXPECT_EQ(screen_pixel(r.left, r.top + 100), 15);
    EXPECT_EQ(screen_pixel(r.left + 100, r.bottom), 15);
  }
  EXPECT_TRUE(hanzi_at_pixel(478 + 64, 209 + 80, 14, "结束"_gb));
  // Pictures in the picture areas of boxes 0-6, none in box 7.
  for (int box = 0; box < main_box_count; ++box) {
    const Rect& r = screen_layout.menu_boxes[static_cast<std::size_t>(box)];
    const int white = count_colour(r.left + 20, r.top + 20, r.right - 20, r.bottom - 50, 15);
    if (box < end_box)
      EXPECT_GT(white, 100) << "box " << box;
    else
      EXPECT_EQ(white, 0);
    EXPECT_EQ(count_colour(r.left + 1, r.bottom - 49, r.right - 1, r.bottom - 1, 15), 0) << "box " << box;
  }
  // The frame of the screen and the credit line below the boxes.
  EXPECT_TRUE(only_colour(0, 479, 639, 479, 15));
  EXPECT_GT(count_colour(208, 416, 383, 431, 14), 0);
  EXPECT_EQ(count_colour(2, 390, 637, 415, 14) + count_colour(2, 432, 637, 477, 14), 0);
  // No highlight before the key loop.
  EXPECT_EQ(count_colour(0, 0, 639, 479, 4), count_colour(180, 229, 299, 338, 4));
}

}  // namespace
