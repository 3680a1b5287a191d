// The pieces of every activity page and the loop of an exercise's problems.
#include "activity.h"

#include <stdexcept>

#include "answering.h"
#include "hanzi.h"
#include "input.h"
#include "platform.h"

namespace {

constexpr int counter_col = 32;
// The label starts at pixel 16 * 32 = 512, so the number begins 28 pixels into it; this x and
// counter_col have to change together.
constexpr int counter_number_x = 540;
constexpr int counter_number_drop = 6;  // the number's top below its label's row
constexpr std::size_t longest_page_text = 63;

}  // namespace

// The cut falls after 63 bytes, and shorter texts pass whole. Signed zeros are removed by
// format_text before it calls this, so a direct caller gets its values formatted as they are.
std::string page_text(const char* format, std::initializer_list<FormatValue> values) {
  std::string text = formatted_text(format, values);
  if (text.size() > longest_page_text) text.resize(longest_page_text);
  return text;
}

void draw_labels(std::span<const Label> labels) {
  for (const Label& label : labels) draw_hanzi(label.row, label.col, label.colour, label.text);
}

void erase_labels(std::span<const Label> labels) {
  // Erasing draws the same glyphs over themselves, so the labels must have the text and cells they
  // were drawn with, and the background colour must not have changed in between.
  const int background = getbkcolor();
  for (const Label& label : labels) draw_hanzi(label.row, label.col, background, label.text);
}

void wait_at(const Label& prompt) {
  draw_labels({&prompt, 1});
  read_key_or_press();
  erase_labels({&prompt, 1});
}

void draw_text(Point at, const char* text, int colour) {
  setcolor(colour);
  outtextxy(at.x, at.y, text);
  setcolor(value_colour);
}

void draw_texts(std::span<const Text8> texts, int colour) {
  for (const Text8& t : texts) draw_text({t.x, t.y}, t.text, colour);
}

void compose_page(std::optional<Frame> frame, std::span<const Label> heading) {
  // clearviewport clears just the current viewport, to the background colour, so the full screen
  // and the colour have to be set before it.
  full_screen_viewport();
  setbkcolor(page_background);
  clearviewport();
  frame_box(screen_layout.menu_boxes, whole_screen_box, 0, value_colour, THICK_WIDTH);
  if (frame) draw_axes(*frame);
  draw_labels(heading);
  full_screen_viewport();
  setcolor(value_colour);
}

namespace {

// A point a curve leaves out, in the graph viewport: a ring of radius 2 in
// the colour, its inside in the background colour.
void draw_hole(Frame frame, double x, double y, int colour) {
  // plot_pixel's result is relative to the graph viewport, while the ring is drawn in screen
  // pixels; hence the viewport's left and top are added below.
  set_graph_viewport(screen_layout.exercise_panels);
  const PlotPixel at = plot_pixel(frame, x, y);
  const Rect graph = graph_viewport(screen_layout.exercise_panels);
  full_screen_viewport();
  const int cx = graph.left + at.x, cy = graph.top + at.y;
  // Clears the 3x3 inside and sets three pixels on each side at distance 2, twelve in all; the
  // four corners stay unset, which rounds the ring.
  for (int d = -1; d <= 1; ++d) {
    for (int e = -1; e <= 1; ++e) putpixel(cx + d, cy + e, getbkcolor());
    for (const Point p : {Point{cx + d, cy - 2}, Point{cx + d, cy + 2}, Point{cx - 2, cy + d}, Point{cx + 2, cy + d}})
      putpixel(p.x, p.y, colour);
  }
}

}  // namespace

void plot_in_graph(const PlottedCurve& curve, int colour) {
  set_graph_viewport(screen_layout.exercise_panels);
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  plot_curve(curve_of(curve), curve.frame);
  setcolor(value_colour);
  full_screen_viewport();
  // Comes after the curve, because the ring's inside has to wipe out the curve's own pixels at (0,
  // 1).
  if (curve.curve == Curve::power && curve.c.p1 == 0) draw_hole(curve.frame, 0, 1, colour);
}

namespace {

constexpr int cross_reach = 4;  // pixels from a cross's centre to its ends
// The sample of the pupil's mark or curve in the cell before its label.
constexpr int legend_x = 16 * (pupil_answer_label.col - 1) + 8, legend_y = 16 * pupil_answer_label.row + 8;

void draw_cross(int x, int y) {
  line(x - cross_reach, y - cross_reach, x + cross_reach, y + cross_reach);
  line(x - cross_reach, y + cross_reach, x + cross_reach, y - cross_reach);
}

// The label with the sample before it, in the pupil's colour.
void draw_pupil_legend(void (*sample)(int x, int y)) {
  // The callers arrive with the graph viewport set, but the sample's position is in screen pixels:
  // for the label at row 15, column 3 it is centred on (40, 248). The thin line style set by the
  // callers still applies.
  full_screen_viewport();
  setcolor(pupil_answer_colour);
  sample(legend_x, legend_y);
  draw_labels({&pupil_answer_label, 1});
  setcolor(value_colour);
}

}  // namespace

void mark_pupil_point(const Frame& frame, double x, double y) {
  // Returns before the viewport, colour or line style is touched, so these stay as the caller had
  // them.
  if (!graph_window(frame).shows(x, y)) return;
  set_graph_viewport(screen_layout.exercise_panels);
  setcolor(pupil_answer_colour);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  const PlotPixel at = plot_pixel(frame, x, y);
  draw_cross(at.x, at.y);
  draw_pupil_legend(draw_cross);
}

void plot_pupil_curve(const CurveFunction& f, const Frame& frame) {
  set_graph_viewport(screen_layout.exercise_panels);
  setcolor(pupil_answer_colour);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  plot_curve(f, frame);
  draw_pupil_legend([](int x, int y) { line(x - 6, y, x + 6, y); });
}

bool is_letter_key(std::optional<int> key, char lower) {
  if (!key) return false;
  // Works for lower from 'a' to 'z': for 'x' (120) the capital is 120 - 97 + 65 = 88, 'X'.
  const int c = char_code(*key);
  return c == lower || c == lower - 'a' + 'A';
}

// Keeps the label's pointer and not a copy, so the text must outlive the counter.
Counter::Counter(const char* label, int row) : label_(label), row_(row) {}

void Counter::draw_label() const { draw_hanzi(row_, counter_col, text_colour, label_); }

void Counter::show(int value) {
  number_.show_text(counter_number_x, 16 * row_ + counter_number_drop, format_text("%i", value), value_colour);
}

void Counter::erase() { number_.erase(); }

void ExerciseRun::draw_counters(const Tally& tally) {
  problem_counter.draw_label();
  count_counter.draw_label();
  problem_counter.show(tally.problem);
  count_counter.show(tally.right_count);
}

// For a page that is kept: the old digits are still on it and must go before the new ones are
// written.
void ExerciseRun::redraw_numbers(const Tally& tally) {
  problem_counter.erase();
  count_counter.erase();
  problem_counter.show(tally.problem);
  count_counter.show(tally.right_count);
}

// The problem's number is left alone, since it does not change until the pupil goes on to another
// problem.
void ExerciseRun::redraw_count(const Tally& tally) {
  count_counter.erase();
  count_counter.show(tally.right_count);
}

namespace {

ProblemRandom program_random{0};

}  // namespace

// Assigns to the one shared generator, so references from problem_random() stay valid and continue
// with the new sequence. Until this is called the seed is 0.
void seed_problems(long seconds) { program_random = ProblemRandom(static_cast<std::uint64_t>(seconds)); }

ProblemRandom& problem_random() { return program_random; }

// Never gives same_page; an exercise that keeps its page for the next problem has to override
// this.
NextProblem Exercise::ask_next() { return ask_leave() ? NextProblem::leave : NextProblem::fresh_page; }

// The exercise, its counters (which erase what they showed) and how many of
// its problems it has drawn.
struct ActivityProblems::State {
  std::unique_ptr<Exercise> exercise;
  ExerciseRun run;
  int drawn = 0;
};

// Keeps a pointer to the activity, which must outlive this object and must have an exercise, as
// the pointer is followed without a check.
ActivityProblems::ActivityProblems(const Activity& activity) : activity_(&activity) {
  const ExerciseKind& kind = *activity.exercise;
  state_ = std::make_unique<State>(State{kind.make(), {kind.problem_row, kind.count_row}});
}

// Defaulted here, where State is complete, because unique_ptr needs the whole type to delete it.
ActivityProblems::~ActivityProblems() = default;
ActivityProblems::ActivityProblems(ActivityProblems&&) noexcept = default;

NextProblem ActivityProblems::ask(ProblemRandom& random, Tally& tally, NextProblem page, const char* title,
                                  const Steer& steer) {
  const ExerciseKind& kind = *activity_->exercise;
  Exercise& exercise = *state_->exercise;
  // The exercise numbers its problems by drawn, not by tally.problem, which belongs to the caller
  // and may start elsewhere.
  exercise.draw_problem(random, ++state_->drawn, steer);
  open_problem(tally.problem, exercise.problem_text());
  if (page == NextProblem::same_page) {
    state_->run.redraw_numbers(tally);
  } else {
    const Label heading[] = {{kind.title_row, kind.title_col, title ? title : activity_->title},
                             {ExerciseKind::subtitle_row, kind.subtitle_col, activity_->item}};
    // Without a subtitle only the first heading line is passed on, so the column -1 is never drawn
    // at.
    compose_page(kind.frame, std::span(heading).first(kind.subtitle_col == ExerciseKind::no_subtitle ? 1 : 2));
    state_->run.draw_counters(tally);
  }
  const Asked asked = exercise.ask();
  // Leaves before the count, the graph and the closing prompt, with the tally unchanged.
  if (asked == Asked::left) return NextProblem::leave;  // the problem is not counted
  if (asked == Asked::counted) ++tally.right_count;
  state_->run.redraw_count(tally);
  exercise.complete();
  const NextProblem next = exercise.ask_next();
  // The number moves on only when another problem follows. From problem 3 with 2 right, a counted
  // answer gives 3 right; then Esc leaves the tally at problem 3, while any other key makes it 4.
  if (next != NextProblem::leave) ++tally.problem;
  return next;
}

void run_of_problems(const Activity& activity) {
  ActivityProblems problems(activity);
  Tally tally;
  // Each result of ask says how the next problem gets its page; starting with fresh_page makes the
  // first one compose the whole page.
  for (NextProblem next = NextProblem::fresh_page; next != NextProblem::leave;)
    next = problems.ask(problem_random(), tally, next);
}

// Returns a reference into the units table, to the first activity whose id has the same
// characters. An unknown id throws, so callers need not test for a missing row.
const Activity& activity_row(std::string_view id) {
  for (const Unit& unit : units)
    for (const Activity& activity : unit.activities)
      if (id == activity.id) return activity;
  throw std::out_of_range("no activity " + std::string(id));
}
