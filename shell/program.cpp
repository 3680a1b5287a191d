#include "program.h"

#include <cstdio>
#include <string>

#include "attempt.h"
#include "backend.h"
#include "graphing.h"
#include "menus.h"
#include "platform.h"
#include "record_page.h"
#include "units.h"

namespace {

// The main loop: the main menu, drawn from scratch each time, and the chosen
// unit or the record page, until the pupil chooses the end box or presses
// Esc.
void main_loop(const SessionRecord& record) {
  while (true) {
    draw_main_menu();
    const int choice = main_menu_choice(highlight_colour);
    if (choice == end_box || choice == esc_choice) return;
    if (choice == record_choice)
      show_record_page(record);
    else if (choice == free_graph_choice)
      free_graph({});
    else
      open_unit(choice);
  }
}

// The record as the attempt observer for as long as the run lasts, and
// finished when it goes, whatever way the run ends (an exception too). The
// record page is meanwhile the interlude a back end may offer at any wait
// (the web page's button 练习记录).
class ObservedSession {
 public:
  explicit ObservedSession(SessionRecord& record) : record_(record) {
    set_attempt_observer(&record_);
    set_interlude([this] { show_record_page(record_); });
  }
  ~ObservedSession() {
    set_interlude({});
    record_.finish();
    set_attempt_observer(nullptr);
  }
  ObservedSession(const ObservedSession&) = delete;
  ObservedSession& operator=(const ObservedSession&) = delete;

 private:
  SessionRecord& record_;
};

}  // namespace

void open_unit(int box) {
  const Unit& unit = units[static_cast<std::size_t>(box)];
  if (unit.items.empty()) {
    const Activity& activity = unit.activities.front();
    open_activity({unit.name, activity.item});
    activity.run(activity);
  } else {
    run_unit_menu(unit);
  }
}

bool graphics_start() {
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  const int code = graphresult();
  if (code == grOk) return true;
  console_write(std::string(" Graphics System Error: ") + grapherrormsg(code) + "\n");
  return false;
}

int run_program(const RecordSetup& setup) {
  if (!graphics_start()) return 1;
  const long start = time_seconds();
  seed_problems(start);
  SessionRecord record(setup, start);
  // The record is finished when observed goes, on every way out: Esc or the
  // end box, the window closed or a signal (InputEnded), a headless script
  // run out; a lost display finishes it through set_abrupt_end.
  const ObservedSession observed(record);
  set_abrupt_end(finish_attempts);
  return run_to_the_end([&] { main_loop(record); });
}

int run_to_the_end(const std::function<void()>& run) {
  try {
    run();
  } catch (const InputEnded& ended) {
    textmode(-1);
    if (ended.reason == InputEnded::Reason::out_of_keys) throw;
    return 0;
  }
  textmode(-1);
  return 0;
}
