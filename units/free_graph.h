// The free graphing page (自由作图): its state and its keys, apart from the
// keyboard loop, so that tests drive it a key at a time.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity.h"
#include "answering.h"
#include "expression.h"
#include "formula_notation.h"
#include "gb2312.h"
#include "units.h"

inline constexpr std::size_t max_free_curves = 6;
inline constexpr int max_formula_length = 28;  // characters of a formula
inline constexpr int max_x_length = 10;

// The short messages, with two bells.
inline constexpr const char* malformed_message = "式子有误，请改正"_gb;
inline constexpr const char* unknown_name_message = "没有这个函数："_gb;  // the name follows
inline constexpr const char* not_in_view_message = "此范围内没有图像"_gb;
inline constexpr const char* six_curves_message = "最多画六条曲线"_gb;
inline constexpr const char* malformed_x_message = "ｘ的值有误"_gb;

// A parameter's steps, in tenths: F3 and F4 move it by a half, with Shift
// by a tenth, between -10 and 10; each starts at 1.
inline constexpr int parameter_step = 5, parameter_fine_step = 1;
inline constexpr int parameter_start = 10, parameter_limit = 100;

// Where the view stands: the point in its middle and how far it is zoomed,
// 2^zoom times the units of the start up the viewport.
struct FreeView {
  double centre_x = 0, centre_y = 0;
  int zoom = 0;
  double span() const;  // y units up the viewport
};

// One drawn curve: the text as typed, its reading, its textbook notation and
// its colour.
struct FreeCurve {
  std::string text;
  Expression formula;
  Notation notation;
  int colour;
};

// A point marked on a curve after F5, with its label as a textbook writes it
// ("(1,-4)", "(1.414,0)").
struct MarkedPoint {
  SpecialPoint point;
  std::string label;
};

class FreeGraphPage {
 public:
  FreeGraphPage();
  // The whole page from scratch.
  void draw();
  // Acts on one key (nothing for a press); false for Esc when the page is
  // left.
  bool handle_key(std::optional<int> key);

  const std::vector<FreeCurve>& curves() const { return curves_; }
  const FreeView& view() const { return view_; }
  std::optional<double> marked_x() const { return mark_x_; }
  const char* message() const { return message_; }
  // The parameters' values (a b c h k) and the one F3 and F4 move.
  ParameterValues parameters() const;
  std::optional<std::size_t> chosen_parameter() const { return chosen_; }
  // The special points in view, as F5 marks them; empty while they are off.
  const std::vector<MarkedPoint>& marked_points() const { return points_; }

 private:
  std::unique_ptr<EntryField> make_formula_field();
  CurveFunction function_of(const FreeCurve& curve) const;
  std::vector<std::size_t> used_parameters() const;
  void find_points();
  void draw_graph();
  void draw_table() const;
  void draw_panel() const;
  void draw_parameters(int first_row) const;
  void draw_fields() const;
  void draw_field_text(Point at, const AnswerBuffer& buffer, bool cursor) const;
  void show_message(const char* text, std::string name = {});
  void draw_message(int colour) const;
  Point message_name_at() const;
  void clear_message();
  void type_key(int code);
  void draw_typed_formula();
  void mark_typed_x();
  void open_x_field();
  void close_x_field();
  void zoom(int steps);
  void move(int arrow);
  void remove_curves(std::size_t from);
  void choose_parameter();
  void step_parameter(int tenths);

  AnswerBuffer formula_buffer_, x_buffer_;
  std::unique_ptr<EntryField> formula_field_, x_field_;
  std::vector<FreeCurve> curves_;
  FreeView view_;
  std::optional<double> mark_x_;
  std::string mark_text_;                 // the marked x as typed
  std::optional<Expression> mark_value_;  // and read: x=h follows h
  bool typing_x_ = false;
  std::array<int, parameter_names.size()> tenths_;
  std::optional<std::size_t> chosen_;
  bool points_on_ = false, table_on_ = false;
  std::vector<MarkedPoint> points_;
  const char* message_ = nullptr;
  std::string message_name_;  // after the unknown name's message
};
