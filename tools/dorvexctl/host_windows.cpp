/*
 * Gives dorvexctl its Windows host access: folder listings, directory creation, whole-file reads
 * under a size cap, file writes through a temporary file and a rename, and zip access through an
 * unzip.exe child process. StartUnzip returns the child's process handle and the read end of its
 * output pipe. ReadOutput drains that pipe up to a limit, and EndedWell then waits for the process
 * and closes it, so each zip call runs start, read, close the pipe, then wait. Most failures come
 * back as nullopt or enum values. MakeDirectory and WriteHostFile instead return system text,
 * trimmed by Message. FindExampleBoard finds the example board that ships with the program.
 */
#include "host.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/child_runner_windows.h"
#include "platform/win32_text.h"

namespace dorvex::ctl {

namespace {

/// A running unzip whose standard output comes through `output`.
struct UnzipChild {
  // Both handles pass to the caller: output is closed after reading, and process is closed by
  // EndedWell.
  HANDLE process = nullptr;
  HANDLE output = nullptr;
};

/// Starts unzip.exe (beside dorvexctl.exe, then on PATH) with `args`, straight from the
/// argument list (never through cmd.exe); its errors and input go to NUL. No process when it
/// cannot be started.
UnzipChild StartUnzip(const std::vector<std::string>& args) {
  std::wstring program;
  // A non-zero result means no unzip was found; the empty child, with its null process, tells
  // callers no process started.
  if (FindWindowsProgram(L"unzip", &program) != 0) return {};
  std::vector<std::wstring> wide;
  for (const std::string& arg : args) wide.push_back(WideFromUtf8(arg));
  std::wstring line = WindowsCommandLine(program, wide);

  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE read_end = nullptr, write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &inherit, 0)) return {};
  // Only the write end goes to the child. Keeping the read end out of it lets the pipe report its
  // end once unzip exits.
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  HANDLE null = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                            OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = null;
  startup.hStdOutput = write_end;
  startup.hStdError = null;
  PROCESS_INFORMATION process{};
  // Without a console an encrypted member is skipped instead of stopping at a password prompt.
  BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                nullptr, &startup, &process);
  // The parent's copy of the write end is closed at once. Otherwise ReadFile on the read end would
  // keep waiting after unzip exits, because a writer would still be open.
  CloseHandle(write_end);
  if (null != INVALID_HANDLE_VALUE) CloseHandle(null);
  if (!started) {
    CloseHandle(read_end);
    return {};
  }
  // The thread handle is never used; only the process handle is kept, for EndedWell.
  CloseHandle(process.hThread);
  return {process.hProcess, read_end};
}

/// Reads up to `limit` bytes of the child's output; `*more` when there was more.
std::string ReadOutput(HANDLE from, size_t limit, bool* more) {
  std::string data;
  char buffer[65536];
  *more = false;
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(from, buffer, sizeof buffer, &n, nullptr) || n == 0) break;
    // data never grows past limit, so room cannot wrap. Example: with limit 100, a first read of
    // 150 bytes keeps 100, sets *more and stops without draining the rest.
    size_t room = limit - data.size();
    data.append(buffer, std::min(room, static_cast<size_t>(n)));
    if (static_cast<size_t>(n) > room) {
      *more = true;
      break;
    }
  }
  return data;
}

/// Waits for the child, ending it first when `stop`; true when it ended with exit code 0.
bool EndedWell(HANDLE process, bool stop) {
  // A terminated child exits with code 1, so a stopped child always makes this return false.
  if (stop) TerminateProcess(process, 1);
  WaitForSingleObject(process, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process, &code);
  CloseHandle(process);
  return code == 0;
}

std::string Message(DWORD error) {
  wchar_t* text = nullptr;
  DWORD size = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                              nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // FormatMessageW allocates the text only when it succeeds; otherwise the bare error number is
  // used.
  std::string message = size > 0 ? Utf8FromWide(std::wstring_view(text, size)) : "Windows error " + std::to_string(error);
  // After the buffer is freed, trailing line breaks and full stops are trimmed so the text fits
  // inside a sentence: "Access is denied.\r\n" becomes "Access is denied".
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) message.pop_back();
  return message;
}

}  // namespace

bool EnterDirectory(const std::string& dir) { return SetCurrentDirectoryW(WideFromUtf8(dir).c_str()) != 0; }

std::optional<std::vector<std::string>> ListFolder(const std::string& host_path) {
  std::string pattern = host_path + (host_path.empty() || host_path.back() == '/' || host_path.back() == '\\' ? "*" : "\\*");
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(WideFromUtf8(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    // A pattern that matches nothing is an empty listing, not a failure; any other error gives
    // nullopt.
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return std::vector<std::string>{};
    return std::nullopt;
  }
  std::vector<std::string> names;
  do {
    std::string name = Utf8FromWide(found.cFileName);
    if (name != "." && name != "..") names.push_back(std::move(name));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

std::optional<std::vector<std::string>> ListZipMembers(const std::string& host_path) {
  UnzipChild child = StartUnzip({"-Z1", host_path});
  if (child.process == nullptr) return std::nullopt;
  bool more = false;
  // The largest size_t acts as no limit, so the whole listing is read and more stays false.
  std::string listing = ReadOutput(child.output, static_cast<size_t>(-1), &more);
  CloseHandle(child.output);
  if (!EndedWell(child.process, false)) return std::nullopt;
  std::vector<std::string> members;
  size_t start = 0;
  // Lines split on '\n', a trailing '\r' is dropped, and empty lines are skipped:
  // "a.txt\r\nb/\r\n" gives {"a.txt", "b/"}.
  while (start < listing.size()) {
    size_t end = listing.find('\n', start);
    if (end == std::string::npos) end = listing.size();
    size_t stop = end > start && listing[end - 1] == '\r' ? end - 1 : end;
    if (stop > start) members.push_back(listing.substr(start, stop - start));
    start = end + 1;
  }
  return members;
}

std::optional<MemberBytes> ReadZipMember(const std::string& host_path, const std::string& member, size_t limit) {
  UnzipChild child = StartUnzip({"-p", host_path, member});
  if (child.process == nullptr) return std::nullopt;
  MemberBytes result;
  result.bytes = ReadOutput(child.output, limit, &result.more);
  CloseHandle(child.output);
  // Stopped early, its status says nothing about the bytes read.
  bool well = EndedWell(child.process, result.more);
  // Only a child that ended badly without being stopped counts as a failure. After an early stop,
  // the first limit bytes come back with more set.
  if (!well && !result.more) return std::nullopt;
  return result;
}

std::string MakeDirectory(const std::string& dir) {
  std::wstring wide = WideFromUtf8(dir);
  if (CreateDirectoryW(wide.c_str(), nullptr)) return "";
  DWORD error = GetLastError();
  // The error is taken before GetFileAttributesW runs, since that call can replace the last error.
  DWORD attributes = GetFileAttributesW(wide.c_str());
  // ERROR_ALREADY_EXISTS with a directory at the name counts as success; a file of that name
  // returns the error text.
  if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return "";
  }
  return Message(error);
}

std::string WriteHostFile(const std::string& path, std::string_view bytes) {
  // A new file of a name nobody else has, created exclusively beside the file; the rename then
  // replaces whatever has the name and writes nothing through a link.
  std::string::size_type slash = path.find_last_of("/\\");
  // dir keeps its trailing separator, or is empty, so the temporary file lands in the same folder
  // as path or in the working directory.
  std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::wstring temp;
  HANDLE file = INVALID_HANDLE_VALUE;
  // Names look like ".dorvexctl-<pid>-<attempt>-<ticks>.tmp". Only ERROR_FILE_EXISTS leads to
  // another try, up to 100 attempts; any other error ends the loop.
  for (int attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
    temp = WideFromUtf8(dir + ".dorvexctl-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt) + "-" +
                        std::to_string(GetTickCount64()) + ".tmp");
    file = CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  // After 100 name clashes, the reported error is the last one, ERROR_FILE_EXISTS.
  if (file == INVALID_HANDLE_VALUE) return Message(GetLastError());
  size_t done = 0;
  DWORD error = 0;
  while (done < bytes.size()) {
    DWORD n = 0;
    // WriteFile takes a DWORD length, so bytes go out in pieces of at most 1 GiB; 3 GiB takes
    // three writes.
    DWORD piece = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    if (!WriteFile(file, bytes.data() + done, piece, &n, nullptr) || n == 0) {
      error = GetLastError();
      // A write that reports no bytes and no error is reported as a full disk, so the loop ends
      // and the caller still gets a message.
      if (error == 0) error = ERROR_DISK_FULL;
      break;
    }
    done += n;
  }
  // The data is flushed before the rename, so the new name never points at bytes still only in
  // cache.
  if (error == 0 && !FlushFileBuffers(file)) error = GetLastError();
  CloseHandle(file);
  if (error == 0 && !MoveFileExW(temp.c_str(), WideFromUtf8(path).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = GetLastError();
  }
  if (error != 0) {
    // The temporary file is deleted after any failure, including a failed rename.
    DeleteFileW(temp.c_str());
    return Message(error);
  }
  return "";
}

DocumentRead ReadDocument(const std::string& host_path, size_t limit, std::string& text) {
  text.clear();
  // FILE_FLAG_BACKUP_SEMANTICS lets a directory open too, so it is reported as kNotRegularFile
  // rather than kCannotRead.
  HANDLE file = CreateFileW(WideFromUtf8(host_path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return DocumentRead::kCannotRead;
  DocumentRead result = DocumentRead::kRead;
  BY_HANDLE_FILE_INFORMATION info{};
  LARGE_INTEGER size{};
  if (!GetFileInformationByHandle(file, &info) || !GetFileSizeEx(file, &size)) {
    result = DocumentRead::kCannotRead;
  } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || GetFileType(file) != FILE_TYPE_DISK) {
    result = DocumentRead::kNotRegularFile;
  } else if (static_cast<uint64_t>(size.QuadPart) > limit) {
    result = DocumentRead::kTooLarge;
  }
  // The size can be wrong (a file that grows): the read stops one byte past the limit.
  char buffer[65536];
  while (result == DocumentRead::kRead) {
    // Example: with limit 10 and a file that grows to 20 bytes, the first read asks for 11, gets
    // 11, and the result becomes kTooLarge.
    DWORD want = static_cast<DWORD>(std::min(sizeof buffer, limit + 1 - text.size()));
    DWORD n = 0;
    if (!ReadFile(file, buffer, want, &n, nullptr)) {
      result = DocumentRead::kCannotRead;
    } else if (n == 0) {
      break;
    } else {
      text.append(buffer, n);
      if (text.size() > limit) result = DocumentRead::kTooLarge;
    }
  }
  CloseHandle(file);
  // No partial text is left behind on any result but kRead.
  if (result != DocumentRead::kRead) text.clear();
  return result;
}

std::string FindExampleBoard() {
  // The Windows zip keeps the example beside the programs, in example\board.
  std::vector<std::string> places;
  wchar_t self[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  // GetModuleFileNameW returns MAX_PATH when the path was cut short, so only a shorter length is
  // used.
  if (length > 0 && length < MAX_PATH) {
    std::filesystem::path exe(std::wstring(self, length));
    places.push_back(Utf8FromWide((exe.parent_path() / "example" / "board").wstring()));
  }
  places.push_back(DORVEX_SOURCE_EXAMPLE);
  // The first place holding a DORVEX.INI file wins, or "" if none does. The ignored error code
  // keeps a missing place from throwing.
  for (const std::string& place : places) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::path(WideFromUtf8(place)) / "DORVEX.INI", ignored)) return place;
  }
  return "";
}

}  // namespace dorvex::ctl
