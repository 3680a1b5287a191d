// Where a session's rows are kept: the desktop's file (file_store.h) or the
// browser's storage (the web page's). The session record hands each row to
// its store as soon as the attempt is judged.
#pragma once

#include <memory>
#include <string>
#include <string_view>

// Where the rows go: the folder the session's file will be made in (before
// the first row), the file, or the browser's storage.
struct StorePlace {
  enum class Kind { folder, file, browser };
  Kind kind;
  std::string text;  // the folder's or the file's path; for the browser, what holds the rows
};

class RecordStore {
 public:
  virtual ~RecordStore() = default;
  // Appends one row (a CSV row with its row end) and makes it last before
  // returning: once it returns true, a crash or a power cut keeps the row.
  // The first row may start the session's file or list. On failure returns
  // false and sets reason to what went wrong ("No space left on device").
  virtual bool append(std::string_view row, std::string& reason) = 0;
  // Where the rows go, for the record page and the error line.
  virtual StorePlace place() const = 0;
  // A file of the session's that was moved or deleted while it ran (the
  // rows after it went to place()); empty for none.
  virtual std::string lost_file() const { return {}; }
  // The session ends: the store lets go of what it holds open. Rows offered
  // after it are refused.
  virtual void close() {}
};

// The store of a session whose setup names none, for a session that
// started at the time: the desktop's file in the records folder
// (file_store.cpp). The web page links its own (the browser's storage) in
// its place, so that no file store is linked into it.
std::unique_ptr<RecordStore> default_record_store(long start);
