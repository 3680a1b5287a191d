// The program's command line: curvepark [--pupil NAME] [--records FOLDER]
// [--help], and the teacher's curvepark --class FOLDER... [--report FILE.html].
#pragma once

#include <span>
#include <string>
#include <vector>

inline constexpr std::size_t max_pupil_length = 40;  // characters

struct CommandLine {
  enum class Action { run, help, refuse };
  Action action = Action::run;
  std::string pupil;    // the name the record gives each row; empty: none
  std::string records;  // the records folder chosen; empty: the usual one (records_folder())
  std::string message;  // for help: the help text; for refuse: why, and what to try
  // The class view (or, with a report file, the report) of the records
  // under these folders; empty: the pupil's program.
  std::vector<std::string> class_folders = {};
  std::string report = {};  // FILE.html; empty: the class view on the screen
};

// Reads the arguments after the program's name. --pupil NAME (or
// --pupil=NAME) names the pupil, any text of at most max_pupil_length
// characters; --records FOLDER (or --records=FOLDER) puts the session's
// file in that folder (a folder shared by a school's computers, say);
// --help (or -h) asks for the help. Anything else, a missing or too long
// name, a missing folder, is refused. --class takes the folders that follow
// it (up to the next option), --report FILE.html the report's file;
// --report without --class and --class without a folder are refused.
CommandLine read_command_line(std::span<const char* const> args);

// The exit status for a refused command line.
inline constexpr int refused_status = 2;
