#include "browser_history.h"

#include <emscripten.h>

#include <string>

#include "csv.h"

namespace {

// ---- the page's side, in JavaScript: window.curveparkRecord (record.js) ----------------

// Takes the rows of earlier sessions from the page's record, list by list
// (each row checked there to be one of the record's form, of 14 cells,
// with its row end), and returns how many lists there are.
EM_JS(int, page_past_lists_take, (), {
  const record = window.curveparkRecord;
  Module.curveparkPastLists = record && record.pastRows ? record.pastRows() : [];
  return Module.curveparkPastLists.length;
});

// The length of a list taken, in UTF-8 bytes.
EM_JS(int, page_past_list_length, (int list), { return lengthBytesUTF8(Module.curveparkPastLists[list]); });

// Copies a list taken, with its end, into room bytes.
EM_JS(void, page_past_list_copy, (int list, char* into, int room),
      { stringToUTF8(Module.curveparkPastLists[list], into, room); });

EM_JS(void, page_past_lists_drop, (), { Module.curveparkPastLists = []; });

std::string page_past_list(int list) {
  const int length = page_past_list_length(list);
  std::string rows(record_header);
  rows += row_end;
  const std::size_t at = rows.size();
  rows.resize(at + static_cast<std::size_t>(length));
  page_past_list_copy(list, rows.data() + at, length + 1);  // the string holds its end too
  return rows;
}

// Each list is read as one file of the record's, under the storage's name.
RecordSet stored_rows(const SessionRecord&, const RecordReadOptions& options) {
  RecordCollector collector(options);
  const int lists = page_past_lists_take();
  for (int list = 0; list < lists; ++list)
    collector.add_text("localStorage", {.text = page_past_list(list), .encoding = RecordEncoding::utf8});
  page_past_lists_drop();
  return collector.finish();
}

}  // namespace

PastRecords browser_past_records() { return {.read = stored_rows, .name_used_last = nullptr, .class_list = nullptr}; }
