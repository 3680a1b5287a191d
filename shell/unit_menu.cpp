// The unit menu screen: the unit's picture and name on the left half, its
// numbered items on the right half, and the loop that runs the chosen item.
#include <algorithm>

#include "hanzi.h"
#include "key_codes.h"
#include "menus.h"
#include "platform.h"

namespace {

constexpr int background = 1;
constexpr int frame_colour = 15;
constexpr int text_colour = 14;
constexpr int highlight_colour = 4;

// Inset of the screen left uncleared: the border holding the white frame.
constexpr int border = 2;

// The picture area inside the left half: left/top/right inset, bottom inset.
constexpr int picture_inset = 60;
constexpr int picture_bottom_inset = 140;
// The name cell: its row counted up from the half's bottom, its column.
constexpr int name_rows_above_bottom = 5, name_col = 7;

// The translation unit shows a second parabola, moved down.
constexpr int translation_unit_index = 6;
constexpr int second_picture_slot = 7;

// Inside the right half: the cleared area's inset, the title cell, the items'
// column, their first row and the rows from one item to the next.
constexpr int items_inset = 2;
constexpr int title_row = 2, title_col = 7;
constexpr int item_col = 1, item_row_step = 2;
// Item i's rectangle, relative to the right half: from (16, 32 (i + 1)),
// 288 wide and 20 high.
constexpr int item_rect_left = 16, item_rect_width = 288, item_rect_height = 20, item_rect_step = 32;
constexpr int highlight_margin = 2;

// Top-row digits 1-9 have scan codes 2-10.
constexpr int first_digit_scan = 2, last_digit_scan = 10;

void draw_picture(curve_fn curve, int unit, int slot) {
  const Rect& half = screen_layout.menu_boxes[unit_left_half_box];
  setviewport(half.left + picture_inset, half.top + picture_inset, half.right - picture_inset,
              half.bottom - picture_bottom_inset, 1);
  const Coefficients& c = thumbnail_coefficients[static_cast<std::size_t>(slot)];
  draw_thumbnail(curve, unit, c.p1, c.p2, c.p3, frame_colour);
  full_screen_viewport();
}

// How many items a unit's menu shows: its count, as far as the list and the
// rectangles hold them.
int shown_items(int unit, const UnitItemCounts& counts, ItemList items) {
  if (unit < 0 || unit >= unit_count || items.empty()) return 0;
  const int listed = static_cast<int>(items.size()) - 1;
  return std::clamp(counts[static_cast<std::size_t>(unit)], 0, std::min(listed, max_menu_items));
}

void highlight(const ItemRects& rects, int item, int colour) {
  frame_box(rects, item, highlight_margin, colour, THICK_WIDTH);
}

}  // namespace

void clear_unit_screen() {
  setviewport(border, border, getmaxx() - border, getmaxy() - border, 1);
  clearviewport();
  title_bar(program_title);
}

void unit_preview(const MainCaptions& captions, curve_fn curve, int unit) {
  frame_box(screen_layout.menu_boxes, unit_left_half_box, 0, 0, NORM_WIDTH);
  clearviewport();
  frame_box(screen_layout.menu_boxes, unit_left_half_box, 0, frame_colour, NORM_WIDTH);
  draw_picture(curve, unit, unit);
  if (unit == translation_unit_index) draw_picture(curve, unit, second_picture_slot);
  frame_box(screen_layout.menu_boxes, unit_left_half_box, 0, 0, NORM_WIDTH);
  const Rect& half = screen_layout.menu_boxes[unit_left_half_box];
  draw_hanzi((half.bottom - half.top) / 16 - name_rows_above_bottom, name_col, text_colour,
             captions[static_cast<std::size_t>(unit)]);
}

ItemRects draw_sub_menu(int unit, const UnitItemCounts& counts, ItemList items) {
  full_screen_viewport();
  frame_box(screen_layout.menu_boxes, unit_right_half_box, 0, frame_colour, THICK_WIDTH);
  const Rect& half = screen_layout.menu_boxes[unit_right_half_box];
  setviewport(half.left + items_inset, half.top + items_inset, half.right - items_inset, half.bottom - items_inset,
              0);
  clearviewport();
  ItemRects rects{};
  if (items.empty()) return rects;
  draw_hanzi(title_row, title_col, text_colour, items[0]);
  const int count = shown_items(unit, counts, items);
  for (int i = 1; i <= count; ++i) {
    draw_hanzi(item_row_step * i + 2, item_col, text_colour, items[static_cast<std::size_t>(i)]);
    const int top = half.top + item_rect_step * (i + 1);
    rects[static_cast<std::size_t>(i)] = {half.left + item_rect_left, top, half.left + item_rect_left + item_rect_width,
                                          top + item_rect_height};
  }
  if (count > 0) highlight(rects, 1, highlight_colour);
  return rects;
}

int sub_menu_choice(const ItemRects& rects, int count) {
  int item = 1;
  while (true) {
    const int key = bioskey(0);
    const int scan = scan_code(key);
    if (key == key_code::enter) return item;
    if (key == key_code::esc) return esc_choice;
    if (scan >= first_digit_scan && scan <= last_digit_scan) return scan - 1;
    const bool back = key == key_code::up || key == key_code::left;
    const bool forward = key == key_code::down || key == key_code::right;
    if ((back || forward) && count > 0) {
      highlight(rects, item, background);
      item = back ? (item > 1 ? item - 1 : count) : (item < count ? item + 1 : 1);
      highlight(rects, item, highlight_colour);
    } else {
      bell();
    }
  }
}

int sub_menu(int unit, const UnitItemCounts& counts, ItemList items) {
  const ItemRects rects = draw_sub_menu(unit, counts, items);
  return sub_menu_choice(rects, shown_items(unit, counts, items));
}

void run_unit_menu(const MainCaptions& captions, const FunctionTable& functions, int unit, ItemList items,
                   std::span<const UnitActivity> activities) {
  const int last_item = unit_item_counts[static_cast<std::size_t>(unit)];
  while (true) {
    clear_unit_screen();
    unit_preview(captions, functions[static_cast<std::size_t>(unit)], unit);
    const int choice = sub_menu(unit, unit_item_counts, items);
    if (choice == last_item || choice == esc_choice) return;
    const auto index = static_cast<std::size_t>(choice - 1);
    if (choice >= 1 && index < activities.size() && activities[index])
      activities[index](screen_layout.exercise_panels, items);
  }
}
