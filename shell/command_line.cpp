/*
 * Turns the arguments into one CommandLine by walking them once from left to right. At each index
 * the loop tries help, then the class options, then the pupil and records options, and refuses
 * whatever is left. The helpers share the index i with the loop: each leaves it on the last
 * argument it took, and the loop's own ++i steps to the next. The first help or fault met ends the
 * walk and drops the options read before it; only the pairing of --report with --class waits for
 * the end.
 */
#include "command_line.h"

#include <optional>
#include <string_view>

#include "files.h"
#include "text_utf8.h"

namespace {

constexpr std::string_view help_head =
    "Usage: curvepark [--pupil NAME] [--records FOLDER]\n"
    "       curvepark --class FOLDER... [--report FILE.html]\n"
    "A teaching program on elementary functions (曲线奇遇乐园).\n"
    "\n"
    "  --pupil NAME      the pupil's name for the session record (at most 40 characters)\n"
    "  --records FOLDER  the folder for the session records instead of the usual one\n"
    "                    (a folder a room's computers share: each file then carries\n"
    "                    the computer's name)\n"
    "  --class FOLDER... the class view of the records under the folders (searched\n"
    "                    through their subfolders)\n"
    "  --report FILE.html\n"
    "                    with --class: write the class's report as FILE.html and\n"
    "                    FILE.csv instead, without a display\n"
    "  --help            this help\n"
    "\n"
    "Each session's judged answers are saved as a CSV file in the folder\n"
    "--records names, else in $CURVEPARK_RECORDS, else in\n";
constexpr std::string_view help_tail = "Press R at the main menu to see this session's record.\n";

// The head breaks off after "else in", so the folder's words and a full stop must finish its
// sentence before the tail.
std::string help_text() { return std::string(help_head) + records_folder_words + ".\n" + std::string(help_tail); }

constexpr std::string_view pupil_option = "--pupil";
constexpr std::string_view records_option = "--records";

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
  // Three outcomes: none for another option, a value, or an empty value with missing set, which
  // the caller must test before it uses the value.
  const std::string_view arg = args[i];
  if (arg == option) {
    missing = i + 1 == args.size();
    return missing ? std::string_view{} : std::string_view(args[++i]);
  }
  // The size test keeps arg[option.size()] inside the text, and the '=' turns away longer words
  // such as --pupils. --pupil= gives an empty value with missing still false: the caller takes it
  // as no name, but refuses an empty --records.
  if (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=')
    return arg.substr(option.size() + 1);
  return std::nullopt;
}


// The teacher's options: --class and the folders after it, --report FILE.
// Takes args[i] and what belongs to it when it is one of them (i then at
// the last taken); a refusal's reason in why.
bool read_class_option(std::span<const char* const> args, std::size_t& i, CommandLine& line, std::string& why) {
  const std::string_view arg = args[i];
  if (arg == "--class") {
    // Counted so that each --class needs a folder of its own: in --class A --class the second adds
    // none and is refused, though A is already in the list.
    const std::size_t before = line.class_folders.size();
    // In --class A B --report R.html this takes A and B and stops with i at B.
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
      return {.action = CommandLine::Action::help, .pupil = {}, .records = {}, .message = help_text()};
    std::string why;
    if (read_class_option(args, i, line, why)) {
      if (!why.empty()) return refuse(why);
      continue;
    }
    bool missing = false;
    if (const auto name = option_value(args, i, pupil_option, missing)) {
      if (missing) return refuse("--pupil needs a name");
      if (utf8_length(*name) > max_pupil_length)
        return refuse("the pupil's name is longer than " + std::to_string(max_pupil_length) + " characters");
      line.pupil = valid_utf8(*name);
    } else if (const auto folder = option_value(args, i, records_option, missing)) {
      if (missing || folder->empty()) return refuse("--records needs a folder");
      line.records = *folder;
    } else {
      return refuse("unknown option '" + valid_utf8(arg) + "'");
    }
  }
  // Asked only after the loop because --report may come before --class.
  if (const std::string why = class_refusal(line); !why.empty()) return refuse(why);
  return line;
}
