// The fixture's records and their report, for the browser's look at the
// page and the web page's class view:
//   curvepark_class_report_fixture FOLDER [RECORD...]
// writes the records under FOLDER/records and the report as
// FOLDER/report.html and .csv, as on the fixture's day; with RECORDs
// (paths below FOLDER/records) the report of those files alone too, as
// FOLDER/chosen.html and .csv.
#include <filesystem>
#include <string>
#include <vector>

#include "class_fixture.h"
#include "class_report.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::filesystem::path folder = argv[1];
  write_class_fixture(folder / "records");
  const std::vector<std::string> folders = {(folder / "records").string()};
  const int status = write_class_report(folders, (folder / "report.html").string(), fixture_now());
  if (status != 0 || argc == 2) return status;
  std::vector<std::string> chosen;
  for (int i = 2; i < argc; ++i) chosen.push_back((folder / "records" / argv[i]).string());
  return write_class_report(chosen, (folder / "chosen.html").string(), fixture_now());
}
