// The frame of the linear exercises: the page of a problem, the problem
// number and score, the lines and the wait that ends a problem.
#include <cstdio>
#include <cstdlib>

#include "answering.h"
#include "graphing.h"
#include "hanzi.h"
#include "linear_internal.h"
#include "platform.h"
#include "units.h"

const std::array<ExerciseInfo, 7> exercise_infos = {{
    {"练习一"_gb, 1, 8, true},
    {"练习二"_gb, 2, 8, true},
    {"练习三"_gb, 3, 6, false},
    {"练习四"_gb, 4, 6, false},
    {"练习五"_gb, 5, 8, true},
    {"练习六"_gb, 6, 6, false},
    {"练习七"_gb, 7, 7, true},
}};

namespace {

constexpr int title_row = 1, title_col = 16;
constexpr int item_row = 3, item_col = 12;

// The counters: "第　  题" (problem number) and "对　  题" (answered right),
// each number written into the blank cell between the two characters.
constexpr const char* problem_text = "第　  题"_gb;
constexpr const char* right_text = "对　  题"_gb;
constexpr int problem_row = 5, counter_col = 32;
constexpr int counter_x = 540;
// A counter's number stands 6 pixels below the top of its text row.
constexpr int counter_y(int row) { return 16 * row + 6; }

constexpr int frame_colour = 15;
constexpr int linear_frame_type = 0;

void compose_page(const ExerciseInfo& info, ItemList items) {
  full_screen_viewport();
  setbkcolor(page_background);
  clearviewport();
  frame_box(screen_layout.menu_boxes, whole_screen_box, 0, frame_colour, THICK_WIDTH);
  draw_axes(linear_frame_type);
  draw_hanzi(title_row, title_col, text_colour, info.title);
  if (static_cast<std::size_t>(info.item) < items.size())
    draw_hanzi(item_row, item_col, text_colour, items[static_cast<std::size_t>(info.item)]);
}

// The count of problems answered right as last drawn, kept to erase it.
class Score {
 public:
  explicit Score(int row) : at_{counter_x, counter_y(row)} {}

  void show(int right_count) {
    text_ = format_text("%i", right_count);
    draw_text(at_, text_.data());
  }
  void redraw(int right_count) {
    draw_text(at_, text_.data(), getbkcolor());
    show(right_count);
  }

 private:
  Point at_;
  Text text_{};
};

void draw_counters(const ExerciseInfo& info, int problem_number, int right_count, Score& score) {
  draw_hanzi(problem_row, counter_col, text_colour, problem_text);
  draw_hanzi(info.score_row, counter_col, text_colour, right_text);
  draw_text({counter_x, counter_y(problem_row)}, format_text("%i", problem_number).data());
  score.show(right_count);
}

}  // namespace

Text format_line(const char* prefix, float k, float b) {
  // A zero that came out negative (0 * -1.5 / 2) is written 0, not -0.
  k += 0.0f;
  b += 0.0f;
  return b < 0 ? format_text("%s%fx%f", prefix, k, b) : format_text("%s%fx+%f", prefix, k, b);
}

void draw_labels(std::span<const Label> labels) {
  for (const Label& label : labels) draw_hanzi(label.row, label.col, label.colour, label.text);
}

void erase_labels(std::span<const Label> labels) {
  const int background = getbkcolor();
  for (const Label& label : labels) draw_hanzi(label.row, label.col, background, label.text);
}

void draw_text(Point at, const char* text, int colour) {
  setcolor(colour);
  outtextxy(at.x, at.y, text);
  setcolor(value_colour);
}

void draw_lines(const ExercisePanels& panels, std::span<const Line> lines) {
  set_graph_viewport(panels);
  setcolor(value_colour);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  for (const Line& l : lines) plot_curve(linear_fn, linear_plot, l.k, l.b, 0, 0, 0);
  full_screen_viewport();
}

void run_exercise(const ExerciseInfo& info, ExerciseBody& body, const ExercisePanels& panels, ItemList items,
                  char mode, char& leave) {
  int problem_number = 1;
  int right_count = 0;
  Score score(info.score_row);
  for (;;) {
    std::srand(static_cast<unsigned>(time_seconds()));
    body.draw_numbers(problem_number);
    compose_page(info, items);
    if (mode == run_mode) draw_counters(info, problem_number, right_count, score);
    if (body.ask(panels)) ++right_count;
    if (mode == run_mode && info.score_redrawn) score.redraw(right_count);
    draw_lines(panels, body.lines_after_answer());
    const bool esc = ask_leave();
    if (!esc && mode == run_mode) {
      ++problem_number;
      continue;
    }
    if (esc) leave = 'y';
    return;
  }
}

void end_for_lack_of_memory() {
  std::fputs("cannot alloc the enough memory!\n", stderr);
  textmode(-1);
  std::exit(1);
}
