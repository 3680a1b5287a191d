// Runs the program headless on a key script with a fixed clock and writes the
// screen as PNG pictures at the waits chosen.
//
//   curvepark_screenshot [--clock SECONDS] [--at N,N,...] [--every] [--final]
//                        [--pupil NAME] [--class FOLDER] [--page] --out PREFIX  KEY...
//
// Waits are counted from 1 in the order the program reaches them (key reads
// and sleeps); picture N is PREFIX-N.png. --final writes PREFIX-final.png of
// the last screen. Keys as the headless back end names them ("Enter", "Down",
// "2", "x", "~y" for a key typed during a sleep, "text:2x+3" for a string of
// keys, "ime:王小明" for text as the desktop's input method hands it over).
// The run's session record goes where the program's would, with the pupil's
// name when one is given: give it a scratch XDG_DATA_HOME. With --class
// (once or more) the run is the class view of the records under the
// folders, as curvepark --class shows it. With --page the screens are the
// web page's: its Tab moves the focus, so lists of keys name the page's key
// (free graphing's Ins and x值). Run it where "cclib" is.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "class_view.h"
#include "folder_history.h"
#include "headless.h"
#include "platform.h"
#include "png_writer.h"
#include "program.h"
#include "record_page.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: curvepark_screenshot [--clock S] [--at N,N,...] [--every] [--final] [--pupil NAME] "
               "[--class FOLDER] [--page] --out PREFIX KEY...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  HeadlessBackend& backend = use_headless_backend();
  std::set<int> at;
  bool every = false, final_picture = false;
  std::string prefix, pupil;
  std::vector<std::string> class_folders;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--clock" && i + 1 < argc) {
      backend.set_clock(std::atol(argv[++i]));
    } else if (arg == "--at" && i + 1 < argc) {
      for (char* p = argv[++i]; *p;) {
        at.insert(static_cast<int>(std::strtol(p, &p, 10)));
        if (*p == ',')
          ++p;
        else if (*p)
          return usage();
      }
    } else if (arg == "--every") {
      every = true;
    } else if (arg == "--pupil" && i + 1 < argc) {
      pupil = argv[++i];
    } else if (arg == "--class" && i + 1 < argc) {
      class_folders.emplace_back(argv[++i]);
    } else if (arg == "--page") {
      backend.set_takes_tab(false);
    } else if (arg == "--final") {
      final_picture = true;
    } else if (arg == "--out" && i + 1 < argc) {
      prefix = argv[++i];
    } else {
      try {
        if (arg.rfind("text:", 0) == 0)
          backend.type_text(arg.substr(5));
        else if (arg.rfind("ime:", 0) == 0)
          backend.type_composed(arg.substr(4));
        else
          backend.type(arg);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
      }
    }
  }
  if (prefix.empty()) return usage();
  bool ok = true;
  backend.on_wait = [&](HeadlessBackend::Wait) {
    const int n = backend.waits() + backend.sleeps();
    if (every || at.count(n)) ok = write_screen_png(prefix + "-" + std::to_string(n) + ".png") && ok;
  };
  set_class_view_opener(show_class_of);  // as the desktop program has it
  set_past_records(folder_past_records());
  int status = 0;
  try {
    status = class_folders.empty() ? run_program({.pupil = [&] { return pupil; }, .store = {}})
                                   : run_class_program(class_folders);
  } catch (const InputEnded&) {
    status = 0;  // the script ended before the program did
  }
  if (final_picture) ok = write_screen_png(prefix + "-final.png") && ok;
  if (!ok) {
    std::fprintf(stderr, "could not write the pictures\n");
    return 1;
  }
  return status;
}
