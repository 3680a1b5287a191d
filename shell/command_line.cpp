#include "command_line.h"

#include <string_view>

#include "text_utf8.h"

namespace {

constexpr std::string_view help_text =
    "Usage: curvepark [--pupil NAME]\n"
    "       curvepark --class FOLDER... [--report FILE.html]\n"
    "A teaching program on elementary functions (曲线奇遇乐园).\n"
    "\n"
    "  --pupil NAME  the pupil's name for the session record (at most 40 characters)\n"
    "  --class FOLDER...\n"
    "                the class view of the records under the folders (searched\n"
    "                through their subfolders)\n"
    "  --report FILE.html\n"
    "                with --class: write the class's report as FILE.html and\n"
    "                FILE.csv instead, without a display\n"
    "  --help        this help\n"
    "\n"
    "Each session's judged answers are saved as a CSV file in\n"
    "$XDG_DATA_HOME/curvepark/records/ (~/.local/share/curvepark/records/).\n"
    "Press R at the main menu to see this session's record.\n";

constexpr std::string_view pupil_option = "--pupil";

CommandLine refuse(std::string why) {
  return {.action = CommandLine::Action::refuse,
          .pupil = {},
          .message = "curvepark: " + why + "\nTry 'curvepark --help'.\n"};
}

// The teacher's options: --class and the folders after it, --report FILE.
// Takes args[i] and what belongs to it when it is one of them (i then at
// the last taken); a refusal's reason in why.
bool read_class_option(std::span<const char* const> args, std::size_t& i, CommandLine& line, std::string& why) {
  const std::string_view arg = args[i];
  if (arg == "--class") {
    const std::size_t before = line.class_folders.size();
    while (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--"))
      line.class_folders.emplace_back(args[++i]);
    if (line.class_folders.size() == before) why = "--class needs the records' folders";
    return true;
  }
  if (arg == "--report") {
    if (i + 1 == args.size())
      why = "--report needs a file name (FILE.html)";
    else
      line.report = args[++i];
    return true;
  }
  return false;
}

std::string class_refusal(const CommandLine& line) {
  if (!line.report.empty() && line.class_folders.empty()) return "--report needs --class and the records' folders";
  return {};
}

}  // namespace

CommandLine read_command_line(std::span<const char* const> args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h")
      return {.action = CommandLine::Action::help, .pupil = {}, .message = std::string(help_text)};
    std::string why;
    if (read_class_option(args, i, line, why)) {
      if (!why.empty()) return refuse(why);
      continue;
    }
    std::string_view name;
    if (arg == pupil_option) {
      if (i + 1 == args.size()) return refuse("--pupil needs a name");
      name = args[++i];
    } else if (arg.starts_with(std::string(pupil_option) + "=")) {
      name = arg.substr(pupil_option.size() + 1);
    } else {
      return refuse("unknown option '" + valid_utf8(arg) + "'");
    }
    if (utf8_length(name) > max_pupil_length)
      return refuse("the pupil's name is longer than " + std::to_string(max_pupil_length) + " characters");
    line.pupil = valid_utf8(name);
  }
  if (const std::string why = class_refusal(line); !why.empty()) return refuse(why);
  return line;
}
