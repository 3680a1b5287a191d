// The teacher's class view as a web page of its own (class.html), apart
// from the pupil's: the records a teacher chooses on the page (class.js)
// read as the desktop reads a folder of them, the class view of them, and
// the report to download as the desktop's --report writes it. It carries
// the whole Chinese font (whole_font.h, drawn by class_font.cpp) for the
// pupils' names.
//
// The page hands the chosen files over as Module.chosenFiles, a list of
// { path, bytes } (bytes a Uint8Array), and calls
// Module._web_class_chosen(); Module._web_class_download(0) downloads the
// report's page, (1) its table. What was read is told to the page as
// window.curvepark.classRead(text, pupils).
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend.h"
#include "class_report.h"
#include "class_summary.h"
#include "class_view.h"
#include "input.h"
#include "key_codes.h"
#include "platform.h"
#include "program.h"
#include "record_reader.h"
#include "record_time.h"
#include "report_text.h"
#include "web_backend.h"

namespace {

// ---- the page's side, in JavaScript ----------------------------------------------------

EM_JS(int, page_chosen_count, (), { return Module.chosenFiles ? Module.chosenFiles.length : 0; });
EM_JS(int, page_chosen_path_size, (int i), { return lengthBytesUTF8(Module.chosenFiles[i].path) + 1; });
EM_JS(void, page_chosen_path, (int i, char* into, int room), { stringToUTF8(Module.chosenFiles[i].path, into, room); });
EM_JS(int, page_chosen_size, (int i), { return Module.chosenFiles[i].bytes.length; });
EM_JS(void, page_chosen_bytes, (int i, char* into), { HEAPU8.set(Module.chosenFiles[i].bytes, into); });
EM_JS(void, page_chosen_taken, (), { Module.chosenFiles = null; });

// Ends the program's wait for a key, as a key press does.
EM_JS(void, page_wake_program, (), {
  if (Module.keyArrived) Module.keyArrived();
});

EM_JS(void, page_class_read, (const char* text, int pupils), {
  const page = window.curvepark;
  if (page && page.classRead) page.classRead(UTF8ToString(text), pupils);
});

// Offers the bytes to the browser as a download of the name.
EM_JS(void, page_download, (const char* name, const char* bytes, int size), {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([HEAPU8.slice(bytes, bytes + size)]));
  link.download = UTF8ToString(name);
  document.body.append(link);
  link.click();
  link.remove();
  const made = link.href;
  setTimeout(
      function() { URL.revokeObjectURL(made); }, 60000);
});

// ---- the class ---------------------------------------------------------------------------

std::shared_ptr<const ClassSummary> latest_class;

// The files the page holds, by path as read_records takes a folder's.
std::vector<std::pair<std::string, std::string>> take_chosen_files() {
  std::vector<std::pair<std::string, std::string>> files(static_cast<std::size_t>(page_chosen_count()));
  for (std::size_t i = 0; i < files.size(); ++i) {
    const int n = static_cast<int>(i);
    std::string path(static_cast<std::size_t>(page_chosen_path_size(n)), '\0');
    page_chosen_path(n, path.data(), static_cast<int>(path.size()));
    path.resize(path.size() - 1);
    std::string bytes(static_cast<std::size_t>(page_chosen_size(n)), '\0');
    page_chosen_bytes(n, bytes.data());
    files[i] = {std::move(path), std::move(bytes)};
  }
  page_chosen_taken();
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return files;
}

// What was read, as the class view's first page counts it.
std::string read_text(const ClassSummary& summary) {
  const ReadCounts read = read_counts(summary.records);
  return "读入记录文件 " + std::to_string(read.files) + " 个（" + std::to_string(summary.pupils.size()) +
         " 名学生），重复 " + std::to_string(read.duplicates) + " 个，跳过 " + std::to_string(read.rows_skipped) +
         " 行、" + std::to_string(read.files_skipped) + " 个文件。\n" + skip_lines(summary.records);
}

}  // namespace

// The page's files chosen: they become the class shown.
extern "C" EMSCRIPTEN_KEEPALIVE void web_class_chosen() {
  RecordCollector collector;
  for (auto& [path, bytes] : take_chosen_files()) collector.add(std::move(path), std::move(bytes));
  RecordSet records = collector.finish();
  report_skips(records);
  latest_class = std::make_shared<const ClassSummary>(summarise_class(std::move(records), today_record_day()));
  page_class_read(read_text(*latest_class).c_str(), static_cast<int>(latest_class->pupils.size()));
  push_key(key_code::esc);  // the view shown, or the first page, gives way to the new class
  page_wake_program();
}

// The report of the class shown: its page (0) or its table (1), named by
// the day.
extern "C" EMSCRIPTEN_KEEPALIVE void web_class_download(int table) {
  if (!latest_class) return;
  const long now = time_seconds();
  const ReportTexts texts = class_report_texts(*latest_class, now);
  const std::string& text = table ? texts.csv : texts.html;
  const std::string name = "班级报告-" + day_text(local_record_time(now)) + (table ? ".csv" : ".html");
  page_download(name.c_str(), text.data(), static_cast<int>(text.size()));
}

int main() {
  set_backend(make_web_backend());
  if (!graphics_start()) {
    tell_page_program_ended(1);
    return 1;
  }
  tell_page_program_ended(run_to_the_end([] { show_chosen_classes([] { return latest_class; }); }));
}
