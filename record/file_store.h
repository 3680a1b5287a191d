// The desktop's store: one CSV file per session in the records folder,
// named by the session's start in local time, made at the first row and
// only ever appended to. Two programs running at once write two files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "files.h"
#include "record_store.h"

// The records folder: $CURVEPARK_RECORDS when set and not empty, else
// curvepark/records in the user's data folder: $XDG_DATA_HOME/curvepark/records,
// or $HOME/.local/share/curvepark/records when XDG_DATA_HOME is unset, empty
// or not an absolute path; on Windows %APPDATA%\curvepark\records. Empty
// when none gives a folder.
std::string records_folder();

// The file name for a session that started at the time (seconds, as
// time_seconds gives it), in local time: "2026-12-22_08-05-09.csv"; the
// take-th name tried, from 2 on, is "2026-12-22_08-05-09-2.csv" and so on.
// With a computer's name: "2026-12-22_08-05-09_PC12.csv", "…_PC12-2.csv".
std::string session_file_name(long start, int take = 1, std::string_view computer = {});

class FileStore : public RecordStore {
 public:
  // Nothing is made yet: the folder (with its parents) and the file come
  // with the first row.
  // The computer's name, when given, goes into the file's name; readers
  // says who may read the file and the folders made for it (files.h).
  FileStore(std::string folder, long start, std::string computer = {}, Readers readers = Readers::user);
  ~FileStore() override;
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  // Writes the row at the end of the file and waits for the disk
  // (sync_to_disk). A row the disk took only in part is cut off again, so
  // the file never ends in half a row, and a file whose first row the disk
  // did not take is removed; after a failure the store refuses every row
  // with the same reason. A file moved or deleted since the last row is
  // noticed: the row starts a new file in the folder (place() then names
  // the new one, lost_file() the lost one).
  bool append(std::string_view row, std::string& reason) override;
  // The file once it is made, the folder before that.
  StorePlace place() const override;
  std::string lost_file() const override { return lost_path_; }
  void close() override;

 private:
  bool open_file(std::string& reason);
  bool replace_lost_file(std::string& reason);
  bool write_first_row(std::string_view row, std::string& reason);

  std::string folder_;
  long start_;
  std::string computer_;
  Readers readers_;
  std::string path_;       // once the file is made
  std::string lost_path_;  // the file before it, moved or deleted while the session ran
  SystemFile file_;
  long long size_ = 0;   // the bytes written, all of whole rows; 0 before the first
  std::string failure_;  // once a row was refused: the store takes no more
};

// A store in records_folder() for a session that started at the time.
std::unique_ptr<RecordStore> make_file_store(long start);
// A store in a records folder given for this computer (one a room's
// computers may share): its files carry the computer's name
// (computer_name.h), and a teacher's account may read them (0644, and the
// folders made for them 0755, under the umask), where the user's own
// folder keeps its records to the user (0600 and 0700).
std::unique_ptr<RecordStore> make_shared_file_store(std::string folder, long start);
