// The free graphing page (自由作图): its state and its keys, apart from the
// keyboard loop, so that tests drive it a key at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity.h"
#include "answering.h"
#include "expression.h"
#include "gb2312.h"
#include "units.h"

inline constexpr std::size_t max_free_curves = 6;
inline constexpr int max_formula_length = 28;  // characters of a formula
inline constexpr int max_x_length = 10;

// The short messages, with two bells.
inline constexpr const char* malformed_message = "式子有误，请改正"_gb;
inline constexpr const char* not_in_view_message = "此范围内没有图像"_gb;
inline constexpr const char* six_curves_message = "最多画六条曲线"_gb;
inline constexpr const char* malformed_x_message = "ｘ的值有误"_gb;

// Where the view stands: the point in its middle and how far it is zoomed,
// 2^zoom times the units of the start up the viewport.
struct FreeView {
  double centre_x = 0, centre_y = 0;
  int zoom = 0;
  double span() const;  // y units up the viewport
};

// One drawn curve: the text as typed, its reading and its colour.
struct FreeCurve {
  std::string text;
  Expression formula;
  int colour;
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

 private:
  std::unique_ptr<EntryField> make_formula_field();
  void draw_graph() const;
  void draw_marks(const Frame& frame) const;
  void draw_panel() const;
  void draw_fields() const;
  void draw_field_text(Point at, const AnswerBuffer& buffer, bool cursor) const;
  void show_message(const char* text);
  void clear_message();
  void type_key(int code);
  void draw_typed_formula();
  void mark_typed_x();
  void open_x_field();
  void close_x_field();
  void zoom(int steps);
  void move(int arrow);
  void remove_curves(std::size_t from);

  AnswerBuffer formula_buffer_, x_buffer_;
  std::unique_ptr<EntryField> formula_field_, x_field_;
  std::vector<FreeCurve> curves_;
  FreeView view_;
  std::optional<double> mark_x_;
  bool typing_x_ = false;
  const char* message_ = nullptr;
};
