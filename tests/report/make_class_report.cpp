// The fixture's records and their report, for the browser's look at the
// page:  curvepark_class_report_fixture FOLDER  writes the records under
// FOLDER/records and the report as FOLDER/report.html and .csv, as on the
// fixture's day.
#include <filesystem>
#include <string>
#include <vector>

#include "class_fixture.h"
#include "class_report.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  write_class_fixture(folder / "records");
  const std::vector<std::string> folders = {(folder / "records").string()};
  return write_class_report(folders, (folder / "report.html").string(), fixture_now());
}
