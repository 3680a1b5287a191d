// Free graphing: y = any formula in x, typed by the pupil or the teacher,
// drawn in a frame with equal units that zooms and moves; up to six curves
// at once, each in its own colour and listed with its formula.
#include "free_graph.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "activity.h"
#include "answering.h"
#include "expression.h"
#include "hanzi.h"
#include "input.h"
#include "key_codes.h"
#include "platform.h"

namespace {

// ---- places on the screen ---------------------------------------------------------

constexpr Rect graph_rect{16, 16, 368, 368};  // the viewport of the frame: 352 x 352
constexpr int list_x = 384;                   // the curves' formulas, right of the graph
constexpr int first_list_row = 3;             // two rows of cells a curve
constexpr int panel_col = list_x / 16;
constexpr int title_row = 1;
constexpr Point formula_label{20, 388}, formula_field{40, 388};
constexpr Point x_label{20, 412}, x_field{40, 412};
constexpr int page_message_row = 27, message_col = 1;
constexpr int help_row = 16;
constexpr int notation_y = 388, notation_step = 14;

constexpr int axes_colour = 7;  // light grey, so that a white curve stands out
constexpr int frame_line_colour = 15;
constexpr std::array<int, max_free_curves> curve_colours = {15, 14, 10, 11, 13, 12};

constexpr const char* title = "自由作图"_gb;
constexpr const char* no_value_text = "无值"_gb;
constexpr std::array<const char*, 8> help_lines = {
    "回车：画出曲线"_gb, "Ｄｅｌ：删去最后一条"_gb, "Ｅｎｄ：全部清除"_gb,       "ＰｇＵｐ／ＰｇＤｎ：缩放"_gb,
    "方向键：移动"_gb,   "Ｈｏｍｅ：复原"_gb,       "Ｔａｂ：输入ｘ，标出点"_gb, "Ｅｓｃ：返回"_gb,
};
constexpr std::array<const char*, 3> notation_lines = {
    "sqrt(x) abs(x) ln(x)",
    "lg(x) log(a,x) e pi",
    "2x^2-1  2^x  1/x",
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

CurveFunction curve_function(const Expression& formula) {
  return CurveFunction([&formula](double x) { return formula.at(x); });
}

// True when the formula has a value inside the view somewhere.
bool seen_in(const Expression& formula, const PlotWindow& window) {
  const int samples = checks_per_pixel * graph_width();
  for (int i = 0; i <= samples; ++i) {
    const double x = window.left + (window.right - window.left) * i / samples;
    const double y = formula.at(x);
    if (y >= window.bottom && y <= window.top) return true;
  }
  return false;
}

void two_bells() {
  bell();
  bell();
}

std::string number_text(double v) { return format_text("%.5g", v); }

}  // namespace

double FreeView::span() const { return home_span * std::ldexp(1.0, zoom); }

FreeGraphPage::FreeGraphPage()
    : formula_buffer_(max_formula_length), x_buffer_(max_x_length), formula_field_(make_formula_field()) {}

std::unique_ptr<EntryField> FreeGraphPage::make_formula_field() {
  return std::make_unique<EntryField>(formula_field.x, formula_field.y, formula_buffer_, formula_chars);
}

void FreeGraphPage::draw() {
  full_screen_viewport();
  setbkcolor(page_background);
  clearviewport();
  frame_box(screen_layout.menu_boxes, whole_screen_box, 0, frame_line_colour, THICK_WIDTH);
  setcolor(frame_line_colour);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  rectangle(graph_rect.left - 1, graph_rect.top - 1, graph_rect.right + 1, graph_rect.bottom + 1);
  draw_graph();
  draw_panel();
  draw_fields();
  if (message_) draw_hanzi(page_message_row, message_col, text_colour, message_);
  setcolor(value_colour);
}

void FreeGraphPage::draw_graph() const {
  setviewport(graph_rect.left, graph_rect.top, graph_rect.right, graph_rect.bottom, 1);
  const Frame frame = view_frame(view_);
  draw_numbered_axes(frame, axes_colour);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  for (const FreeCurve& curve : curves_) {
    setcolor(curve.colour);
    plot_curve(curve_function(curve.formula), frame);
  }
  if (mark_x_) draw_marks(frame);
  full_screen_viewport();
}

// A cross on each curve's point at the marked x, its y beside it; a label
// that would cover an earlier one moves down below it.
void FreeGraphPage::draw_marks(const Frame& frame) const {
  constexpr int arm = 3, gap = 2, label_height = 9;
  std::vector<Rect> labels;
  for (const FreeCurve& curve : curves_) {
    const double y = curve.formula.at(*mark_x_);
    if (!std::isfinite(y)) continue;
    const PlotPixel at = plot_pixel(frame, *mark_x_, y);
    setcolor(curve.colour);
    line(at.x - arm, at.y, at.x + arm, at.y);
    line(at.x, at.y - arm, at.x, at.y + arm);
    const std::string text = number_text(y);
    Rect label{at.x + arm + gap, at.y - arm - 8, at.x + arm + gap + 8 * static_cast<int>(text.size()), at.y - arm};
    const auto covers = [&label](const Rect& r) {
      return label.left <= r.right && r.left <= label.right && label.top <= r.bottom && r.top <= label.bottom;
    };
    for (auto r = std::find_if(labels.begin(), labels.end(), covers); r != labels.end();
         r = std::find_if(labels.begin(), labels.end(), covers)) {
      label.top = r->bottom + 1;
      label.bottom = label.top + label_height - 1;
    }
    labels.push_back(label);
    outtextxy(label.left, label.top, text.c_str());
  }
}

void FreeGraphPage::draw_panel() const {
  draw_hanzi(title_row, panel_col, text_colour, title);
  for (std::size_t i = 0; i < curves_.size(); ++i) {
    const FreeCurve& curve = curves_[i];
    const int row = first_list_row + 2 * static_cast<int>(i);
    draw_text({list_x, 16 * row + 4}, ("y=" + curve.text).c_str(), curve.colour);
    if (!mark_x_) continue;
    const double y = curve.formula.at(*mark_x_);
    if (std::isfinite(y))
      draw_text({list_x + 16, 16 * (row + 1) + 4}, ("x=" + number_text(*mark_x_) + " y=" + number_text(y)).c_str(),
                curve.colour);
    else
      draw_hanzi(row + 1, panel_col + 1, curve.colour, no_value_text);
  }
  for (std::size_t i = 0; i < help_lines.size(); ++i)
    draw_hanzi(help_row + static_cast<int>(i), panel_col, text_colour, help_lines[i]);
  for (std::size_t i = 0; i < notation_lines.size(); ++i)
    draw_text({list_x, notation_y + notation_step * static_cast<int>(i)}, notation_lines[i]);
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

void FreeGraphPage::show_message(const char* text) {
  two_bells();
  message_ = text;
  draw_hanzi(page_message_row, message_col, text_colour, message_);
}

void FreeGraphPage::clear_message() {
  if (!message_) return;
  draw_hanzi(page_message_row, message_col, getbkcolor(), message_);
  message_ = nullptr;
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
  if (!formula) return show_message(malformed_message);
  if (!seen_in(*formula, frame_window(view_frame(view_), graph_width(), graph_height())))
    return show_message(not_in_view_message);
  curves_.push_back({text, *formula, curve_colours[curves_.size()]});
  formula_field_ = make_formula_field();  // empty for the next formula
  draw();
}

void FreeGraphPage::mark_typed_x() {
  const std::optional<Expression> value = Expression::read_formula(x_buffer_.text());
  const double x = value && !value->has_x() ? value->at(0) : NAN;
  if (!std::isfinite(x)) {
    if (x_buffer_.text().empty()) return bell();
    return show_message(malformed_x_message);
  }
  mark_x_ = x;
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

void FreeGraphPage::remove_curves(std::size_t from) {
  if (curves_.empty()) return bell();
  curves_.erase(curves_.begin() + static_cast<std::ptrdiff_t>(from), curves_.end());
  draw();
}

void free_graph(ItemList /*items*/) {
  FreeGraphPage page;
  page.draw();
  while (page.handle_key(read_key_or_press())) {
  }
}
