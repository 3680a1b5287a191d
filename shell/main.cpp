// The program: the whole of it on the SDL2 back end.
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "command_line.h"
#include "file_store.h"
#include "platform.h"
#include "program.h"
#include "sdl_backend.h"
#include "system.h"

int main(int argc, char** argv) {
  prepare_process();
  const std::vector<std::string> given = program_arguments(argc, argv);
  std::vector<const char*> args;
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
  RecordSetup setup{.pupil = [name = command.pupil] { return name; }, .store = {}, .class_list = command.class_list};
  if (!command.records.empty())
    setup.store = [folder = command.records](long start) { return std::make_unique<FileStore>(folder, start); };
  set_backend(make_sdl_backend());
  return run_program(setup);
}
