// The demonstration of a family of curves: the pupil types a value on one of
// five rows and sees its curve; D overlays the next one, Z turns through the
// summary pages, any other key clears the frame, Esc returns to the menu.
#include "answering.h"
#include "hanzi.h"
#include "platform.h"
#include "shared_activities.h"

namespace {

constexpr int heading_row = 1, heading_col = 16;
constexpr int subtitle_row = 3, subtitle_col = 15;
constexpr int counter_row = 5;
constexpr int curve_number_y = 86;
constexpr int value_field_len = 30;
// The cleared band of a row's field reaches from 2 pixels before its first
// cell to 100 pixels after, 2 above and 10 below the text line.
constexpr int field_band_left = 2, field_band_right = 100, field_band_top = 2, field_band_bottom = 10;

// Step A: a fresh screen with the frame and the texts, no curve.
void compose_screen(const Demonstration& demo, ItemList items) {
  compose_page(demo.curve);
  draw_hanzi(heading_row, heading_col, hanzi_colour, items[0]);
  draw_hanzi(subtitle_row, subtitle_col, hanzi_colour, items[1]);
  draw_hanzi(counter_row, counter_col, hanzi_colour, number_counter);
  draw_texts(demo.formula);
  draw_hanzi(demo.prompt.row, demo.prompt.col, hanzi_colour, demo.prompt.text);
}

void draw_row_label(const Demonstration& demo, int row) {
  setcolor(white);
  outtextxy(demo.label_x, entry_row_y(row), demo.label);
}

// Step C: reads the row's field until the value is accepted; a refused one
// sounds two bells and is read again from a cleared field.
float read_value(const Demonstration& demo, int row, AnswerBuffer& answer) {
  const int y = entry_row_y(row);
  for (;;) {
    clear_rect(demo.field_x - field_band_left, y - field_band_top, demo.field_x + field_band_right,
               y + field_band_bottom);
    read_answer(demo.field_x, y, answer);
    float k = 0, value = 0;
    parse_linear_answer(answer.text(), k, value);
    if (demo.accepts(value)) return value;
    bell();
    bell();
  }
}

void show_page(const Demonstration& demo, const SummaryPage& page, const ExercisePanels& panels) {
  full_screen_viewport();
  clearviewport();
  draw_screen_frame();
  if (page.graph) {
    draw_axes(demo.curve);
    set_graph_viewport(panels);
    setcolor(white);
    for (double value : page.values)
      plot_curve(function_table[static_cast<std::size_t>(demo.curve)], demo.curve, value, 0, 0, 0, 0);
    draw_texts(page.labels);
    // The texts stand in the right two thirds of the screen.
    setviewport(getmaxx() / 3, 0, getmaxx(), getmaxy(), 1);
  }
  draw_hanzi_texts(page.texts);
  if (page.mark.text) draw_texts({&page.mark, 1}, hanzi_colour);
  full_screen_viewport();
  getch();
  clearviewport();
}

// The state a demonstration keeps from its start until Esc.
struct DemoRun {
  int background = getbkcolor();
  int curve_number = 1;
  int row = 0;
  ShownNumber number_text{counter_number_x, curve_number_y};
};

// Step E: the key prompt, as often as Z brings the pupil back to it. Returns
// the first key that is not Z.
int await_key(const Demonstration& demo, const ExercisePanels& panels, ItemList items, DemoRun& run) {
  const int cursor_y = 16 * demo.key_prompt.row;
  for (;;) {
    draw_hanzi(demo.key_prompt.row, demo.key_prompt.col, hanzi_colour, demo.key_prompt.text);
    draw_cursor(demo.cursor_x, cursor_y, white);
    const int key = read_key();
    if (key == esc_key) return key;
    if (demo.erases_cursor) draw_cursor(demo.cursor_x, cursor_y, run.background);
    if (!is_letter_key(key, 'z')) return key;
    for (const SummaryPage& page : demo.pages) show_page(demo, page, panels);
    // The frame comes back empty with the first row's label; the row and the
    // curve number stay as they were.
    compose_screen(demo, items);
    draw_row_label(demo, 0);
    run.number_text.show(run.curve_number);
  }
}

}  // namespace

void run_demonstration(const Demonstration& demo, const ExercisePanels& panels, ItemList items) {
  DemoRun run;
  AnswerBuffer answer{value_field_len};
  compose_screen(demo, items);
  for (;;) {
    draw_row_label(demo, run.row);
    run.number_text.show(run.curve_number);
    const float value = read_value(demo, run.row, answer);
    plot_unit_curve(panels, demo.curve, value);
    const int key = await_key(demo, panels, items, run);
    if (key == esc_key) return;
    ++run.curve_number;
    run.number_text.erase(run.background);
    if (is_letter_key(key, 'd')) {
      run.row = next_entry_row(run.row);
    } else {
      run.row = 0;
      compose_screen(demo, items);
    }
  }
}
