// Free graphing: y = any formula in x, typed by the pupil or the teacher,
// drawn in a frame with equal units that zooms and moves; up to six curves
// at once, each in its own colour and listed with its formula as a textbook
// writes it. The parameters a b c h k move with F2 F3 F4, F5 marks the
// special points, F6 shows a table of values.
#include "free_graph.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "activity.h"
#include "answering.h"
#include "expression.h"
#include "formula_drawing.h"
#include "hanzi.h"
#include "input.h"
#include "key_codes.h"
#include "number_text.h"
#include "platform.h"
#include "textbook.h"

namespace {

// ---- places on the screen ---------------------------------------------------------

constexpr Rect graph_rect{16, 16, 368, 368};  // the viewport of the frame: 352 x 352
constexpr int list_x = 384;                   // the curves' formulas, right of the graph
constexpr int list_right = 624;
constexpr int first_list_row = 3;  // two rows of cells a curve
constexpr int panel_col = list_x / 16;
constexpr int title_row = 1;
constexpr Point formula_label{20, 388}, formula_field{40, 388};
constexpr Point x_label{20, 412}, x_field{40, 412};
constexpr int page_message_row = 27, message_col = 1;
constexpr int help_row = 20;  // below the six curves' rows and five parameters' rows
constexpr int notation_y = 436, notation_step = 14;
constexpr int glyph = 8, cell = 16, text_dy = 4;  // an 8x8 text stands 4 pixels down its row of cells

constexpr int axes_colour = LIGHTGRAY;  // so that a white curve stands out
constexpr int frame_line_colour = WHITE;
// Neighbours in the list differ in hue and brightness on a projector: white
// and yellow, light green and light cyan are never next to each other.
constexpr std::array<int, max_free_curves> curve_colours = {WHITE,    LIGHTMAGENTA, LIGHTGREEN,
                                                            LIGHTRED, LIGHTCYAN,    YELLOW};
constexpr int chosen_colour = YELLOW;  // the frame round the parameter F3 and F4 move

constexpr const char* no_value_text = "无值"_gb;
// The keys, each line a few of them: the key in the 8x8 font, what it does
// in Chinese after it.
struct KeyHelp {
  const char* keys;
  const char* does;
};
using HelpLine = std::array<KeyHelp, 2>;
// The key that opens the x field, as the back end passes it on: Tab, or on
// the web page (whose Tab moves the focus) Ins and its keypad's x值 button.
constexpr KeyHelp mark_key_help = {"Tab", "输入ｘ，标出点"_gb};
constexpr KeyHelp mark_key_help_without_tab = {"Ins", "或ｘ值：标出点"_gb};
constexpr std::size_t mark_key_line = 3, mark_key_place = 1;
constexpr std::array<HelpLine, 7> help_lines = {{
    {{{"Enter", "画出曲线"_gb}, {"Esc", "返回"_gb}}},
    {{{"Del", "删去最后一条"_gb}, {"End", "全部清除"_gb}}},
    {{{"PgUp/PgDn", "缩放"_gb}, {"", "方向键：移动"_gb}}},
    {{{"Home", "复原"_gb}, mark_key_help}},
    {{{"F2", "选参数"_gb}, {"F3/F4", "减／加０．５"_gb}}},
    {{{"Shift+F3/F4", "减／加０．１"_gb}, {"", ""}}},
    {{{"F5", "特殊点"_gb}, {"F6", "数值表"_gb}}},
}};
constexpr std::array<const char*, 2> notation_lines = {
    "sqrt(x) abs(x) ln(x) e pi",
    "lg(x) log(2,x) sin cos tan",
};

// ---- the view -----------------------------------------------------------------------

constexpr double home_span = 20;  // y units up the viewport at the start: -10..10 both ways
constexpr int closest_zoom = -7, farthest_zoom = 7;
constexpr int min_tick_pixels = 32;
// The centre stays within this many spans of the origin, so that single-
// precision samples still step across the view.
constexpr double farthest_centre_spans = 1000;
// Samples across the viewport's height: about one every 0.7 pixels.
constexpr double samples_per_span = 512;
// Where the check for a value in view looks: four times a pixel column.
constexpr int checks_per_pixel = 4;
// The special points' grid: two steps a pixel column.
constexpr int point_samples_per_pixel = 2;
// At most this many points are marked (a sine zoomed far out has hundreds):
// the first curves' first.
constexpr std::size_t most_marked_points = 40;

int graph_width() { return graph_rect.right - graph_rect.left; }
int graph_height() { return graph_rect.bottom - graph_rect.top; }

// The plane as the page's graph shows it: what a curve looks like, where
// the zoom and the moves have taken it.
Frame view_frame(const FreeView& view) {
  const double span = view.span();
  Frame frame = Frame::centred_view(view.centre_x, view.centre_y, static_cast<float>(span),
                                    round_tick_step(span, graph_height(), min_tick_pixels));
  frame.sample_step = span / samples_per_span;
  return frame;
}

PlotWindow view_window(const FreeView& view) { return frame_window(view_frame(view), graph_width(), graph_height()); }

// True when the curve has a value inside the view somewhere.
bool seen_in(const CurveFunction& f, const PlotWindow& window) {
  const int samples = checks_per_pixel * graph_width();
  for (int i = 0; i <= samples; ++i) {
    const double x = window.left + (window.right - window.left) * i / samples;
    const double y = f(x);
    if (y >= window.bottom && y <= window.top) return true;
  }
  return false;
}

void two_bells() {
  bell();
  bell();
}

// A value in at most `chars` characters: exact where it is, else with as
// many figures as fit.
std::string fitted_text(double v, std::size_t chars) {
  std::string text = computed_number_text(v);
  for (int figures = 6; text.size() > chars && figures >= 1; --figures) text = number_text(v, figures);
  return text;
}

// ---- the legend in textbook notation ------------------------------------------------

// ---- labels in the graph ----------------------------------------------------------

// Room for 8x8 labels in the graph's viewport: each beside its point, off
// the axis numbers, the crosses and the labels placed before it.
class LabelRoom {
 public:
  explicit LabelRoom(std::vector<Rect> taken) : taken_(std::move(taken)) {}
  void take(const Rect& r) { taken_.push_back(r); }
  // Right above the point, right below, left above, left below: the first
  // place that is free and inside; nothing when none is.
  std::optional<Point> place(PlotPixel at, int chars) {
    constexpr int gap = 5;
    const int width = glyph * chars;
    const Point places[] = {{at.x + gap, at.y - gap - glyph},
                            {at.x + gap, at.y + gap},
                            {at.x - gap - width, at.y - gap - glyph},
                            {at.x - gap - width, at.y + gap}};
    for (const Point& p : places) {
      const Rect r{p.x, p.y, p.x + width - 1, p.y + glyph - 1};
      if (r.left < 1 || r.top < 1 || r.right >= graph_width() || r.bottom >= graph_height()) continue;
      if (std::any_of(taken_.begin(), taken_.end(), [&r](const Rect& t) {
            return r.left <= t.right && t.left <= r.right && r.top <= t.bottom && t.top <= r.bottom;
          }))
        continue;
      taken_.push_back(r);
      return p;
    }
    return std::nullopt;
  }

 private:
  std::vector<Rect> taken_;
};

constexpr int cross_arm = 3;

Rect cross_rect(PlotPixel at) { return {at.x - cross_arm, at.y - cross_arm, at.x + cross_arm, at.y + cross_arm}; }

void draw_cross(PlotPixel at, int colour) {
  setcolor(colour);
  line(at.x - cross_arm, at.y, at.x + cross_arm, at.y);
  line(at.x, at.y - cross_arm, at.x, at.y + cross_arm);
}

void draw_label(LabelRoom& room, PlotPixel at, const std::string& text, int colour) {
  if (const std::optional<Point> p = room.place(at, static_cast<int>(text.size()))) {
    setcolor(colour);
    outtextxy(p->x, p->y, text.c_str());
  }
}

// A line of the keys' help on the row of cells, from the panel's left.
void draw_help_line(int row, const HelpLine& help) {
  int col = panel_col;
  for (const KeyHelp& k : help) {
    if (*k.keys) {
      draw_text({cell * col, cell * row + text_dy}, k.keys, text_colour);
      col = col_after(cell * col, k.keys);
    }
    draw_hanzi(row, col, text_colour, k.does);
    col += static_cast<int>(std::string_view(k.does).size() / 2) + 1;
  }
}

// ---- the table of values ------------------------------------------------------------

constexpr int table_left = graph_rect.left + 8, table_top = graph_rect.top + 16;
constexpr int table_x_chars = 6, table_value_chars = 5;
constexpr int table_first_column = table_left + 56, table_column_width = 48;
constexpr int table_row_height = 24;
constexpr int table_half_rows = 4;  // ticks either side of the marked x
// A marked x this close to a tick, in ticks, is on it.
constexpr double tick_rounding = 1e-9;

}  // namespace

double FreeView::span() const { return home_span * std::ldexp(1.0, zoom); }

FreeGraphPage::FreeGraphPage()
    : formula_buffer_(max_formula_length), x_buffer_(max_x_length), formula_field_(make_formula_field()) {
  tenths_.fill(parameter_start);
}

std::unique_ptr<EntryField> FreeGraphPage::make_formula_field() {
  return std::make_unique<EntryField>(formula_field.x, formula_field.y, formula_buffer_, formula_chars);
}

ParameterValues FreeGraphPage::parameters() const {
  ParameterValues p{};
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = tenths_[i] / 10.0;
  return p;
}

CurveFunction FreeGraphPage::function_of(const FreeCurve& curve) const {
  return CurveFunction([&formula = curve.formula, p = parameters()](double x) { return formula.at(x, p); });
}

std::vector<std::size_t> FreeGraphPage::used_parameters() const {
  std::vector<std::size_t> used;
  for (std::size_t i = 0; i < parameter_names.size(); ++i)
    if (std::any_of(curves_.begin(), curves_.end(), [i](const FreeCurve& c) { return c.formula.uses_parameter(i); }))
      used.push_back(i);
  return used;
}

void FreeGraphPage::draw() {
  full_screen_viewport();
  setbkcolor(page_background);
  clearviewport();
  frame_box(screen_layout.menu_boxes, whole_screen_box, 0, frame_line_colour, THICK_WIDTH);
  setcolor(frame_line_colour);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  rectangle(graph_rect.left - 1, graph_rect.top - 1, graph_rect.right + 1, graph_rect.bottom + 1);
  find_points();
  if (table_on_)
    draw_table();
  else
    draw_graph();
  draw_panel();
  draw_fields();
  if (message_) draw_message(text_colour);
  setcolor(value_colour);
}

void FreeGraphPage::find_points() {
  points_.clear();
  if (!points_on_ || curves_.empty()) return;
  std::vector<CurveFunction> functions;
  for (const FreeCurve& c : curves_) functions.push_back(function_of(c));
  std::vector<SpecialPoint> found =
      find_special_points(functions, view_window(view_), point_samples_per_pixel * graph_width());
  if (found.size() > most_marked_points) found.resize(most_marked_points);
  for (const SpecialPoint& p : found)
    points_.push_back({p, "(" + computed_number_text(p.x) + "," + computed_number_text(p.y) + ")"});
}

void FreeGraphPage::draw_graph() {
  setviewport(graph_rect.left, graph_rect.top, graph_rect.right, graph_rect.bottom, 1);
  const Frame frame = view_frame(view_);
  LabelRoom room(draw_numbered_axes(frame, axes_colour));
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  for (const FreeCurve& curve : curves_) {
    setcolor(curve.colour);
    plot_curve(function_of(curve), frame);
  }
  // The crosses first, so that no label covers one; then the labels: the
  // marked x's values, then the special points.
  struct Cross {
    PlotPixel at;
    std::string label;
    int colour;
  };
  std::vector<Cross> crosses;
  if (mark_x_)
    for (const FreeCurve& curve : curves_) {
      const double y = function_of(curve)(*mark_x_);
      if (std::isfinite(y)) crosses.push_back({plot_pixel(frame, *mark_x_, y), computed_number_text(y), curve.colour});
    }
  for (const MarkedPoint& p : points_)
    crosses.push_back({plot_pixel(frame, p.point.x, p.point.y), p.label, curves_[p.point.curve].colour});
  for (const Cross& c : crosses) {
    draw_cross(c.at, c.colour);
    room.take(cross_rect(c.at));
  }
  // One label for a point several curves share ((0,0) as two zeros and a
  // crossing).
  for (auto c = crosses.begin(); c != crosses.end(); ++c) {
    const bool repeated = std::any_of(crosses.begin(), c, [&c](const Cross& d) {
      return d.label == c->label && std::abs(d.at.x - c->at.x) <= cross_arm && std::abs(d.at.y - c->at.y) <= cross_arm;
    });
    if (!repeated) draw_label(room, c->at, c->label, c->colour);
  }
  full_screen_viewport();
}

// The marked x (or the tick nearest the view's middle) and the four ticks
// of the x axis either side of it, down the first column; each curve's y
// beside them in its colour.
void FreeGraphPage::draw_table() const {
  const Frame frame = view_frame(view_);
  const double step = frame.tick_step;
  const double middle = mark_x_ ? *mark_x_ : std::round(view_.centre_x / step) * step;
  draw_text({table_left, table_top}, "x", value_colour);
  for (std::size_t c = 0; c < curves_.size(); ++c)
    draw_text({table_first_column + table_column_width * static_cast<int>(c), table_top},
              ("y" + std::to_string(c + 1)).c_str(), curves_[c].colour);
  for (int k = -table_half_rows; k <= table_half_rows; ++k) {
    const int y = table_top + table_row_height * (k + table_half_rows + 1);
    // The ticks of the x axis nearest below and above the middle.
    const double x = k == 0  ? middle
                     : k < 0 ? (std::ceil(middle / step - tick_rounding) + k) * step
                             : (std::floor(middle / step + tick_rounding) + k) * step;
    if (k == 0) {
      setcolor(chosen_colour);
      rectangle(table_left - 4, y - 8, graph_rect.right - 4, y + 15);
    }
    const std::string x_text = k == 0 && mark_x_ ? mark_text_ : fitted_text(x, table_x_chars);
    draw_text({table_left, y}, x_text.c_str(), value_colour);
    for (std::size_t c = 0; c < curves_.size(); ++c) {
      const int left = table_first_column + table_column_width * static_cast<int>(c);
      const double v = function_of(curves_[c])(x);
      if (std::isfinite(v)) {
        draw_text({left, y}, fitted_text(v, table_value_chars).c_str(), curves_[c].colour);
      } else {
        draw_hanzi_at(left, y - text_dy, curves_[c].colour, no_value_text);
      }
    }
  }
}

void FreeGraphPage::draw_panel() const {
  draw_hanzi(title_row, panel_col, text_colour, free_graph_name);
  int row = first_list_row;
  for (const FreeCurve& curve : curves_) {
    draw_text({list_x, cell * row + text_dy}, "y=", curve.colour);
    draw_notation(list_x + 2 * glyph, cell * row + text_dy, curve.notation, curve.colour);
    if (mark_x_) {
      const double y = function_of(curve)(*mark_x_);
      if (std::isfinite(y))
        draw_text({list_x + cell, cell * (row + 1) + text_dy},
                  ("x=" + mark_text_ + " y=" + computed_number_text(y)).c_str(), curve.colour);
      else
        draw_hanzi(row + 1, panel_col + 1, curve.colour, no_value_text);
    }
    row += 2;
  }
  draw_parameters(row);
  for (std::size_t i = 0; i < help_lines.size(); ++i) {
    HelpLine line = help_lines[i];
    if (i == mark_key_line && !tab_reaches_program()) line[mark_key_place] = mark_key_help_without_tab;
    draw_help_line(help_row + static_cast<int>(i), line);
  }
  for (std::size_t i = 0; i < notation_lines.size(); ++i)
    draw_text({list_x, notation_y + notation_step * static_cast<int>(i)}, notation_lines[i]);
}

// One row a parameter in use: "h=2.5" and a bar from -10 to 10 with its
// value marked; a frame round the one F3 and F4 move.
void FreeGraphPage::draw_parameters(int first_row) const {
  constexpr int bar_left = list_x + 72, bar_right = list_x + 232;  // 8 pixels a unit
  constexpr int bar_middle = (bar_left + bar_right) / 2;
  int row = first_row;
  for (std::size_t i : used_parameters()) {
    const int top = cell * row, y = top + cell / 2;
    const std::string text = std::string(1, parameter_names[i]) + "=" + number_text(tenths_[i] / 10.0, 3);
    draw_text({list_x, top + text_dy}, text.c_str(), value_colour);
    setcolor(axes_colour);
    line(bar_left, y, bar_right, y);
    line(bar_left, y - 2, bar_left, y + 2);
    line(bar_middle, y - 2, bar_middle, y + 2);
    line(bar_right, y - 2, bar_right, y + 2);
    const int knob = bar_middle + (bar_right - bar_left) * tenths_[i] / (4 * parameter_limit);
    setcolor(value_colour);
    for (int dx = -1; dx <= 1; ++dx) line(knob + dx, y - 4, knob + dx, y + 4);
    if (chosen_ == i) {
      setcolor(chosen_colour);
      rectangle(list_x - 4, top, list_right, top + cell - 1);
    }
    ++row;
  }
  setcolor(value_colour);
}

void FreeGraphPage::draw_fields() const {
  draw_text(formula_label, "y=");
  draw_field_text(formula_field, formula_buffer_, !typing_x_);
  if (!typing_x_) return;
  draw_text(x_label, "x=");
  draw_field_text(x_field, x_buffer_, true);
}

void FreeGraphPage::draw_field_text(Point at, const AnswerBuffer& buffer, bool cursor) const {
  const std::string_view text = buffer.text();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c[2] = {text[i], 0};
    draw_text({at.x + field_cell_width * static_cast<int>(i), at.y}, c);
  }
  if (cursor) draw_cursor(at.x + field_cell_width * static_cast<int>(text.size()), at.y, field_colour);
}

void FreeGraphPage::show_message(const char* text, std::string name) {
  two_bells();
  message_ = text;
  message_name_ = std::move(name);
  draw_message(text_colour);
}

Point FreeGraphPage::message_name_at() const {
  return {cell * message_col + cell * static_cast<int>(std::string_view(message_).size() / 2),
          cell * page_message_row + text_dy};
}

void FreeGraphPage::draw_message(int colour) const {
  draw_hanzi(page_message_row, message_col, colour, message_);
  draw_text(message_name_at(), message_name_.c_str(), colour);
}

void FreeGraphPage::clear_message() {
  if (!message_) return;
  draw_message(getbkcolor());
  message_ = nullptr;
  message_name_.clear();
}

bool FreeGraphPage::handle_key(std::optional<int> key) {
  if (!key) return true;  // a press beside the keypad
  const int code = *key;
  clear_message();
  switch (code) {
    case key_code::esc:
      if (!typing_x_) return false;
      close_x_field();
      draw();
      return true;
    case key_code::enter:
      typing_x_ ? mark_typed_x() : draw_typed_formula();
      return true;
    case key_code::tab:
    case key_code::ins:  // the page's Tab moves the focus: its keypad sends Ins
      typing_x_ ? close_x_field() : open_x_field();
      draw();
      return true;
    case key_code::page_up:
      zoom(-1);
      return true;
    case key_code::page_down:
      zoom(+1);
      return true;
    case key_code::up:
    case key_code::down:
    case key_code::left:
    case key_code::right:
      move(code);
      return true;
    case key_code::home:
      view_ = {};
      draw();
      return true;
    case key_code::del:
      remove_curves(curves_.size() - 1);
      return true;
    case key_code::end:
      remove_curves(0);
      return true;
    case key_code::f2:
      choose_parameter();
      return true;
    case key_code::f3:
    case key_code::f4:
    case key_code::shift_f3:
    case key_code::shift_f4: {
      const int size = code == key_code::f3 || code == key_code::f4 ? parameter_step : parameter_fine_step;
      step_parameter(code == key_code::f3 || code == key_code::shift_f3 ? -size : size);
      return true;
    }
    case key_code::f5:
      points_on_ = !points_on_;
      draw();
      return true;
    case key_code::f6:
      table_on_ = !table_on_;
      draw();
      return true;
    default:
      type_key(code);
      return true;
  }
}

void FreeGraphPage::type_key(int code) {
  AnswerBuffer& buffer = typing_x_ ? x_buffer_ : formula_buffer_;
  EntryField& field = typing_x_ ? *x_field_ : *formula_field_;
  // The field never closes of itself: a character beyond its last cell but
  // one rings the bell, as any key the field does not take.
  if (char_code(code) >= ' ' && static_cast<int>(buffer.text().size()) >= buffer.len()) {
    bell();
    return;
  }
  field.handle_key(code);
}

void FreeGraphPage::draw_typed_formula() {
  const std::string text(formula_buffer_.text());
  if (text.empty()) {
    bell();
    return;
  }
  if (curves_.size() == max_free_curves) return show_message(six_curves_message);
  std::optional<Expression> formula = Expression::read_formula(text);
  if (!formula) {
    const std::string_view unknown = Expression::unknown_name(text);
    if (!unknown.empty()) return show_message(unknown_name_message, std::string(unknown));
    return show_message(malformed_message);
  }
  FreeCurve curve{text, *formula, formula_notation(*formula), curve_colours[curves_.size()]};
  if (!seen_in(function_of(curve), view_window(view_))) return show_message(not_in_view_message);
  curves_.push_back(std::move(curve));
  formula_field_ = make_formula_field();  // empty for the next formula
  draw();
}

void FreeGraphPage::mark_typed_x() {
  const std::optional<Expression> value = Expression::read_formula(x_buffer_.text());
  const double x = value && !value->has_x() ? value->at(0, parameters()) : NAN;
  if (!std::isfinite(x)) {
    if (x_buffer_.text().empty()) return bell();
    return show_message(malformed_x_message);
  }
  mark_x_ = x;
  mark_text_ = x_buffer_.text();
  mark_value_ = value;
  close_x_field();
  draw();
}

void FreeGraphPage::open_x_field() {
  typing_x_ = true;
  x_field_ = std::make_unique<EntryField>(x_field.x, x_field.y, x_buffer_, formula_chars);
}

void FreeGraphPage::close_x_field() {
  typing_x_ = false;
  x_field_.reset();
  x_buffer_.clear();
}

void FreeGraphPage::zoom(int steps) {
  FreeView zoomed = view_;
  zoomed.zoom += steps;
  const double farthest = farthest_centre_spans * zoomed.span();
  if (zoomed.zoom < closest_zoom || zoomed.zoom > farthest_zoom || std::fabs(zoomed.centre_x) > farthest ||
      std::fabs(zoomed.centre_y) > farthest)
    return bell();
  view_ = zoomed;
  draw();
}

void FreeGraphPage::move(int arrow) {
  // One tick a key, so that the numbers at the ticks stay round.
  const double step = view_frame(view_).tick_step;
  FreeView moved = view_;
  if (arrow == key_code::left) moved.centre_x -= step;
  if (arrow == key_code::right) moved.centre_x += step;
  if (arrow == key_code::down) moved.centre_y -= step;
  if (arrow == key_code::up) moved.centre_y += step;
  const double farthest = farthest_centre_spans * moved.span();
  if (std::fabs(moved.centre_x) > farthest || std::fabs(moved.centre_y) > farthest) return bell();
  view_ = moved;
  draw();
}

// From the curve `from` on, or all of them; with all of them a refused
// formula left in the field goes too.
void FreeGraphPage::remove_curves(std::size_t from) {
  const bool clears_field = from == 0 && !formula_buffer_.text().empty();
  if (curves_.empty() && !clears_field) return bell();
  if (!curves_.empty()) curves_.erase(curves_.begin() + static_cast<std::ptrdiff_t>(from), curves_.end());
  if (from == 0) formula_field_ = make_formula_field();
  const std::vector<std::size_t> used = used_parameters();
  if (chosen_ && std::find(used.begin(), used.end(), *chosen_) == used.end()) chosen_.reset();
  draw();
}

// The next parameter in use after the chosen one, round to the first.
void FreeGraphPage::choose_parameter() {
  const std::vector<std::size_t> used = used_parameters();
  if (used.empty()) return bell();
  const auto next = chosen_ ? std::upper_bound(used.begin(), used.end(), *chosen_) : used.begin();
  chosen_ = next == used.end() ? used.front() : *next;
  draw();
}

// F3 and F4 before F2 move the first parameter in use.
void FreeGraphPage::step_parameter(int tenths) {
  const std::vector<std::size_t> used = used_parameters();
  if (used.empty()) return bell();
  if (!chosen_) chosen_ = used.front();
  int& value = tenths_[*chosen_];
  if (std::abs(value + tenths) > parameter_limit) return bell();
  value += tenths;
  if (mark_value_) {
    const double x = mark_value_->at(0, parameters());
    mark_x_ = std::isfinite(x) ? std::optional(x) : std::nullopt;
  }
  draw();
}

void free_graph(ItemList /*items*/) {
  FreeGraphPage page;
  page.draw();
  while (page.handle_key(read_key_or_press())) {
  }
}
