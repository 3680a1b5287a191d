// The main menu: eight boxes in two rows of four and the free graphing choice
// in the panel below them, a red highlight moved with the arrow keys.
#include <algorithm>

#include "hanzi.h"
#include "input.h"
#include "key_codes.h"
#include "menus.h"
#include "platform.h"

namespace {

constexpr int background = page_background;
constexpr int name_colour = text_colour;
constexpr int boxes_per_row = main_box_count / 2;

// Inset of a box's picture area: left, top, right, bottom.
constexpr int picture_inset = 20;
constexpr int picture_bottom_inset = 50;

// The end box's name cell; the others' row is counted up from their bottom.
constexpr int end_name_row = 5, end_name_col = 4;
constexpr int name_rows_above_bottom = 2, name_col = 3;

constexpr const char* credit_line = "学习函数　从图像开始"_gb;
constexpr int credit_row = 26, credit_col = 13;

constexpr int highlight_margin = -3;

// The choices of the panel below the boxes: free graphing in a box below
// the end box, the practice of the day in one below the first box of the
// second row, each name in the cells at its box's middle (beside the credit
// line's row).
constexpr int panel_box_inset = 8, panel_box_drop = 14;
constexpr int panel_name_row = 26, free_name_col = 33, practice_name_col = 3;
constexpr int first_box_of_second_row = boxes_per_row;

Rect panel_box(int above) {
  const Rect& box = screen_layout.menu_boxes[static_cast<std::size_t>(above)];
  return {box.left + panel_box_inset, box.bottom + panel_box_drop, std::min(box.right, getmaxx()) - panel_box_inset - 2,
          getmaxy() - panel_box_drop};
}

}  // namespace

Rect free_graph_box() { return panel_box(end_box); }
Rect practice_box() { return panel_box(first_box_of_second_row); }

namespace {

void draw_panel_choices() {
  frame_rect(free_graph_box(), 0, frame_colour, NORM_WIDTH);
  frame_rect(practice_box(), 0, frame_colour, NORM_WIDTH);
  full_screen_viewport();
  draw_hanzi(panel_name_row, free_name_col, name_colour, free_graph_name);
  draw_hanzi(panel_name_row, practice_name_col, name_colour, practice_name);
}

bool in_panel(int box) { return box == free_graph_choice || box == practice_choice; }

void draw_name(int box_index, const char* name) {
  const Rect& box = screen_layout.menu_boxes[static_cast<std::size_t>(box_index)];
  setviewport(box.left, box.top, box.right, box.bottom, 1);
  if (box_index == end_box)
    draw_hanzi(end_name_row, end_name_col, name_colour, name);
  else
    draw_hanzi((box.bottom - box.top) / 16 - name_rows_above_bottom, name_col, name_colour, name);
}

void highlight(int box, int colour) {
  const Rect& rect = box == free_graph_choice ? free_graph_box()
                     : box == practice_choice ? practice_box()
                                              : screen_layout.menu_boxes[static_cast<std::size_t>(box)];
  frame_rect(rect, highlight_margin, colour, THICK_WIDTH);
}

// The box an arrow key leads to: Up and Down to the other row, Left and
// Right round the ring of all eight boxes in index order. Down from the
// second row leads to the panel's choice below (the practice of the day
// from its left half, free graphing from its right half), Left and Right
// move between the two, Up goes back to the box the panel was reached from.
int next_box(int box, int key, int above_panel) {
  if (in_panel(box)) {
    if (key == key_code::up) return above_panel;
    return box == free_graph_choice ? practice_choice : free_graph_choice;
  }
  if (key == key_code::down && box >= boxes_per_row)
    return box < boxes_per_row + boxes_per_row / 2 ? practice_choice : free_graph_choice;
  switch (key) {
    case key_code::up:
    case key_code::down:
      return box < boxes_per_row ? box + boxes_per_row : box - boxes_per_row;
    case key_code::left:
      return (box + main_box_count - 1) % main_box_count;
    default:
      return (box + 1) % main_box_count;
  }
}

// The box at screen pixel (x, y), or -1 beside them all (the title strip,
// the credit line).
int box_at(int x, int y) {
  if (contains(free_graph_box(), x, y)) return free_graph_choice;
  if (contains(practice_box(), x, y)) return practice_choice;
  for (int box = 0; box < main_box_count; ++box)
    if (contains(screen_layout.menu_boxes[static_cast<std::size_t>(box)], x, y)) return box;
  return -1;
}

}  // namespace

void draw_main_menu() {
  full_screen_viewport();
  setbkcolor(background);
  clearviewport();
  title_bar(program_title);
  frame_box(screen_layout.menu_boxes, whole_screen_box, 0, frame_colour, NORM_WIDTH);
  for (int box = 0; box < main_box_count; ++box) frame_box(screen_layout.menu_boxes, box, 0, frame_colour, NORM_WIDTH);
  for (std::size_t box = 0; box < units.size(); ++box)
    for (const PictureCurve& curve : units[box].picture)
      draw_menu_picture(screen_layout.menu_boxes[box], picture_inset, picture_bottom_inset, curve);
  for (int box = 0; box < main_box_count; ++box) draw_name(box, main_captions[static_cast<std::size_t>(box)]);
  full_screen_viewport();
  draw_hanzi(credit_row, credit_col, name_colour, credit_line);
  draw_panel_choices();
}

void draw_pupil_name(const std::string& name) {
  // Half a row below the credit line's, in the panel's middle.
  constexpr int drop = 8, row = 27, col = 11;
  setviewport(0, drop, getmaxx(), getmaxy(), 1);
  const std::string line = name.empty() ? std::string("未记名　Ｎ：输入名字"_gb) : "学生："_gb + name + "　Ｎ：改名"_gb;
  draw_hanzi(row, col, name_colour, line.c_str());
  full_screen_viewport();
}

void draw_menu_picture(const Rect& area, int inset, int bottom_inset, const PictureCurve& curve) {
  setviewport(area.left + inset, area.top + inset, area.right - inset, area.bottom - bottom_inset, 1);
  draw_thumbnail(curve_of(curve.curve), curve.curve.frame, curve.colour);
  full_screen_viewport();
}

int main_menu_choice(int colour) {
  int box = 0, above_panel = end_box;
  highlight(box, colour);
  while (true) {
    const InputEvent input = read_input();
    if (input.kind == InputEvent::Kind::pointer) {
      const int pressed = box_at(input.x, input.y);
      if (pressed < 0) continue;
      highlight(box, background);
      box = pressed;
      highlight(box, colour);
      return box;
    }
    const int key = input.code;
    switch (key) {
      case key_code::enter:
        return box;
      case key_code::esc:
        return esc_choice;
      case key_code::up:
      case key_code::down:
      case key_code::left:
      case key_code::right:
        if (in_panel(box) && key == key_code::down) {
          bell();
          break;
        }
        highlight(box, background);
        if (!in_panel(box)) above_panel = box;
        box = next_box(box, key, above_panel);
        highlight(box, colour);
        break;
      default:
        if (char_code(key) == 'r' || char_code(key) == 'R') return record_choice;
        if (char_code(key) == 'n' || char_code(key) == 'N') return name_choice;
        bell();
    }
  }
}
