// Files as the record store and the font reader use them, the same on every
// system: files_posix.cpp (Linux, the web page) and files_windows.cpp. Paths
// are UTF-8; a failure leaves its reason for last_file_error().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// An open file, closed with its owner.
class SystemFile {
 public:
  SystemFile() = default;
  explicit SystemFile(std::intptr_t handle) : handle_(handle) {}
  ~SystemFile() { close(); }
  SystemFile(SystemFile&& other) noexcept : handle_(other.release()) {}
  SystemFile& operator=(SystemFile&& other) noexcept;
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  bool is_open() const { return handle_ != none; }
  std::intptr_t handle() const { return handle_; }
  void close();

  static constexpr std::intptr_t none = -1;

 private:
  std::intptr_t release();
  std::intptr_t handle_ = none;
};

// The reason the last call below failed, as the system words it
// ("No space left on device").
std::string last_file_error();

// ---- reading (the font) ----

enum class OpenedFor { read, not_regular, directory, failed };
// Opens an existing regular file for reading without waiting on it (a FIFO
// would hold the open until a writer came); a FIFO, device or socket is
// not_regular, a folder directory, and neither is kept open.
OpenedFor open_for_reading(const std::string& path, SystemFile& file);
// Reads up to size bytes at the offset, without moving anything else: the
// bytes read, or -1.
long read_at(const SystemFile& file, void* into, std::size_t size, long long offset);

// ---- writing (the session records) ----

// Who may read what the program makes: this user only (the records in the
// user's own data folder), or everyone the system's umask lets (a folder
// a room's computers share, which a teacher's account reads): on Linux
// files 0600 / 0644 and folders 0700 / 0755, less what the umask takes;
// on Windows the folder's own rights apply either way.
enum class Readers { user, others };

enum class Made { made, taken, failed };
// Makes a new file for appending, writable by this user only. A name that
// exists already, a link planted there too, is never opened: taken.
Made make_new_file(const std::string& path, SystemFile& file, Readers readers = Readers::user);
// Makes the file, or empties the one the path names, for writing; readable
// by others (a report a teacher hands on).
bool make_or_empty_file(const std::string& path, SystemFile& file);
// Writes all of the text at the end of the file, going on after a write
// that took part of it.
bool write_all(const SystemFile& file, std::string_view text);
// Waits until what was written is on the disk.
bool sync_to_disk(const SystemFile& file);
// Cuts the file back to its first size bytes.
bool cut_to(const SystemFile& file, long long size);
// Whether the open file is still the one the path names: not deleted, nor
// moved away, nor another put in its place.
bool still_named(const SystemFile& file, const std::string& path);
// Removes the file the path names.
bool remove_file(const std::string& path);

// Makes the folder and every missing folder above it, writable by this
// user only (a folder already there keeps its rights); fails with the
// reason for the first that cannot be made, or when the path is something
// else than a folder.
bool make_folders(const std::string& folder, std::string& reason, Readers readers = Readers::user);
// The folder's entries (a new file's name) last a power cut; nothing where
// the system keeps them by itself.
void sync_folder(const std::string& folder);

// ---- places ----

// The separator the system's paths show between folders.
extern const char path_separator;
// The folder a file's path names it in: all before its last separator,
// that separator kept only where it is the root ("/", "C:\\"); empty for
// a bare name. With '\\' (Windows, the separator unless one is given), '/'
// separates too, as Windows takes both.
std::string folder_of(std::string_view path, char separator = path_separator);
// Whether c separates folders in a path of the system whose separator is
// given: the separator, and on Windows '/' too.
bool separates_folders(char c, char separator = path_separator);
// Where the user's own program data goes, without a separator at the end:
// $XDG_DATA_HOME, or $HOME/.local/share when XDG_DATA_HOME is unset, empty
// or not absolute; on Windows %APPDATA%. Empty when none gives a folder.
std::string user_data_folder();
// How the help names the usual records folder, below user_data_folder().
extern const char* const records_folder_words;
// Why user_data_folder() gave none.
extern const char* const no_user_data_folder;
// The path of a file shipped beside the program: the name itself (the
// current folder, where the launcher starts the program) on Linux, the
// program's own folder on Windows whatever the current folder.
std::string beside_program(const char* name);
