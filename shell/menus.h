// The main menu, the unit menus and the loop that runs a unit from its menu.
#pragma once

#include <array>
#include <span>

#include "gb2312.h"
#include "graphing.h"
#include "layout.h"
#include "units.h"

// The program's title, shown in the strip at the top of every menu.
inline constexpr const char* program_title = "曲线奇遇乐园"_gb;

// What a menu returns for Esc.
inline constexpr int esc_choice = 27;
// What the main menu returns for the key R (either case): the record page.
inline constexpr int record_choice = 'R';

// Draws one curve of a unit's picture as a thumbnail in the area, inset by
// inset on the left, top and right and by bottom_inset at the bottom; the
// whole screen is the viewport afterwards. Both menus show the pictures so.
void draw_menu_picture(const Rect& area, int inset, int bottom_inset, const PictureCurve& curve);

// ---- the main menu ------------------------------------------------------------

// A box per unit of the table, in its order, and the end box after them.
inline constexpr int end_box = static_cast<int>(units.size());
inline constexpr int main_box_count = end_box + 1;
static_assert(main_box_count == 8, "the layout has eight main-menu boxes");

// The names in the boxes: the units' and the end box's.
using MainCaptions = std::array<const char*, main_box_count>;
inline constexpr MainCaptions main_captions = [] {
  MainCaptions captions{};
  for (std::size_t box = 0; box < units.size(); ++box) captions[box] = units[box].name;
  captions[static_cast<std::size_t>(end_box)] = "结束"_gb;
  return captions;
}();

// The ninth choice, free graphing, in the panel below the boxes.
inline constexpr int free_graph_choice = main_box_count;
// Its box on the screen.
Rect free_graph_box();

// The whole main menu screen: title, frames, the units' pictures, names,
// credit line and the free graphing choice.
void draw_main_menu();
// Moves a highlight of the colour over the boxes with the arrow keys until
// Enter (returns the box, 0-7, or free_graph_choice), Esc (returns
// esc_choice) or R (returns record_choice); Down from the second row reaches
// the free graphing choice, Up goes back; other keys ring the bell. A click
// or tap on a box highlights it and returns it at once; one beside the boxes
// does nothing.
int main_menu_choice(int colour);

// ---- the unit menus -----------------------------------------------------------

// Screen rectangles of the items, indexed by item number from 1.
using ItemRects = std::array<Rect, max_menu_items + 1>;

// Clears the screen inside its two-pixel border and draws the title strip.
void clear_unit_screen();
// The left half: the unit's picture and its name.
void unit_preview(const Unit& unit);
// The right half: thick frame, title and numbered items (as many as the
// rectangles hold), item 1 highlighted. Returns the item rectangles.
ItemRects draw_sub_menu(ItemList items);
// The key loop of a drawn unit menu: the highlighted item on Enter, a digit
// 1-9 typed on the top row as that number (even beyond count), esc_choice on
// Esc; arrows move the highlight round the items, other keys ring the bell.
// A click or tap on one of the count items highlights and returns it;
// elsewhere it does nothing.
int sub_menu_choice(const ItemRects& rects, int count);
// draw_sub_menu, then sub_menu_choice.
int sub_menu(ItemList items);

// The menu loop of a unit: draws the unit menu and runs the unit's activity
// n - 1 for item n until the last item or Esc is chosen. Any other choice, an
// item without an activity and the return of an activity show the menu again
// from scratch.
void run_unit_menu(const Unit& unit);
