// A headless program state for the activities of the power, exponential and
// logarithm units: the graphics started as at start-up, and helpers that run an activity on a key script and look at
// the screen.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "attempt.h"
#include "font8x8.h"
#include "graphing.h"
#include "layout.h"
#include "menus.h"
#include "platform.h"
#include "screen.h"
#include "teaching.h"
#include "units.h"

class ActivityTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    setbkcolor(1);
    seed_problems(backend->clock());
  }

  // The clock fixed at the seconds and the problems seeded from it, as the
  // program seeds them when it starts.
  void start_clock(long seconds) {
    backend->set_clock(seconds);
    seed_problems(seconds);
  }

  // Runs the activity, as a program started at the clock would (the problems
  // seeded from it), until the key script runs out; the screen stays as it
  // was at that wait.
  void run_until_out_of_keys(const std::function<void()>& activity) {
    seed_problems(backend->clock());
    EXPECT_THROW(activity(), InputEnded);
  }
  // The activity of the table's row with the stable identifier.
  void run_until_out_of_keys(std::string_view id) { run_until_out_of_keys(row_runs(id)); }
  // Runs the activity, so started, until it returns (Esc).
  void run_to_return(const std::function<void()>& activity) {
    seed_problems(backend->clock());
    EXPECT_NO_THROW(activity());
  }
  void run_to_return(std::string_view id) { run_to_return(row_runs(id)); }
  // What the menu item of the row starts.
  static std::function<void()> row_runs(std::string_view id) {
    const Activity& activity = activity_row(id);
    return [&activity] { activity.run(activity); };
  }

  // Types a script of keys by name; "t:TEXT" types the text.
  void play(const std::string& script) {
    std::istringstream tokens(script);
    for (std::string token; tokens >> token;) {
      if (token.rfind("t:", 0) == 0) {
        backend->type_text(token.substr(2));
      } else {
        backend->type(token);
      }
    }
  }

  // Calls look at every wait, before its key is served; wait 1 is the first.
  void at_each_wait(std::function<void(int wait)> look) {
    backend->on_wait = [this, look = std::move(look)](HeadlessBackend::Wait) { look(backend->waits()); };
  }
};

// What the judged attempts of a test were: each one's verdict, the tag of
// the wrong form it matched ("" for none) and the hints shown before it.
// Observes the attempts while it lives.
class AttemptLog final : public AttemptObserver {
 public:
  struct Seen {
    Verdict verdict;
    std::string mistake;
    int hints;
  };
  AttemptLog() { set_attempt_observer(this); }
  ~AttemptLog() override { set_attempt_observer(nullptr); }
  AttemptLog(const AttemptLog&) = delete;
  AttemptLog& operator=(const AttemptLog&) = delete;
  void judged(const Attempt& a) override { seen.push_back({a.verdict, std::string(a.mistake), a.hints}); }
  std::vector<Seen> seen;
};

// The one attempt judged named the mistake of the tag ("" for none): its
// message in yellow on row 25, ending before the border, or nothing there.
inline ::testing::AssertionResult named_mistake(const AttemptLog& log, std::string_view tag) {
  if (log.seen.size() != 1) return ::testing::AssertionFailure() << log.seen.size() << " attempts judged, not 1";
  if (log.seen[0].mistake != tag) return ::testing::AssertionFailure() << "tag \"" << log.seen[0].mistake << "\"";
  constexpr int top = teaching_row_y(message_row), bottom = top + 15, border = 631;
  if ((count_colour(16, top, border, bottom, 14) > 0) != !tag.empty())
    return ::testing::AssertionFailure() << (tag.empty() ? "a message shown" : "no message shown");
  return only_colour(16 * 38, top, border, bottom, 1) << " (the message runs into the border)";
}

// A teaching text (GB2312 and ASCII, as a rung writes it, one row) shown
// from text cell (row, col) as the teaching rows lay it out: its Hanzi
// pieces in the colour and ink of the colour in the cells of each raised
// or lowered run.
// From pixel x of the row (a place half a cell on).
inline ::testing::AssertionResult teaching_text_from(int row, int x, int colour, std::string_view mixed) {
  const std::vector<TeachingRow> rows = teaching_rows(mixed);
  if (rows.size() != 1) return ::testing::AssertionFailure() << "the text takes " << rows.size() << " rows";
  for (const TeachingPiece& piece : rows[0]) {
    const int left = x + half_cell * piece.half;
    if (!piece.is_small()) {
      if (auto shown = hanzi_at_pixel(left, teaching_row_y(row), colour, piece.hanzi.c_str()); !shown) return shown;
      continue;
    }
    const int right = left + half_cell * piece.halves() - 1;
    if (count_colour(left, teaching_row_y(row), right, teaching_row_y(row) + 15, colour) == 0)
      return ::testing::AssertionFailure() << "no raised or lowered run at pixel " << left;
  }
  return ::testing::AssertionSuccess();
}
inline ::testing::AssertionResult teaching_text_at(int row, int col, int colour, std::string_view mixed) {
  return teaching_text_from(row, 16 * col, colour, mixed);
}

// The worked solution on rows 26 to 28, each row within the teaching width
// from column 2, its last row ending with the text; nothing of it below.
inline ::testing::AssertionResult solution_ends_with(const std::string& end) {
  constexpr int left = 16 * teaching_col, right = left + 16 * teaching_width - 1;
  const auto ink = [](int row, int from_x, int to_x) {
    return count_colour(from_x, teaching_row_y(row), to_x, teaching_row_y(row) + 15, LIGHTCYAN) > 0;
  };
  if (count_colour(0, teaching_row_y(hint_first_row), 639, 479, LIGHTCYAN) !=
      count_colour(left, teaching_row_y(hint_first_row), right,
                   teaching_row_y(hint_first_row + hint_row_count - 1) + 15, LIGHTCYAN))
    return ::testing::AssertionFailure() << "the solution runs outside its rows";
  int last = hint_first_row + hint_row_count - 1;
  while (last >= hint_first_row && !ink(last, left, right)) --last;
  if (last < hint_first_row) return ::testing::AssertionFailure() << "no worked solution shown";
  const std::vector<TeachingRow> laid_out = teaching_rows(end);
  if (laid_out.size() != 1 || laid_out[0].empty())
    return ::testing::AssertionFailure() << "the end takes more than a row";
  const TeachingPiece& tail = laid_out[0].back();
  const int width = half_cell * (tail.half + tail.halves());
  for (int x = left; x + width <= right + 1; x += half_cell)
    if (teaching_text_from(last, x, LIGHTCYAN, end) && !ink(last, x + width, right))
      return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << last << " does not end with the answer";
}

// The graph viewport of the exercise pages on 640x480.
inline constexpr Rect graph_area{50, 84, 219, 228};

inline int white_in(const Rect& r) { return count_colour(r.left, r.top, r.right, r.bottom, 15); }

// The ink pixels of an 8x8 text.
inline int ink8(const char* text) {
  int ink = 0;
  for (; *text; ++text)
    for (std::uint8_t row : font8x8_glyphs[static_cast<unsigned char>(*text) - font8x8_first])
      ink += __builtin_popcount(row);
  return ink;
}

// The 8x8 text at (x, y) in white, and nothing else white in the cells of
// width characters from there: a number written over an erased one.
inline ::testing::AssertionResult number_alone_at(int x, int y, const char* text, int width = 2) {
  auto drawn = text8_at(x, y, 15, text);
  if (!drawn) return drawn;
  const int white = count_colour(x, y, x + 8 * width - 1, y + 7, 15);
  if (white != ink8(text))
    return ::testing::AssertionFailure() << white - ink8(text) << " more white pixels beside \"" << text << "\"";
  return ::testing::AssertionSuccess();
}

// Text typed into an entry field: one character every 10 pixels, in white.
inline ::testing::AssertionResult field_text_at(int x, int y, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto drawn = text8_at(x + 10 * static_cast<int>(i), y, 15, text.substr(i, 1).c_str());
    if (!drawn) return drawn << " (character " << i << " of \"" << text << "\")";
  }
  return ::testing::AssertionSuccess();
}
