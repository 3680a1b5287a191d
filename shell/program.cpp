#include "program.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <string>

#include "attempt.h"
#include "backend.h"
#include "class_list_start.h"
#include "graphing.h"
#include "history.h"
#include "menus.h"
#include "name_page.h"
#include "platform.h"
#include "record_page.h"
#include "units.h"

namespace {

// The pupil's name: the one chosen on the name pages, else the one the
// setup gives (the command line's, the web page's field).
struct PupilName {
  std::optional<std::string> chosen;
  std::function<std::string()> given;
  std::string operator()() const { return chosen ? *chosen : given ? given() : std::string(); }
};

constexpr std::size_t names_offered = 16;

// The name page, from N at the main menu or 其他 on the class list's page.
void ask_for_name(PupilName& name) {
  if (std::optional<std::string> typed = type_a_name(names_used(names_offered))) name.chosen = std::move(*typed);
}

// With a class list and no name given: its page first. False when the pupil
// ended the program there.
bool start_with_name(const std::string& class_list, PupilName& name) {
  if (!name().empty()) return true;
  const std::optional<NameChoice> choice = choose_at_start(class_list);
  if (!choice) return true;
  switch (choice->kind) {
    case NameChoice::Kind::end:
      return false;
    case NameChoice::Kind::name:
      name.chosen = choice->name;
      break;
    case NameChoice::Kind::other:
      ask_for_name(name);
      break;
    case NameChoice::Kind::no_name:
      name.chosen = std::string();
      break;
  }
  return true;
}

// The main loop: the main menu, drawn from scratch each time, and the chosen
// unit or the record page, until the pupil chooses the end box or presses
// Esc.
void main_loop(const SessionRecord& record, PupilName& name) {
  while (true) {
    draw_main_menu();
    draw_pupil_name(shown_name(name(), pupil_name_cells));
    const int choice = main_menu_choice(highlight_colour);
    if (choice == end_box || choice == esc_choice) return;
    if (choice == name_choice)
      ask_for_name(name);
    else if (choice == record_choice)
      show_record_page(record);
    else if (choice == free_graph_choice)
      free_graph({});
    else if (choice == practice_choice)
      run_daily_practice();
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
  ObservedSession(SessionRecord& record, const RecordSetup& setup) : record_(record) {
    set_attempt_observer(&record_);
    begin_history(record_, setup.pupil);
    set_interlude([this] { show_record_page(record_); });
  }
  ~ObservedSession() {
    set_interlude({});
    end_history();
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
  PupilName name{.chosen = {}, .given = setup.pupil};
  const RecordSetup named{.pupil = [&name] { return name(); }, .store = setup.store, .class_list = setup.class_list};
  SessionRecord record(named, start);
  // The record is finished when observed goes, on every way out: Esc or the
  // end box, the window closed or a signal (InputEnded), a headless script
  // run out; a lost display finishes it through set_abrupt_end.
  const ObservedSession observed(record, named);
  set_abrupt_end(finish_attempts);
  return run_to_the_end([&] {
    if (start_with_name(setup.class_list, name)) main_loop(record, name);
  });
}

namespace {

// The new handler: operator new calls it when it finds no memory. The
// record is finished as far as it can be; an allocation failing meanwhile
// finds no handler and ends the program at once.
[[noreturn]] void end_for_lack_of_memory() {
  std::set_new_handler(nullptr);
  std::fputs("cannot alloc the enough memory!\n", stderr);
  finish_attempts();
  textmode(-1);
  std::exit(1);
}

}  // namespace

int run_to_the_end(const std::function<void()>& run) {
  std::set_new_handler(end_for_lack_of_memory);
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
