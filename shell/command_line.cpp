#include "command_line.h"

#include <optional>
#include <string_view>

#include "files.h"
#include "text_utf8.h"

namespace {

constexpr std::string_view help_head =
    "Usage: curvepark [--pupil NAME] [--records FOLDER] [--class-list FILE]\n"
    "A teaching program on elementary functions (曲线奇遇乐园).\n"
    "\n"
    "  --pupil NAME      the pupil's name for the session record (at most 40 characters)\n"
    "  --records FOLDER  the folder for the session records instead of the usual one\n"
    "  --class-list FILE the class's names, one a line, to choose from at the start\n"
    "                    (instead of 名单.txt in the records folder)\n"
    "  --help            this help\n"
    "\n"
    "Each session's judged answers are saved as a CSV file in the folder\n"
    "--records names, else in $CURVEPARK_RECORDS, else in\n";
constexpr std::string_view help_tail = "Press R at the main menu to see this session's record.\n";

std::string help_text() { return std::string(help_head) + records_folder_words + ".\n" + std::string(help_tail); }

constexpr std::string_view pupil_option = "--pupil";
constexpr std::string_view records_option = "--records";
constexpr std::string_view class_list_option = "--class-list";

CommandLine refuse(std::string why) {
  return {.action = CommandLine::Action::refuse,
          .pupil = {},
          .records = {},
          .message = "curvepark: " + why + "\nTry 'curvepark --help'.\n"};
}

// The value of the option at args[i], as "--option VALUE" (i moves past
// it) or "--option=VALUE"; none when args[i] is another option.
std::optional<std::string_view> option_value(std::span<const char* const> args, std::size_t& i, std::string_view option,
                                             bool& missing) {
  const std::string_view arg = args[i];
  if (arg == option) {
    missing = i + 1 == args.size();
    return missing ? std::string_view{} : std::string_view(args[++i]);
  }
  if (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=')
    return arg.substr(option.size() + 1);
  return std::nullopt;
}

}  // namespace

CommandLine read_command_line(std::span<const char* const> args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h")
      return {.action = CommandLine::Action::help, .pupil = {}, .records = {}, .message = help_text()};
    bool missing = false;
    if (const auto name = option_value(args, i, pupil_option, missing)) {
      if (missing) return refuse("--pupil needs a name");
      if (utf8_length(*name) > max_pupil_length)
        return refuse("the pupil's name is longer than " + std::to_string(max_pupil_length) + " characters");
      line.pupil = valid_utf8(*name);
    } else if (const auto folder = option_value(args, i, records_option, missing)) {
      if (missing || folder->empty()) return refuse("--records needs a folder");
      line.records = *folder;
    } else if (const auto file = option_value(args, i, class_list_option, missing)) {
      if (missing || file->empty()) return refuse("--class-list needs a file");
      line.class_list = *file;
    } else {
      return refuse("unknown option '" + valid_utf8(arg) + "'");
    }
  }
  return line;
}
