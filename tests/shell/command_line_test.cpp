// The command line: --pupil NAME, --records FOLDER, --help, the teacher's
// --class and --report, and what is refused.
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The arguments go in without the program's name, so the first element is already an option. They
// are bare pointers: a string built at run time must outlive the call.
CommandLine read(std::vector<const char*> args) { return read_command_line(args); }

TEST(CommandLineTest, PupilNameIsAnyTextOfAtMostFortyCharacters) {
  struct Case {
    std::vector<const char*> args;
    std::string pupil;
    // Left out where a case is about the name alone; the loop then checks that no folder was set.
    std::string records = {};
  };
  // 王 takes three bytes in UTF-8, so this name is 120 bytes long but 40 characters: a limit
  // counted in bytes would refuse it.
  const std::string forty_hanzi = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "王";
    return s;
  }();
  // The word after --pupil or --records is its value even when it looks like an option, so the
  // four words of the crossed case give the pupil "--records" and the folder "--pupil". Given
  // twice, the later value replaces the earlier.
  const Case cases[] = {
      {{}, ""},
      {{"--pupil", "王小明"}, "王小明"},
      {{"--pupil=Anna, \"Lena\""}, "Anna, \"Lena\""},
      {{"--pupil", "=1+1"}, "=1+1"},  // the record defuses it, the name stays as typed
      {{"--pupil", ""}, ""},
      {{"--pupil", forty_hanzi.c_str()}, forty_hanzi},
      {{"--pupil", "a", "--pupil", "b"}, "b"},
      {{"--pupil", "--help"}, "--help"},  // a name, not the option
      {{"--records", "/srv/班级/records"}, "", "/srv/班级/records"},
      {{"--records=records", "--pupil", "王"}, "王", "records"},
      {{"--pupil", "--records", "--records", "--pupil"}, "--records", "--pupil"},
      {{"--records", "a", "--records", "b"}, "", "b"},
  };
  for (const Case& c : cases) {
    const CommandLine line = read(c.args);
    EXPECT_EQ(line.action, CommandLine::Action::run) << line.message;
    EXPECT_EQ(line.pupil, c.pupil);
    EXPECT_EQ(line.records, c.records);
  }
}

TEST(CommandLineTest, HelpListsTheOption) {
  for (const char* option : {"--help", "-h"}) {
    const CommandLine line = read({option});
    EXPECT_EQ(line.action, CommandLine::Action::help);
    for (const char* says : {"--pupil NAME", "--records FOLDER", "$CURVEPARK_RECORDS"})
      EXPECT_NE(line.message.find(says), std::string::npos) << line.message;
  }
}

TEST(CommandLineTest, UnknownOptionsMissingAndLongNamesAreRefused) {
  // One more than the forty characters accepted above.
  const std::string forty_one(41, 'a');
  struct Case {
    std::vector<const char*> args;
    const char* says;
  };
  // Unlike --pupil, --class does not take a following option as its value, so "--class --report
  // r.html" has no folders. An empty folder is refused though an empty name is accepted, and
  // "--recordsx" must not pass as --records by its beginning.
  const Case cases[] = {
      {{"--pupl", "x"}, "curvepark: unknown option '--pupl'\n"},
      {{"file.txt"}, "curvepark: unknown option 'file.txt'\n"},
      {{"--pupil"}, "curvepark: --pupil needs a name\n"},
      {{"--pupil", forty_one.c_str()}, "curvepark: the pupil's name is longer than 40 characters\n"},
      {{"--class"}, "curvepark: --class needs the records' folders\n"},
      {{"--class", "--report", "r.html"}, "curvepark: --class needs the records' folders\n"},
      {{"--report", "r.html"}, "curvepark: --report needs --class and the records' folders\n"},
      {{"--class", "pc01", "--report"}, "curvepark: --report needs a file name (FILE.html)\n"},
      {{"--records"}, "curvepark: --records needs a folder\n"},
      {{"--records="}, "curvepark: --records needs a folder\n"},
      {{"--recordsx"}, "curvepark: unknown option '--recordsx'\n"},
  };
  for (const Case& c : cases) {
    const CommandLine line = read(c.args);
    EXPECT_EQ(line.action, CommandLine::Action::refuse);
    // The whole message is compared; each case's text ends in a newline, which puts the hint on a
    // line of its own.
    EXPECT_EQ(line.message, std::string(c.says) + "Try 'curvepark --help'.\n");
  }
}

TEST(CommandLineTest, ClassTakesTheFoldersUpToTheNextOption) {
  struct Case {
    std::vector<const char*> args;
    std::vector<std::string> folders;
    std::string report;
  };
  // A second --class adds its folders to the first's, giving a and b, where a second --records
  // replaces the first.
  const Case cases[] = {
      {{"--class", "/media/usb"}, {"/media/usb"}, ""},
      {{"--class", "pc01", "pc 02", "--report", "班级.html"}, {"pc01", "pc 02"}, "班级.html"},
      {{"--report", "r.html", "--class", "a", "--class", "b"}, {"a", "b"}, "r.html"},
  };
  for (const Case& c : cases) {
    const CommandLine line = read(c.args);
    // The class options have no action of their own here: it is run, with the folders and report
    // filled in.
    EXPECT_EQ(line.action, CommandLine::Action::run) << line.message;
    EXPECT_EQ(line.class_folders, c.folders);
    EXPECT_EQ(line.report, c.report);
  }
  EXPECT_NE(read({"--help"}).message.find("--class FOLDER..."), std::string::npos);
}

}  // namespace
