// The graph-translation unit: its menu and three lessons. Each lesson shows a
// page of rules, then example pages on which a curve slides across the frame,
// one step a second. One routine runs all three from their tables.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "activity.h"
#include "answering.h"
#include "graphing.h"
#include "hanzi.h"
#include "layout.h"
#include "platform.h"
#include "units.h"

namespace {

constexpr int title_row = 2, title_col = 16;
constexpr int rule_page_subtitle_row = 5;
constexpr int example_page_subtitle_row = 4;
constexpr int example_word_row = 5, example_word_col = 32;
// The number after "例" on its row's middle line, as the counters stand: not raised.
constexpr int example_number_x = 536, example_number_y = 86;

// A shift pair as plot_curve takes it: positive x moves right, positive y up.
struct Shift {
  float x, y;
};

// A Chinese line in colour 14; where it has a blank cell for the small "2"
// (an exponent or a logarithm's base), the pixel where the "2" goes.
struct TextLine {
  int row, col;
  const char* text;
  std::optional<Point> two = std::nullopt;
};

// ---- the marker: a measuring line with its label "2" -------------------------------

// Drawn beside the axis of the shift, from the frame's origin as far as the
// shift in the frame's units, with a short line back to the axis at its end;
// the label "2" stands in a gap at the line's middle, as on a measured
// drawing. A sideways line runs below the x axis's labels and an upward one
// well right of the y axis, clear of the curves near the axis, so that the
// label cannot be read as a tick label of either axis.
constexpr int sideways_offset = 26;  // below the x axis; its labels end 16 below
constexpr int upward_offset = 24;    // right of the y axis
constexpr int glyph_size = 8;
constexpr int label_gap = 2;
constexpr int gap_half = glyph_size / 2 + label_gap;  // the line stops this far from its middle
constexpr const char* marker_label = "2";

// ---- the lessons' tables ---------------------------------------------------------

// One animated step of an example page: its two lines of text and the
// curve's slide (start, one frame a second, final); the marker at its end
// shows the slide, final - start.
struct Stage {
  std::array<TextLine, 2> lines;
  Shift start;
  std::span<const Shift> frames;
  Shift final_shift;
};

struct ExamplePage {
  const char* number;  // "1", "2"; nullptr for a page without "例" and number
  TextLine heading;
  std::span<const Stage> stages;
  Label end_prompt;
  bool esc_leaves;  // Esc at the end prompt leaves the lesson; other keys go on
};

// The curve's frame is also the frame drawn under it.
struct Lesson {
  int subtitle_col;
  std::span<const TextLine> rules;
  PlottedCurve curve;
  std::span<const ExamplePage> examples;
};

constexpr Label esc_prompt{leave_row, leave_col, leave_text};
constexpr Label parabola_return_prompt{24, 28, "任何键返回！"_gb};
constexpr Label logarithm_return_prompt{24, 25, "任意键返回！"_gb};

// y = x^2 in a frame of about 14 pixels a unit across and up: a shift of 2
// is 28 pixels either way.
constexpr PlottedCurve parabola{Curve::quadratic, Frame::parabola_lesson, {1, 0, 0}};
constexpr TextLine parabola_source{10, 28, "是把ｙ＝ｘ　的图像"_gb, Point{528, 154}};

// y = f(x+M): the graph of y = f(x) moved M units to the left when M > 0, to
// the right when M < 0; so y = (x-2)^2 lies 2 units right of y = x^2.
constexpr TextLine horizontal_rules[] = {
    {9, 5, "函数ｙ＝ｆ（ｘ＋Ｍ）是把ｙ＝ｆ（ｘ）的图像平移Ｍ个单位．"_gb},
    {12, 5, "当Ｍ＞０时，图像向左平移Ｍ个单位．"_gb},
    {15, 5, "当Ｍ＜０时，图像向右平移｜Ｍ｜个单位．"_gb},
};
constexpr Shift right_frames[] = {{0.5f, 0}, {1.0f, 0}, {1.5f, 0}, {2.0f, 0}};
constexpr Shift left_frames[] = {{-0.5f, 0}, {-1.0f, 0}, {-1.5f, 0}, {-2.0f, 0}};
constexpr Stage right_stage[] = {
    {{parabola_source, {12, 28, "向右平移２个单位．"_gb}}, {0, 0}, right_frames, {2.0f, 0}}};
constexpr Stage left_stage[] = {
    {{parabola_source, {12, 28, "向左平移２个单位．"_gb}}, {0, 0}, left_frames, {-2.0f, 0}}};
constexpr ExamplePage horizontal_examples[] = {
    {"1", {7, 28, "ｙ＝（ｘ－２）　的图像："_gb, Point{560, 106}}, right_stage, esc_prompt, true},
    {"2", {7, 28, "ｙ＝（ｘ＋２）　的图像："_gb, Point{560, 106}}, left_stage, parabola_return_prompt, false},
};
constexpr Lesson horizontal_lesson{13, horizontal_rules, parabola, horizontal_examples};

// y = f(x)+M
constexpr TextLine vertical_rules[] = {
    {9, 5, "函数ｙ＝ｆ（ｘ）＋Ｍ是把ｙ＝ｆ（ｘ）的图像平移Ｍ个单位．"_gb},
    {12, 5, "当Ｍ＞０时，图像向上平移Ｍ个单位．"_gb},
    {15, 5, "当Ｍ＜０时，图像向下平移｜Ｍ｜个单位．"_gb},
};
constexpr Shift up_frames[] = {{0, 0.2f}, {0, 0.6f}, {0, 1.0f}, {0, 1.4f}, {0, 1.8f}};
constexpr Shift down_frames[] = {{0, -0.2f}, {0, -0.6f}, {0, -1.0f}, {0, -1.4f}, {0, -1.8f}};
constexpr Stage up_stage[] = {{{parabola_source, {12, 28, "向上平移２个单位．"_gb}}, {0, 0}, up_frames, {0, 2.0f}}};
constexpr Stage down_stage[] = {
    {{parabola_source, {12, 28, "向下平移２个单位．"_gb}}, {0, 0}, down_frames, {0, -2.0f}}};
constexpr ExamplePage vertical_examples[] = {
    {"1", {7, 28, "ｙ＝ｘ　＋２的图像："_gb, Point{496, 106}}, up_stage, esc_prompt, true},
    {"2", {7, 28, "ｙ＝ｘ　－２的图像："_gb, Point{496, 106}}, down_stage, parabola_return_prompt, false},
};
constexpr Lesson vertical_lesson{13, vertical_rules, parabola, vertical_examples};

// y = f(x+M)+N, on y = log2 x, in a frame of 20.6 pixels a unit across and
// up whose x runs from -1.6 to 6.6: the curve moves 2 right, then 2 up, and
// each copy runs down beside its asymptote to the frame's bottom edge.
constexpr TextLine combined_rules[] = {
    {9, 5, "函数ｙ＝ｆ（ｘ＋Ｍ）＋Ｎ是把ｙ＝ｆ（ｘ）的图像："_gb}, {12, 5, "当Ｍ＞０时，图像先向左平移Ｍ个单位．"_gb},
    {14, 5, "当Ｍ＜０时，图像先向右平移｜Ｍ｜个单位．"_gb},        {17, 5, "当Ｎ＞０时，图像再向上平移Ｎ个单位．"_gb},
    {19, 5, "当Ｎ＜０时，图像再向下平移｜Ｎ｜个单位．"_gb},
};
constexpr PlottedCurve logarithm_base_2{Curve::logarithm, Frame::logarithm_lesson, {2, 0, 0}};
constexpr Shift sideways_frames[] = {{0.5f, 0}, {1.0f, 0}, {1.5f, 0}};
constexpr Shift upward_frames[] = {{2.0f, 0.2f}, {2.0f, 0.7f}, {2.0f, 1.2f}, {2.0f, 1.7f}};
constexpr Stage combined_stages[] = {
    {{TextLine{10, 22, "是把ｙ＝ｌｏｇ　ｘ的图像"_gb, Point{472, 172}}, {12, 22, "先向右平移２个单位．"_gb}},
     {0, 0},
     sideways_frames,
     {2.0f, 0}},
    {{TextLine{14, 22, "再把ｙ＝ｌｏｇ　（ｘ－２）的图像"_gb, Point{472, 236}}, {16, 22, "向上平移２个单位．"_gb}},
     {2.0f, 0},
     upward_frames,
     {2.0f, 2.0f}},
};
constexpr ExamplePage combined_examples[] = {
    {nullptr,
     {7, 22, "ｙ＝ｌｏｇ　（ｘ－２）＋２的图像："_gb, Point{440, 124}},
     combined_stages,
     logarithm_return_prompt,
     false},
};
constexpr Lesson combined_lesson{11, combined_rules, logarithm_base_2, combined_examples};

// ---- drawing -------------------------------------------------------------------

void set_viewport(const Rect& r) { setviewport(r.left, r.top, r.right, r.bottom, 1); }

void draw_line(const TextLine& line) {
  draw_hanzi(line.row, line.col, text_colour, line.text);
  if (line.two) draw_text(*line.two, "2", text_colour);
}

void plot_shifted(const PlottedCurve& curve, Shift shift) {
  plot_curve(curve_of(curve), curve.frame, shift.x, shift.y);
}

// Draws the curve at its start, then each frame for a second, erasing it by
// drawing it again in the background colour (nothing under it is restored),
// then the final curve. The graph viewport stays selected.
void shift_animation(const PlottedCurve& curve, const Rect& graph, Shift start, std::span<const Shift> frames,
                     Shift final_shift, int background) {
  set_viewport(graph);
  setcolor(value_colour);
  plot_shifted(curve, start);
  full_screen_viewport();
  for (const Shift frame : frames) {
    set_viewport(graph);
    plot_shifted(curve, frame);
    sleep_seconds(1);
    setcolor(background);
    plot_shifted(curve, frame);
    setcolor(value_colour);
    full_screen_viewport();
  }
  set_viewport(graph);
  plot_shifted(curve, final_shift);
}

// The marker of the slide from `start` to `end`, in white, in the graph
// viewport: along x for a sideways slide, along y for one up or down.
void shift_marker(const Rect& graph, Frame frame, Shift start, Shift end) {
  set_viewport(graph);
  setcolor(value_colour);
  const PlotPixel o = plot_pixel(frame, 0, 0);
  const PlotPixel tip = plot_pixel(frame, end.x - start.x, end.y - start.y);
  if (end.x != start.x) {
    const int y = o.y + sideways_offset, middle = (o.x + tip.x) / 2;
    line(std::min(o.x, tip.x), y, middle - gap_half, y);
    line(middle + gap_half, y, std::max(o.x, tip.x), y);
    line(tip.x, o.y, tip.x, y);
    outtextxy(middle - glyph_size / 2, y - glyph_size / 2, marker_label);
  } else {
    const int x = o.x + upward_offset, middle = (o.y + tip.y) / 2;
    line(x, std::min(o.y, tip.y), x, middle - gap_half);
    line(x, middle + gap_half, x, std::max(o.y, tip.y));
    line(o.x, tip.y, x, tip.y);
    outtextxy(x - glyph_size / 2, middle - glyph_size / 2, marker_label);
  }
}

struct Run {
  const Lesson& lesson;
  Rect graph;
  int background;
  const char* title;
  const char* subtitle;
};

// Every page: the title and the subtitle on the row given.
void compose_lesson_page(const Run& run, std::optional<Frame> axes, int subtitle_row) {
  const Label heading[] = {{title_row, title_col, run.title}, {subtitle_row, run.lesson.subtitle_col, run.subtitle}};
  compose_page(axes, heading);
}

void rule_page(const Run& run) {
  compose_lesson_page(run, std::nullopt, rule_page_subtitle_row);
  for (const TextLine& rule : run.lesson.rules) draw_line(rule);
  wait_at(continue_line);
}

// One example page; false when the pupil leaves the lesson with Esc.
bool example_page(const Run& run, const ExamplePage& page) {
  compose_lesson_page(run, run.lesson.curve.frame, example_page_subtitle_row);
  if (page.number) {
    draw_hanzi(example_word_row, example_word_col, text_colour, "例"_gb);
    draw_text({example_number_x, example_number_y}, page.number);
  }
  draw_line(page.heading);
  for (const Stage& stage : page.stages) {
    wait_at(continue_line);
    for (const TextLine& line : stage.lines) draw_line(line);
    shift_animation(run.lesson.curve, run.graph, stage.start, stage.frames, stage.final_shift, run.background);
    shift_marker(run.graph, run.lesson.curve.frame, stage.start, stage.final_shift);
    full_screen_viewport();
  }
  const Label& end = page.end_prompt;
  draw_hanzi(end.row, end.col, text_colour, end.text);
  if (!page.esc_leaves) {
    read_key_or_press();
    return true;
  }
  if (read_key_or_press() == key_code::esc) return false;
  draw_hanzi(end.row, end.col, run.background, end.text);
  return true;
}

void run_lesson(const Lesson& lesson, const Activity& activity) {
  const Run run{lesson, graph_viewport(screen_layout.exercise_panels), getbkcolor(), activity.title, activity.item};
  rule_page(run);
  for (const ExamplePage& page : lesson.examples)
    if (!example_page(run, page)) return;
}

}  // namespace

void horizontal_shift_lesson(const Activity& activity) { run_lesson(horizontal_lesson, activity); }

void vertical_shift_lesson(const Activity& activity) { run_lesson(vertical_lesson, activity); }

void combined_shift_lesson(const Activity& activity) { run_lesson(combined_lesson, activity); }
