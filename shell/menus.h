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

// ---- the main menu ------------------------------------------------------------

inline constexpr int main_box_count = 8;
inline constexpr int end_box = 7;

// The eight entry names in box order; the units show their own name from it.
using MainCaptions = std::array<const char*, main_box_count>;
inline constexpr MainCaptions main_captions = {
    "一次函数"_gb, "二次函数"_gb, "幂函数"_gb,   "指数函数"_gb,
    "对数函数"_gb, "反函数"_gb,   "图象平移"_gb, "结束"_gb,
};

// Coefficients of the menu pictures.
inline constexpr std::array<Coefficients, 10> thumbnail_coefficients = {{
    {1, 0, 0},       // y = x
    {-1, 0, 2},      // y = -x^2 + 2
    {3, 0, 0},       // y = x^3
    {4, 0, 0},       // y = 4^x
    {2, 0, 0},       // y = log2 x
    {2, 1, 0},       // y = 2x + 1
    {1, 0, 0},       // y = x^2
    {1, 0, -8},      // y = x^2 - 8
    {0.5f, -0.5f, 0},  // y = 0.5x - 0.5
    {1, 0, 0},       // y = x
}};

// The whole main menu screen: title, frames, pictures, names, credit line.
void draw_main_menu(const MainCaptions& captions, const FunctionTable& functions);
// Moves a highlight of the colour over the boxes with the arrow keys until
// Enter (returns the box, 0-7) or Esc (returns esc_choice); other keys ring
// the bell.
int main_menu_choice(int colour);

// ---- the unit menus -----------------------------------------------------------

inline constexpr int unit_count = 7;
inline constexpr int max_menu_items = 9;

// Items per unit (the inverse-function unit has no menu).
using UnitItemCounts = std::array<int, unit_count>;
inline constexpr UnitItemCounts unit_item_counts = {9, 3, 3, 4, 4, 0, 4};

// Screen rectangles of the items, indexed by item number from 1.
using ItemRects = std::array<Rect, max_menu_items + 1>;

// Clears the screen inside its two-pixel border and draws the title strip.
void clear_unit_screen();
// The left half: the unit's picture drawn with the curve, and its name.
void unit_preview(const MainCaptions& captions, curve_fn curve, int unit);
// The right half: thick frame, title and numbered items, item 1 highlighted.
// Returns the item rectangles.
ItemRects draw_sub_menu(int unit, const UnitItemCounts& counts, ItemList items);
// The key loop of a drawn unit menu: the highlighted item on Enter, a digit
// 1-9 typed on the top row as that number (even beyond count), esc_choice on
// Esc; arrows move the highlight round the items, other keys ring the bell.
int sub_menu_choice(const ItemRects& rects, int count);
// draw_sub_menu, then sub_menu_choice.
int sub_menu(int unit, const UnitItemCounts& counts, ItemList items);

// The menu loop of a unit: draws the unit menu and runs activities[n - 1]
// for item n until the last item or Esc is chosen. Any other choice, an item
// without an activity (nullptr) and the return of an activity show the menu
// again from scratch.
void run_unit_menu(const MainCaptions& captions, const FunctionTable& functions, int unit, ItemList items,
                   std::span<const UnitActivity> activities);
