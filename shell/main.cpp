// The program: the whole of it on the SDL2 back end.
#include <unistd.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "class_report.h"
#include "class_view.h"
#include "command_line.h"
#include "file_store.h"
#include "folder_history.h"
#include "platform.h"
#include "program.h"
#include "record_page.h"
#include "sdl_backend.h"
#include "system.h"

// Takes the command line to one of four ends: a message with its exit status, a class report, the
// class program or the pupil's program. The report is written and returned before a back end is
// set. The class view opener and the source of past records are set only on the pupil's path,
// before run_program, because without a source the history would hold this session's rows alone.
int main(int argc, char** argv) {
  prepare_process();
  const std::vector<std::string> given = program_arguments(argc, argv);
  std::vector<const char*> args;
  // These pointers lead into the strings of given, which must stay unchanged while args is in use.
  for (const std::string& arg : given) args.push_back(arg.c_str());
  const CommandLine command = read_command_line(args);
  switch (command.action) {
    case CommandLine::Action::help:
      write_now(STDOUT_FILENO, command.message);
      return 0;
    case CommandLine::Action::refuse:
      write_now(STDERR_FILENO, command.message);
      return refused_status;
    case CommandLine::Action::run:
      break;
  }
  if (!command.report.empty()) return write_class_report(command.class_folders, command.report, std::time(nullptr));
  RecordSetup setup{.pupil = [name = command.pupil] { return name; }, .store = {}, .class_list = command.class_list};
  // A folder given for the records may be shared by a room's computers.
  if (!command.records.empty())
    setup.store = [folder = command.records](long start) { return make_shared_file_store(folder, start); };
  set_backend(make_sdl_backend());
  if (!command.class_folders.empty()) return run_class_program(command.class_folders);
  set_class_view_opener(show_class_of);
  set_past_records(folder_past_records());
  return run_program(setup);
}
