// The demonstration of a family of curves: the pupil types a value on one of
// five rows and sees its curve; D overlays the next one, Z turns through the
// summary pages, any other key clears the frame, Esc returns to the menu.
#include "demonstration.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "answering.h"
#include "hanzi.h"
#include "platform.h"

namespace {

constexpr int heading_row = 1, heading_col = 16;
constexpr int subtitle_row = 3, subtitle_col = 15;
constexpr int counter_row = 5;  // the curve number
constexpr int glyph_width = 8;  // the 8x8 font
// A base or an exponent needs few characters: eleven cells, which end inside
// the screen's frame from every demonstration's field (x + 110 <= 630).
constexpr int value_field_len = 10;
// The cleared band of a row's field reaches from 2 pixels before its first
// cell to the end of its last, 2 above and 10 below the text line (the
// cursor's line).
constexpr int field_band_left = 2, field_band_top = 2, field_band_bottom = 10;

// Step A: a fresh screen with the frame and the texts, no curve.
void compose_screen(const Demonstration& demo, const Activity& activity, const Counter& curve_number) {
  const Label heading[] = {{heading_row, heading_col, activity.title}, {subtitle_row, subtitle_col, activity.item}};
  compose_page(demo.frame, heading);
  curve_number.draw_label();
  draw_texts(demo.formula);
  draw_labels({&demo.prompt, 1});
}

void draw_row_label(const Demonstration& demo, int row) { draw_text({demo.label_x, entry_row_y(row)}, demo.label); }

// Step C: reads the row's field until it holds a number the demonstration
// accepts; a malformed text or a refused value sounds two bells and is read
// again from a cleared field. Nothing when the pupil leaves with Esc.
std::optional<float> read_value(const Demonstration& demo, int row, AnswerBuffer& answer) {
  const int y = entry_row_y(row);
  for (;;) {
    clear_rect(demo.field_x - field_band_left, y - field_band_top, demo.field_x + field_cell_width * (answer.len() + 1),
               y + field_band_bottom);
    if (!read_answer(demo.field_x, y, answer, close_on_esc)) return std::nullopt;
    const std::optional<float> value = read_number_answer(answer.text());
    if (value && demo.accepts(*value)) return *value;
    bell();
    bell();
  }
}

// The screen rectangle of a curve's label: beside the point of its curve,
// its nearest corner or side label_gap pixels away, anywhere on the screen
// (it may stand outside the graph viewport, beyond the curve's end).
Rect curve_label_box(const Demonstration& demo, double value, const CurveLabel& label) {
  constexpr int label_gap = 2;
  set_graph_viewport(screen_layout.exercise_panels);
  const PlotPixel at = plot_pixel(demo.frame, label.at_x, function_of(demo.curve)(label.at_x, value, 0, 0));
  const Rect graph = graph_viewport(screen_layout.exercise_panels);
  const int x = graph.left + at.x, y = graph.top + at.y;
  const int width = glyph_width * static_cast<int>(std::strlen(label.text));
  const int left_of = x - label_gap - width, right_of = x + label_gap + 1;
  const int above = y - label_gap - glyph_width, middle = y - glyph_width / 2, below = y + label_gap + 1;
  const auto box_at = [width](int left, int top) { return Rect{left, top, left + width - 1, top + glyph_width - 1}; };
  switch (label.side) {
    case Beside::above_left:
      return box_at(left_of, above);
    case Beside::above_right:
      return box_at(right_of, above);
    case Beside::right:
      return box_at(right_of, middle);
    case Beside::below_right:
      return box_at(right_of, below);
    case Beside::left:
      return box_at(left_of, middle);
  }
  return box_at(right_of, middle);
}

void show_page(const Demonstration& demo, const SummaryPage& page) {
  compose_page(page.graph ? std::optional(demo.frame) : std::nullopt);
  if (page.graph) {
    set_graph_viewport(screen_layout.exercise_panels);
    setcolor(value_colour);
    for (double value : page.values) plot_curve({function_of(demo.curve), value}, demo.frame);
    // Each label on cleared cells, so that no curve runs through its text.
    for (std::size_t i = 0; i < page.labels.size(); ++i) {
      const Rect box = curve_label_box(demo, page.values[i], page.labels[i]);
      clear_rect(box.left, box.top, box.right, box.bottom);
      draw_text({box.left, box.top}, page.labels[i].text);
    }
    // The texts stand in the right two thirds of the screen.
    setviewport(getmaxx() / 3, 0, getmaxx(), getmaxy(), 1);
  }
  draw_labels(page.texts);
  if (page.mark.text) draw_texts({&page.mark, 1}, text_colour);
  full_screen_viewport();
  read_key_or_press();
  clearviewport();
}

// The state a demonstration keeps from its start until Esc.
struct DemoRun {
  int background = getbkcolor();
  int curve_number = 1;
  int row = 0;
  Counter number_text{number_counter, counter_row};
};

// Step E: the key prompt, as often as Z brings the pupil back to it. Returns
// the first key that is not Z.
std::optional<int> await_key(const Demonstration& demo, const Activity& activity, DemoRun& run) {
  const int cursor_y = 16 * demo.key_prompt.row;
  for (;;) {
    draw_labels({&demo.key_prompt, 1});
    draw_cursor(demo.cursor_x, cursor_y, value_colour);
    const std::optional<int> key = read_key_or_press();
    if (key == key_code::esc) return key;
    if (demo.erases_cursor) draw_cursor(demo.cursor_x, cursor_y, run.background);
    if (!is_letter_key(key, 'z')) return key;
    for (const SummaryPage& page : demo.pages) show_page(demo, page);
    // The frame comes back empty with the first row's label; the row and the
    // curve number stay as they were.
    compose_screen(demo, activity, run.number_text);
    draw_row_label(demo, 0);
    run.number_text.show(run.curve_number);
  }
}

}  // namespace

bool accepts_exponential_base(float a) {
  constexpr double least_distance_from_one = 0.0001;
  return a > 0.0f && std::fabs(static_cast<double>(a) - 1.0) >= least_distance_from_one;
}

void run_demonstration(const Demonstration& demo, const Activity& activity) {
  DemoRun run;
  AnswerBuffer answer{value_field_len};
  compose_screen(demo, activity, run.number_text);
  for (;;) {
    draw_row_label(demo, run.row);
    run.number_text.show(run.curve_number);
    const std::optional<float> value = read_value(demo, run.row, answer);
    if (!value) return;
    plot_in_graph({demo.curve, demo.frame, {*value, 0, 0}});
    const std::optional<int> key = await_key(demo, activity, run);
    if (key == key_code::esc) return;
    ++run.curve_number;
    run.number_text.erase();
    if (is_letter_key(key, 'd')) {
      run.row = next_entry_row(run.row);
    } else {
      run.row = 0;
      compose_screen(demo, activity, run.number_text);
    }
  }
}
