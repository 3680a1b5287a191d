// The demonstration of a family of curves, shared by the power, exponential
// and logarithm units: each unit describes its demonstration with the tables
// below (texts, positions, curve, value check, summary pages); the routine
// does the rest. Internal to units/.
#pragma once

#include <array>
#include <span>

#include "activity.h"

inline constexpr const char* demo_key_text = "按Ｄ叠加，按Ｚ总结，ＥＳＣ返回，其它键继续！"_gb;
inline constexpr Label any_key_line{24, 20, "任意键继续！"_gb};

// Which way from a point of its curve a label stands: its nearest corner (or
// the middle of its nearest side) a small gap from the point.
enum class Beside { above_left, above_right, right, below_right, left };

// The label of a summary page's curve, beside the point (at_x, f(at_x)) of
// its own curve, in the frame's units. The points are where the curves are
// far apart: where each leaves the graph, so that the label stands just
// outside it, at the curve's end.
struct CurveLabel {
  const char* text;  // white, on cleared cells
  double at_x;
  Beside side;
};

// A Z page: either a graph of three curves with their labels beside the
// texts in the text viewport (the right two thirds of the screen), or a page
// of texts alone on the whole screen.
struct SummaryPage {
  bool graph;
  std::array<double, 3> values;      // coefficient p1 of each curve
  std::array<CurveLabel, 3> labels;  // of the curve of the same place
  std::span<const Label> texts;      // yellow
  Text8 mark;                        // yellow, after the texts; no text: none
};

// A demonstration: the pupil types a value per row and sees its curve; D
// overlays on the next row, Z shows the summary pages, any other key starts
// a fresh screen, Esc returns.
struct Demonstration {
  Curve curve;
  Frame frame;
  std::span<const Text8> formula;  // white
  Label prompt;                    // "请输入...值："
  const char* label;               // "a=" or "N=" before each row's field
  int label_x;
  int field_x;
  bool (*accepts)(float value);  // otherwise two bells and the same row again
  Label key_prompt;              // "按Ｄ叠加，按Ｚ总结，..."
  int cursor_x;
  bool erases_cursor;  // after a key other than Esc
  std::span<const SummaryPage> pages;
};

// The base of an exponential or a logarithm: a > 0 and a ≠ 1 (a base within
// 0.0001 of 1 draws as the line y = 1 or not at all).
bool accepts_exponential_base(float a);

// The activity's row gives the heading (its title) and the subtitle (its item).
void run_demonstration(const Demonstration& demo, const Activity& activity);
