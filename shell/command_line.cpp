/*
 * Reads the arguments from left to right into one CommandLine. Help and the first refusal return
 * at once, so later arguments are not looked at; of several names the last one stays.
 */
#include "command_line.h"

#include <string_view>

#include "text_utf8.h"

namespace {

constexpr std::string_view help_text =
    "Usage: curvepark [--pupil NAME]\n"
    "A teaching program on elementary functions (曲线奇遇乐园).\n"
    "\n"
    "  --pupil NAME  the pupil's name for the session record (at most 40 characters)\n"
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

}  // namespace

CommandLine read_command_line(std::span<const char* const> args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h")
      return {.action = CommandLine::Action::help, .pupil = {}, .message = std::string(help_text)};
    std::string_view name;
    if (arg == pupil_option) {
      if (i + 1 == args.size()) return refuse("--pupil needs a name");
      // The next argument is the name whatever it looks like: "--pupil --help" names the pupil
      // "--help".
      name = args[++i];
    } else if (arg.starts_with(std::string(pupil_option) + "=")) {
      // Nothing after the "=" gives an empty name, which means no pupil.
      name = arg.substr(pupil_option.size() + 1);
    } else {
      return refuse("unknown option '" + valid_utf8(arg) + "'");
    }
    // Characters are counted, not bytes: 40 Chinese characters of three bytes each pass. A
    // malformed byte counts as one, as valid_utf8 puts one U+FFFD in its place.
    if (utf8_length(name) > max_pupil_length)
      return refuse("the pupil's name is longer than " + std::to_string(max_pupil_length) + " characters");
    line.pupil = valid_utf8(name);
  }
  return line;
}
