// The coordinate frame of the exercise pages and the pair of axes it shares
// with the thumbnails.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "graphing.h"
#include "layout.h"
#include "number_text.h"
#include "platform.h"
#include "plot_scale.h"
#include "screen_texts.h"

namespace {

// The graph viewport's inset from the graph panel.
constexpr int inset_left = 50, inset_top = 20, inset_right = 260, inset_bottom = 60;

constexpr int rule_y = 288;  // the rule above the bottom panel
constexpr int arrow_size = 3;
constexpr int label_offset = 8;      // labels sit this far right of or below an axis
constexpr int label_width = 10;      // "x" stands this far left of the arrow head
constexpr int x_unit_label_dx = 40;  // the "1" of x = 1, right of the origin

constexpr int half_glyph = 4;

struct AxisText {
  int x, y;  // the 8x8 cell's top-left corner in the graph viewport
  const char* text;
};

// "1" where the unit lies on the axis: below x = 1 on the logarithmic frame,
// left of y = 1 on the exponential one, and centred on both units of the
// equal-unit frames, which thus show that the units are alike.
std::vector<AxisText> unit_labels(const Frame& frame, ViewSize size, Origin origin) {
  switch (frame.unit_labels) {
    case UnitLabels::x_one:
      return {{origin.x + x_unit_label_dx, origin.y + label_offset, "1"}};
    case UnitLabels::y_one:
      return {{origin.x - label_width, origin.y * 3 / 4, "1"}};
    case UnitLabels::both: {
      const FrameMap map = plot_frame(frame, size);
      const int unit = static_cast<int>(size.height / map.y_units);
      return {{origin.x + unit - half_glyph, origin.y + label_offset, "1"},
              {origin.x - label_width, origin.y - unit - half_glyph, "1"}};
    }
    default:
      return {};
  }
}

// The axes' letters beside their arrow heads.
std::array<AxisText, 2> axis_letters(ViewSize size, Origin origin) {
  return {{{size.width - label_width, origin.y + label_offset, "x"}, {origin.x + label_offset, 0, "y"}}};
}

// The frame's own texts besides the axes' letters: its unit's "1"s and the
// origin's "0".
std::vector<AxisText> frame_texts(const Frame& frame, ViewSize size, Origin origin) {
  std::vector<AxisText> texts = unit_labels(frame, size, origin);
  texts.push_back({origin.x - label_offset, origin.y + label_offset, "0"});
  return texts;
}

}  // namespace

Rect graph_viewport(const ExercisePanels& panels) {
  const Rect& p = panels[graph_panel];
  return {p.left + inset_left, p.top + inset_top, p.right - inset_right, p.bottom - inset_bottom};
}

void set_graph_viewport(const ExercisePanels& panels) {
  const Rect r = graph_viewport(panels);
  setviewport(r.left, r.top, r.right, r.bottom, 1);
}

void draw_axis_pair(ViewSize size, Origin origin) {
  const PictureTexts picture;  // the axis letters are not read out
  const int w = size.width, h = size.height;
  line(0, origin.y, w, origin.y);
  line(origin.x, 0, origin.x, h);
  for (const AxisText& t : axis_letters(size, origin)) outtextxy(t.x, t.y, t.text);
  line(w, origin.y, w - arrow_size, origin.y - arrow_size);
  line(w, origin.y, w - arrow_size, origin.y + arrow_size);
  line(origin.x, 0, origin.x - arrow_size, arrow_size);
  line(origin.x, 0, origin.x + arrow_size, arrow_size);
}

void draw_axes(const Frame& frame) {
  const PictureTexts picture;  // nor its numbers
  full_screen_viewport();
  setcolor(frame_colour);
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  line(0, rule_y, getmaxx(), rule_y);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);

  set_graph_viewport(screen_layout.exercise_panels);
  const ViewSize size = current_view_size();
  const Origin origin = plot_origin(frame, size);
  draw_axis_pair(size, origin);
  for (const AxisText& t : frame_texts(frame, size, origin)) outtextxy(t.x, t.y, t.text);
  draw_numbered_ticks(frame, origin, origin.y + label_offset);
  full_screen_viewport();
}

std::vector<Rect> axis_text_boxes(const Frame& frame) {
  set_graph_viewport(screen_layout.exercise_panels);
  const ViewSize size = current_view_size();
  const Rect graph = graph_viewport(screen_layout.exercise_panels);
  full_screen_viewport();
  const Origin origin = plot_origin(frame, size);
  std::vector<AxisText> texts = frame_texts(frame, size, origin);
  for (const AxisText& t : axis_letters(size, origin)) texts.push_back(t);
  std::vector<Rect> boxes;
  for (const AxisText& t : texts) {
    const int left = graph.left + t.x, top = graph.top + t.y;
    boxes.push_back({left, top, left + 8 * static_cast<int>(std::string_view(t.text).size()) - 1, top + 7});
  }
  return boxes;
}

namespace {

constexpr int tick_half = 2;     // a tick mark runs this far either side of its axis
constexpr int glyph_width = 8;   // of the 8x8 font
constexpr int number_gap = 4;    // between an axis and its numbers
constexpr int number_space = 2;  // at least between two numbers along an axis

constexpr int tick_digits = 6;  // significant digits of a tick's number

int text_width(const std::string& text) { return glyph_width * static_cast<int>(text.size()); }

// Writes the text at (left, top) and keeps where it went.
void write_number(int left, int top, const std::string& text, std::vector<Rect>& written) {
  outtextxy(left, top, text.c_str());
  written.push_back({left, top, left + text_width(text) - 1, top + glyph_width - 1});
}

}  // namespace

double round_tick_step(double units, int pixels, int min_pixels) {
  const double least = units * min_pixels / pixels;
  double step = std::pow(10.0, std::floor(std::log10(least)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (step * factor >= least) return step * factor;
  }
  return step * 10;
}

std::vector<Rect> draw_numbered_axes(const Frame& frame, int colour) {
  const PictureTexts picture;  // the axis letters and numbers are not read out
  const ViewSize size = current_view_size();
  const FrameMap map = plot_frame(frame, size);
  const int w = size.width, h = size.height;
  const int axis_x = pixel_coord(pixel_across(map, size, 0)), axis_y = pixel_coord(pixel_up(map, size, 0));
  const bool x_axis_shown = axis_y >= 0 && axis_y <= h, y_axis_shown = axis_x >= 0 && axis_x <= w;
  // Where the marks and numbers of each axis stand: on it, or at the edge.
  const int marks_y = std::clamp(axis_y, 0, h), marks_x = std::clamp(axis_x, 0, w);
  const int numbers_y = std::min(marks_y + number_gap, h - glyph_width);
  std::vector<Rect> written;
  setcolor(colour);
  if (x_axis_shown) {
    line(0, axis_y, w, axis_y);
    line(w, axis_y, w - arrow_size, axis_y - arrow_size);
    line(w, axis_y, w - arrow_size, axis_y + arrow_size);
    write_number(w - label_width, axis_y - label_offset - half_glyph, "x", written);
  }
  if (y_axis_shown) {
    line(axis_x, 0, axis_x, h);
    line(axis_x, 0, axis_x - arrow_size, arrow_size);
    line(axis_x, 0, axis_x + arrow_size, arrow_size);
    write_number(axis_x + label_offset, 0, "y", written);
  }
  if (x_axis_shown && y_axis_shown) write_number(axis_x - label_offset, axis_y + number_gap, "0", written);
  const std::vector<Rect> numbers = draw_numbered_ticks(frame, {marks_x, marks_y}, numbers_y);
  written.insert(written.end(), numbers.begin(), numbers.end());
  return written;
}

std::vector<Rect> draw_numbered_ticks(const Frame& frame, Origin marks, int numbers_y) {
  std::vector<Rect> written;
  const ViewSize size = current_view_size();
  const FrameMap map = plot_frame(frame, size);
  const PlotWindow window = frame_window(frame, size.width, size.height);
  const int w = size.width, h = size.height;
  const int marks_x = marks.x, marks_y = marks.y;
  const double step = frame.tick_step;
  // No ticks, or more than one a pixel: none drawn.
  if (!(step > 0) || (window.right - window.left) / step > w || (window.top - window.bottom) / step > h) return written;
  // Numbers at every n-th mark, n the fewest that keeps them apart (marks
  // closer than a number is wide or high, as in the quadratic frame's 25 y
  // units, are numbered every second one or less often).
  const double across = w * step / (window.right - window.left), up = h * step / (window.top - window.bottom);
  const auto every = [](double spacing, int room) {
    return std::max(1, static_cast<int>(std::ceil((room + number_space) / spacing)));
  };
  // The widest number along the x axis sets how many are left out: 9998
  // and 10000 must keep apart as well as 9996 and 9998.
  std::string text;
  int widest = 0;
  for (double k = std::ceil(window.left / step); k * step < window.right; ++k)
    widest = std::max(widest, text_width(number_text(k * step, tick_digits)));
  const int x_every = every(across, widest), y_every = every(up, glyph_width);
  for (double k = std::ceil(window.left / step); k * step < window.right; ++k) {
    if (k == 0) continue;
    const int px = pixel_coord(pixel_across(map, size, k * step));
    line(px, marks_y - tick_half, px, marks_y + tick_half);
    if (static_cast<long long>(k) % x_every != 0) continue;
    text = number_text(k * step, tick_digits);
    const int left = px - text_width(text) / 2;
    if (left >= 0 && left + text_width(text) <= w - label_width - glyph_width)
      write_number(left, numbers_y, text, written);
  }
  for (double k = std::ceil(window.bottom / step); k * step < window.top; ++k) {
    if (k == 0) continue;
    const int py = pixel_coord(pixel_up(map, size, k * step));
    line(marks_x - tick_half, py, marks_x + tick_half, py);
    if (static_cast<long long>(k) % y_every != 0) continue;
    text = number_text(k * step, tick_digits);
    // Left of the axis, or right of it where the left has no room; never on
    // the row of the x axis's numbers and its "0".
    int left = marks_x - number_gap - text_width(text);
    if (left < 0) left = marks_x + number_gap + 1;
    const int top = py - half_glyph;
    const bool on_numbers_row = top < numbers_y + glyph_width && top + glyph_width > numbers_y;
    if (top >= glyph_width + 2 && top + glyph_width <= h && !on_numbers_row) write_number(left, top, text, written);
  }
  return written;
}
