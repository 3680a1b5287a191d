#include "browser_store.h"

#include <emscripten.h>

#include <array>
#include <string>

#include "command_line.h"
#include "csv.h"

namespace {

constexpr std::size_t reason_room = 256;

// ---- the page's side, in JavaScript: window.curveparkRecord (record.js) ----------------

// Tells the page's record the header row the download begins with.
EM_JS(void, page_record_begin, (const char* header), {
  const record = window.curveparkRecord;
  if (record) record.begin(UTF8ToString(header));
});

// Hands a row to the page's record; writes an empty reason when it is in
// the browser's storage, else why not.
EM_JS(void, page_record_append, (const char* row, char* reason, int room), {
  const record = window.curveparkRecord;
  const why = record ? record.append(UTF8ToString(row)) : "the page has no record";
  stringToUTF8(why, reason, room);
});

// The name in the page's name field.
EM_JS(void, page_record_pupil, (char* name, int room), {
  const record = window.curveparkRecord;
  stringToUTF8(record ? record.pupil() : "", name, room);
});

class BrowserStore : public RecordStore {
 public:
  BrowserStore() { page_record_begin(std::string(record_header).c_str()); }

  bool append(std::string_view row, std::string& reason) override {
    std::array<char, reason_room> why{};
    page_record_append(std::string(row).c_str(), why.data(), static_cast<int>(why.size()));
    reason = why.data();
    return reason.empty();
  }
  StorePlace place() const override { return {StorePlace::Kind::browser, "localStorage"}; }
};

std::string page_pupil() {
  // The page gives at most max_pupil_length characters, each of up to 4
  // bytes, and the end.
  std::array<char, 4 * max_pupil_length + 1> name{};
  page_record_pupil(name.data(), static_cast<int>(name.size()));
  return valid_utf8(name.data());
}

}  // namespace

// The page's store in the file store's place: the page links no file store.
std::unique_ptr<RecordStore> default_record_store(long) { return std::make_unique<BrowserStore>(); }

RecordSetup browser_record_setup() { return {.pupil = page_pupil, .store = {}}; }
