// The unit menu screen: the unit's picture and name on the left half, its
// numbered items on the right half, and the loop that runs the chosen item.
#include <algorithm>
#include <cstring>

#include "attempt.h"
#include "hanzi.h"
#include "input.h"
#include "key_codes.h"
#include "menus.h"
#include "platform.h"

namespace {

constexpr int background = page_background;  // of the right half, under an item's highlight

// Inset of the screen left uncleared: the border holding the white frame.
constexpr int border = 2;

// The picture area inside the left half: left/top/right inset, bottom inset.
constexpr int picture_inset = 60;
constexpr int picture_bottom_inset = 140;
// The name cell: its row counted up from the half's bottom, its column.
constexpr int name_rows_above_bottom = 5, name_col = 7;

// Inside the right half: the cleared area's inset, the title cell, the
// items' first text row and the rows from one item to the next.
constexpr int items_inset = 2;
constexpr int title_row = 2, title_col = 7;
constexpr int item_row_step = 2;
// Item i's rectangle, relative to the right half: from (16, 32 (i + 1)),
// 288 wide and 20 high, its text from x = 18. The highlight takes the 2
// pixels round the rectangle.
constexpr int item_text_left = 18;
constexpr int item_rect_left = 16, item_rect_width = 288, item_rect_height = 20, item_rect_step = 32;
constexpr int text_inset = item_text_left - item_rect_left;
constexpr int highlight_margin = 2;
// The half's thick frame covers its last 2 columns; a highlight keeps 3
// columns of background from it, so no item's text may run further right
// than this many pixels before the half's right edge.
constexpr int frame_width = 2, highlight_clearance = 3;
constexpr int item_text_right_inset = frame_width + highlight_clearance + highlight_margin + text_inset;

// Top-row digits 1-9 have scan codes 2-10.
constexpr int first_digit_scan = 2, last_digit_scan = 10;

// How many items a unit's menu shows: those of the list, as far as the
// rectangles hold them.
int shown_items(ItemList items) {
  if (items.empty()) return 0;
  return std::min(static_cast<int>(items.size()) - 1, max_menu_items);
}

// Where a menu's items stand, in screen x: their text column and their
// rectangles' left and right edges. The usual column holds items of up to
// 18 characters; a menu with a longer one moves its column left until that
// item ends where the highlight still clears the frame, and widens its
// rectangles to hold it.
struct ItemColumn {
  int text_left, rect_left, rect_right;
};

ItemColumn item_column(ItemList items, int count) {
  const Rect& half = screen_layout.menu_boxes[unit_right_half_box];
  int widest = 0;
  for (int i = 1; i <= count; ++i)
    widest = std::max(widest, 16 * static_cast<int>(std::strlen(items[static_cast<std::size_t>(i)]) / 2));
  const int text_left = std::min(half.left + item_text_left, half.right - item_text_right_inset + 1 - widest);
  return {text_left, std::min(half.left + item_rect_left, text_left - text_inset),
          std::max(half.left + item_rect_left + item_rect_width, text_left + widest - 1 + text_inset)};
}

// The item whose rectangle holds screen pixel (x, y), 0 for none.
int item_at(const ItemRects& rects, int count, int x, int y) {
  for (int i = 1; i <= count; ++i)
    if (contains(rects[static_cast<std::size_t>(i)], x, y)) return i;
  return 0;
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

void unit_preview(const Unit& unit) {
  frame_box(screen_layout.menu_boxes, unit_left_half_box, 0, BLACK, NORM_WIDTH);
  clearviewport();
  frame_box(screen_layout.menu_boxes, unit_left_half_box, 0, frame_colour, NORM_WIDTH);
  for (const PictureCurve& curve : unit.picture)
    draw_menu_picture(screen_layout.menu_boxes[unit_left_half_box], picture_inset, picture_bottom_inset, curve);
  frame_box(screen_layout.menu_boxes, unit_left_half_box, 0, BLACK, NORM_WIDTH);
  const Rect& half = screen_layout.menu_boxes[unit_left_half_box];
  draw_hanzi((half.bottom - half.top) / 16 - name_rows_above_bottom, name_col, text_colour, unit.name);
}

ItemRects draw_sub_menu(ItemList items) {
  full_screen_viewport();
  frame_box(screen_layout.menu_boxes, unit_right_half_box, 0, frame_colour, THICK_WIDTH);
  const Rect& half = screen_layout.menu_boxes[unit_right_half_box];
  setviewport(half.left + items_inset, half.top + items_inset, half.right - items_inset, half.bottom - items_inset, 0);
  clearviewport();
  ItemRects rects{};
  if (items.empty()) return rects;
  draw_hanzi(title_row, title_col, text_colour, items[0]);
  const int count = shown_items(items);
  const ItemColumn column = item_column(items, count);
  setviewport(column.text_left, half.top + items_inset, half.right - items_inset, half.bottom - items_inset, 1);
  for (int i = 1; i <= count; ++i) {
    draw_hanzi(item_row_step * i + 2, 0, text_colour, items[static_cast<std::size_t>(i)]);
    const int top = half.top + item_rect_step * (i + 1);
    rects[static_cast<std::size_t>(i)] = {column.rect_left, top, column.rect_right, top + item_rect_height};
  }
  if (count > 0) highlight(rects, 1, highlight_colour);
  return rects;
}

int sub_menu_choice(const ItemRects& rects, int count) {
  int item = 1;
  while (true) {
    const InputEvent input = read_input();
    if (input.kind == InputEvent::Kind::pointer) {
      const int pressed = item_at(rects, count, input.x, input.y);
      if (pressed == 0) continue;
      highlight(rects, item, background);
      item = pressed;
      highlight(rects, item, highlight_colour);
      return item;
    }
    const int key = input.code;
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

int sub_menu(ItemList items) {
  const ItemRects rects = draw_sub_menu(items);
  return sub_menu_choice(rects, shown_items(items));
}

void run_unit_menu(const Unit& unit) {
  const int last_item = static_cast<int>(unit.items.size()) - 1;
  while (true) {
    clear_unit_screen();
    unit_preview(unit);
    const int choice = sub_menu(unit.items);
    if (choice == last_item || choice == esc_choice) return;
    const auto index = static_cast<std::size_t>(choice - 1);
    if (choice < 1 || index >= unit.activities.size() || !unit.activities[index].run) continue;
    const Activity& activity = unit.activities[index];
    open_activity({unit.name, activity.item});
    activity.run(activity);
  }
}
