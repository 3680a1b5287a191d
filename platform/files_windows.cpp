// Files on Windows: the wide-character Win32 calls, paths turned from UTF-8.
#include <windows.h>

#include <cwchar>

#include "files.h"
#include "text_windows.h"

namespace {

// Carries out the file calls on Win32 handles, kept in SystemFile as integers. Paths go through
// wide_text on the way in, and system messages and folders come back through utf8_text. Calls that
// open a file pass the handle through own, which turns the invalid handle into a closed
// SystemFile. A failing call leaves its reason in the thread's last error, so last_file_error()
// must be asked before another system call replaces it.
HANDLE handle_of(const SystemFile& file) { return reinterpret_cast<HANDLE>(file.handle()); }

SystemFile own(HANDLE handle) {
  return handle == INVALID_HANDLE_VALUE ? SystemFile() : SystemFile(reinterpret_cast<std::intptr_t>(handle));
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Where the folders that can be made begin: past "C:\" or "\\server\share\".
std::size_t first_made_folder(const std::string& path) {
  // The server and share names cannot be made as folders, so both are stepped over:
  // "\\server\share\a" gives 15, the index of 'a'. Without a separator after the share the result
  // is one past the size, and the loop in make_folders does not run.
  if (path.size() >= 2 && is_separator(path[0]) && is_separator(path[1])) {
    std::size_t at = 2;
    for (int part = 0; part < 2 && at < path.size(); ++part) {
      while (at < path.size() && !is_separator(path[at])) ++at;
      ++at;
    }
    return at;
  }
  // For "C:" alone, path[2] is the string's terminating null, which is no separator, so the result
  // is 2.
  if (path.size() >= 2 && path[1] == ':') return is_separator(path[2]) ? 3 : 2;
  return is_separator(path[0]) ? 1 : 0;
}

bool is_folder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(wide_text(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

const char path_separator = '\\';
const char* const records_folder_words = "%APPDATA%\\curvepark\\records\\";
const char* const no_user_data_folder = "APPDATA names no folder";

void SystemFile::close() {
  if (is_open()) CloseHandle(handle_of(*this));
  handle_ = none;
}

std::string last_file_error() {
  // Taken first, since the calls below may set a last error of their own.
  const DWORD code = GetLastError();
  wchar_t* words = nullptr;
  // The system allocates the buffer, which LocalFree must release. Inserts are ignored because no
  // arguments are passed for placeholders such as %1.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  std::string text = length ? utf8_text({words, length}) : "error " + std::to_string(code);
  if (words) LocalFree(words);
  // System messages end in a full stop and a line break; without them "Access is denied" fits
  // inside a longer message.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.' || text.back() == ' '))
    text.pop_back();
  return text;
}

OpenedFor open_for_reading(const std::string& path, SystemFile& file) {
  // Backup semantics: a folder opens too, so that it can be told apart.
  SystemFile opened =
      own(CreateFileW(wide_text(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!opened.is_open()) return OpenedFor::failed;
  BY_HANDLE_FILE_INFORMATION about{};
  if (GetFileInformationByHandle(handle_of(opened), &about) && (about.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return OpenedFor::directory;
  // Pipes and consoles can be opened by name too, but are not of the disk type.
  if (GetFileType(handle_of(opened)) != FILE_TYPE_DISK) return OpenedFor::not_regular;
  file = std::move(opened);
  return OpenedFor::read;
}

long read_at(const SystemFile& file, void* into, std::size_t size, long long offset) {
  OVERLAPPED at{};
  // The offset travels in two 32-bit halves: 4294967301 becomes Offset 5 and OffsetHigh 1.
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  // A read at an explicit offset past the end fails with ERROR_HANDLE_EOF; it becomes 0, the same
  // answer pread gives.
  if (!ReadFile(handle_of(file), into, static_cast<DWORD>(size), &got, &at))
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
  return static_cast<long>(got);
}

Made make_new_file(const std::string& path, SystemFile& file, Readers) {
  // CREATE_NEW: a name another program (or an earlier run) has taken, a
  // link too, is never opened. Others may read the file (a teacher copying
  // the records) and move it, not write to it. The folder's own rights
  // apply: %APPDATA% is the user's alone.
  file = own(CreateFileW(wide_text(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                         CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.is_open()) return Made::made;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? Made::taken : Made::failed;
}

bool make_or_empty_file(const std::string& path, SystemFile& file) {
  file = own(CreateFileW(wide_text(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.is_open();
}

bool write_all(const SystemFile& file, std::string_view text) {
  while (!text.empty()) {
    OVERLAPPED at_end{};
    at_end.Offset = at_end.OffsetHigh = 0xFFFFFFFF;  // each write at the end of the file
    DWORD wrote = 0;
    if (!WriteFile(handle_of(file), text.data(), static_cast<DWORD>(text.size()), &wrote, &at_end)) return false;
    // Without this check a write that takes nothing would repeat for ever. The error is set by
    // hand because the call itself succeeded.
    if (wrote == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    text.remove_prefix(wrote);
  }
  return true;
}

bool sync_to_disk(const SystemFile& file) { return FlushFileBuffers(handle_of(file)) != 0; }

bool cut_to(const SystemFile& file, long long size) {
  // The new size is given outright, so the cut does not depend on where the file pointer stands.
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = size;
  return SetFileInformationByHandle(handle_of(file), FileEndOfFileInfo, &end, sizeof end) != 0;
}

bool still_named(const SystemFile& file, const std::string& path) {
  BY_HANDLE_FILE_INFORMATION open{}, named{};
  if (!GetFileInformationByHandle(handle_of(file), &open) || open.nNumberOfLinks == 0) return false;
  // Access 0 asks only for the file's attributes, so the open does not clash with the sharing
  // allowed by the handle already writing.
  SystemFile by_name =
      own(CreateFileW(wide_text(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!by_name.is_open() || !GetFileInformationByHandle(handle_of(by_name), &named)) return false;
  // Volume serial number and file index together identify the file; both handles are still open
  // here, so the index cannot have passed to another file.
  return named.dwVolumeSerialNumber == open.dwVolumeSerialNumber && named.nFileIndexHigh == open.nFileIndexHigh &&
         named.nFileIndexLow == open.nFileIndexLow;
}

bool remove_file(const std::string& path) { return DeleteFileW(wide_text(path).c_str()) != 0; }

bool make_folders(const std::string& folder, std::string& reason, Readers) {
  // The loop runs up to the size itself, so the last folder needs no separator after it: "C:\a\b"
  // starts at 3 and stops at 4 for "C:\a" and at 6 for the whole path.
  for (std::size_t at = first_made_folder(folder); at <= folder.size(); ++at) {
    if (at < folder.size() && !is_separator(folder[at])) continue;
    const std::string part = folder.substr(0, at);
    // Doubled or trailing separators and bare roots name nothing to make. Folders already there
    // are passed over before CreateDirectoryW, which may be refused on a parent the user cannot
    // write to.
    if (part.empty() || is_separator(part.back()) || part.back() == ':' || is_folder(part)) continue;
    // The name may have appeared since is_folder looked; if it is a plain file, the check after
    // the loop reports it.
    if (!CreateDirectoryW(wide_text(part).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      reason = "cannot make " + part + ": " + last_file_error();
      return false;
    }
  }
  if (!is_folder(folder)) {
    reason = folder + " is not a folder";
    return false;
  }
  return true;
}

// NTFS keeps a new file's name in its journal: nothing to do.
void sync_folder(const std::string&) {}

std::string user_data_folder() {
  const wchar_t* data = _wgetenv(L"APPDATA");
  if (!data || !*data) return {};
  // Trailing separators go, but three characters stay so that "C:\" remains a root.
  std::string folder = utf8_text(data);
  while (folder.size() > 3 && is_separator(folder.back())) folder.pop_back();
  return folder;
}

std::string beside_program(const char* name) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return name;
    // A path too long for the buffer is cut and the buffer's full size returned, so only a smaller
    // length means that it fitted; otherwise the buffer doubles and the call is repeated.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // With no separator found, npos + 1 wraps to 0 and the bare name is returned.
  const std::size_t slash = path.find_last_of(L"\\/");
  return utf8_text(path.substr(0, slash + 1)) + name;
}
