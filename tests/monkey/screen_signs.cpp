/*
 * Builds the table of screen signs and tests the framebuffer against it. program_screen_signs
 * turns the units table and the computed layout into named texts at pixel positions; the
 * ScreenSigns constructor turns each text into glyph bitmaps, and look compares those with the
 * pixels and counts the matches. signs_, prepared_ and seen_ run in parallel, one index standing
 * for the same sign in each. The names are the link to screen_paths.h, so a name changed here must
 * change there too.
 */
#include "screen_signs.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "activity.h"
#include "gb2312.h"
#include "hanzi.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"

namespace {

constexpr int yellow = 14;
constexpr int cell = 16;

// Takes the row first, while Text holds x first: at_cell(1, 16, t) gives x = 256, y = 16. Only the
// pointer is kept, so the text must outlive the sign.
ScreenSign::Text at_cell(int row, int col, const char* gb) { return {cell * col, cell * row, gb}; }

// The unit menus: the unit's name under its picture, the title over the items.
ScreenSign unit_menu_sign(std::size_t unit) {
  const Rect& left = screen_layout.menu_boxes[unit_left_half_box];
  const Rect& right = screen_layout.menu_boxes[unit_right_half_box];
  constexpr int name_rows_above_bottom = 5, name_col = 7;  // as the menu places them
  constexpr int inset = 2, title_row = 2, title_col = 7;
  // Counted up from the bottom in whole cells, the remainder dropped: a box 330 pixels high holds
  // 20, so the name stands on row 15.
  const int name_row = (left.bottom - left.top) / cell - name_rows_above_bottom;
  // Reads items[0], so a unit without items must not come here; program_screen_signs skips those.
  return {"unit menu " + std::to_string(unit),
          {{left.left + cell * name_col, left.top + cell * name_row, units[unit].name},
           {right.left + inset + cell * title_col, right.top + inset + cell * title_row, units[unit].items[0]}}};
}

// An activity page: its heading at (1, 16) and its subtitle on row 3.
ScreenSign activity_sign(std::string name, const char* heading, int subtitle_col, const char* subtitle) {
  return {std::move(name), {at_cell(1, 16, heading), at_cell(3, subtitle_col, subtitle)}};
}

// The two plain spaces form one byte pair, 0x20 0x20, whose zone comes to 0. The constructor
// leaves that glyph empty, so shown tests no pixel there and the number drawn in the gap does not
// matter.
constexpr const char* problem_counter = "第　  题"_gb;

// An exercise's page, named by its row: its heading where its page puts it,
// and its problem counter.
ScreenSign exercise_sign(const Activity& row) {
  // Only for rows with an exercise: the pointer is followed unchecked, and the caller tests it.
  const ExerciseKind& page = *row.exercise;
  ScreenSign sign{row.id,
                  {at_cell(page.title_row, page.title_col, row.title), at_cell(page.problem_row, 32, problem_counter)}};
  if (page.subtitle_col != ExerciseKind::no_subtitle) sign.texts.push_back(at_cell(3, page.subtitle_col, row.item));
  return sign;
}

}  // namespace

std::vector<ScreenSign> program_screen_signs() {
  std::vector<ScreenSign> signs;
  signs.push_back({"main menu", {{1 + cell * 17, 1, program_title}}});
  for (std::size_t unit = 0; unit < units.size(); ++unit)
    if (!units[unit].items.empty()) signs.push_back(unit_menu_sign(unit));

  // Every exercise of the table; the mixed practice serves their problems,
  // titled as the practice (its row's title) and counted on.
  for (const Unit& unit : units)
    for (const Activity& row : unit.activities)
      if (row.exercise) signs.push_back(exercise_sign(row));
  const Activity& mixed = activity_row("linear_mixed_practice");
  signs.push_back({mixed.id, {at_cell(1, 16, mixed.title), at_cell(5, 32, problem_counter)}});
  // The demonstrations: the unit's title, the row's item from column 15.
  for (const char* id : {"power_demo", "exponential_demo", "logarithm_demo"}) {
    const Activity& row = activity_row(id);
    signs.push_back(activity_sign(row.id, row.title, 15, row.item));
  }
  // The summary pages the demonstrations show on Z; beside a graph their
  // texts stand in the right two thirds of the screen.
  const int beside_graph = (screen_width - 1) / 3 + cell * 4;
  signs.push_back({"power summary", {at_cell(5, 10, "当Ｎ＞０时，ｙ＝ｘ＾Ｎ有下列性质："_gb)}});
  // The four signs from here share one position and are told apart by their glyphs alone: the
  // first exponential and first logarithm texts agree up to ｙ＝ and part at ａ against ｌ.
  signs.push_back({"exponential summary 1", {{beside_graph, cell * 5, "当ａ＞１时，ｙ＝ａ　有下列性质："_gb}}});
  signs.push_back({"exponential summary 2", {{beside_graph, cell * 5, "当０＜ａ＜１时，ｙ＝ａ　有下列性质："_gb}}});
  signs.push_back({"logarithm summary 1", {{beside_graph, cell * 5, "当ａ＞１时，ｙ＝ｌｏｇ　ｘ有下列性质："_gb}}});
  signs.push_back({"logarithm summary 2", {{beside_graph, cell * 5, "当０＜ａ＜１时，ｙ＝ｌｏｇ　ｘ有下列性质："_gb}}});
  signs.push_back({"free graphing", {at_cell(1, 24, free_graph_name), at_cell(20, 27, "画出曲线"_gb)}});

  // The lessons: the rules (subtitle on row 5), then the examples (row 4).
  constexpr int lesson_subtitle_cols[] = {13, 13, 11};
  for (std::size_t i = 0; i < translation_activities.size(); ++i) {
    const Activity& lesson = translation_activities[i];
    // Indexed by lesson, so a lesson added to translation_activities needs its column in
    // lesson_subtitle_cols as well.
    const int col = lesson_subtitle_cols[i];
    signs.push_back({lesson.id + std::string(" rules"), {at_cell(2, 16, lesson.title), at_cell(5, col, lesson.item)}});
    signs.push_back(
        {lesson.id + std::string(" example"), {at_cell(2, 16, lesson.title), at_cell(4, col, lesson.item)}});
  }

  signs.push_back({"right mark", {at_cell(19, 32, "正确！"_gb)}});
  signs.push_back({"wrong mark", {at_cell(19, 32, "错误！"_gb)}});
  signs.push_back({"retry prompt", {at_cell(21, 31, "改正吗？ｙ／ｎ"_gb)}});
  signs.push_back({"revealed answer", {at_cell(22, 2, "正确答案为："_gb)}});
  return signs;
}

// seen_ takes its size from signs_, not from the parameter, which has been moved from by then.
// This relies on signs_ being declared before seen_ in the class.
ScreenSigns::ScreenSigns(std::vector<ScreenSign> signs) : signs_(std::move(signs)), seen_(signs_.size(), 0) {
  std::FILE* font = std::fopen(hanzi_font_file, "rb");
  if (!font) throw std::runtime_error("cannot open cclib");
  auto prepare = [font](const ScreenSign::Text& t) {
    PreparedText p{t.x, t.y, {}};
    // Each two bytes make one glyph, so a lone single-byte character would shift every pair after
    // it.
    const std::size_t n = std::strlen(t.gb) / 2;
    for (std::size_t k = 0; k < n; ++k) {
      Glyph g{};
      // Dropping the high bit and 32 gives zone and position from 1 to 94. The bytes 0xB0 0xA1
      // give zone 16, position 1, and so the offset 15 * 94 * 32 = 45120.
      const int zone = (static_cast<unsigned char>(t.gb[2 * k]) & 0x7F) - 32;
      const int position = (static_cast<unsigned char>(t.gb[2 * k + 1]) & 0x7F) - 32;
      if (zone >= 1 && zone <= 94 && position >= 1 && position <= 94) {
        std::fseek(font, ((zone - 1) * 94L + (position - 1)) * 32L, SEEK_SET);
        if (std::fread(g.data(), 1, g.size(), font) != g.size()) throw std::runtime_error("cclib too short");
      }
      // Pushed even when blank, since shown derives a glyph's x from its index.
      p.glyphs.push_back(g);
    }
    return p;
  };
  for (const ScreenSign& s : signs_) {
    Prepared p{{}, {}, s.absent.gb != nullptr};
    for (const ScreenSign::Text& t : s.texts) p.texts.push_back(prepare(t));
    if (p.has_absent) p.absent = prepare(s.absent);
    prepared_.push_back(std::move(p));
  }
  std::fclose(font);
}

// Tests only the pixels the glyphs ink; what lies between the strokes is not looked at. A text
// without any ink is never shown.
bool ScreenSigns::shown(const PreparedText& t) const {
  const std::uint8_t* fb = framebuffer();
  bool ink = false;
  for (std::size_t k = 0; k < t.glyphs.size(); ++k) {
    const int left = t.x + cell * static_cast<int>(k);
    for (int r = 0; r < cell; ++r)
      for (int j = 0; j < cell; ++j) {
        if (!(t.glyphs[k][static_cast<std::size_t>(2 * r + j / 8)] & (0x80 >> (j % 8)))) continue;
        const int x = left + j, y = t.y + r;
        // Must come before the framebuffer is read, as it keeps the index in range.
        if (x < 0 || y < 0 || x >= screen_width || y >= screen_height) return false;
        if (fb[y * screen_width + x] != yellow) return false;
        ink = true;
      }
  }
  return ink;
}

// One call may count several signs, such as an exercise's page and the feedback on it. A sign adds
// at most one per call.
void ScreenSigns::look() {
  for (std::size_t i = 0; i < prepared_.size(); ++i) {
    const Prepared& p = prepared_[i];
    bool all = true;
    for (const PreparedText& t : p.texts)
      if (!shown(t)) {
        all = false;
        break;
      }
    if (all && p.has_absent && shown(p.absent)) all = false;
    if (all) ++seen_[i];
  }
}

std::vector<std::string> ScreenSigns::missing() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < signs_.size(); ++i)
    if (seen_[i] == 0) names.push_back(signs_[i].name);
  return names;
}
