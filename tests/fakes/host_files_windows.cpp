/*
 * Windows versions of the host file helpers: read-only is the file attribute, and times are
 * converted between FILETIME's 100 ns steps from 1601 and Unix seconds. WithoutUnzip runs a copy
 * of dorvex.exe from an empty folder and makes that folder the whole of PATH until it is
 * destroyed.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/host_files.h"
#include "platform/win32_text.h"

namespace dorvex::testing {

namespace {

// From 1601-01-01, where Windows counts file times in steps of 100 ns, to 1970-01-01.
constexpr int64_t kUnixEpoch = 11644473600;

// FILE_FLAG_BACKUP_SEMANTICS lets this open folders as well as files, and full sharing keeps the
// open from clashing with handles a run holds.
HANDLE OpenForTimes(const std::string& path, DWORD access) {
  return CreateFileW(WideFromUtf8(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

void MakeReadOnly(const std::string& path) {
  std::wstring wide = WideFromUtf8(path);
  // The attribute is added to the ones already set, not put in their place.
  DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      !SetFileAttributesW(wide.c_str(), attributes | FILE_ATTRIBUTE_READONLY)) {
    ADD_FAILURE() << "cannot make " << path << " read-only";
  }
}

std::string ReadOnlyWords() { return "read-only attribute"; }

std::string UnzipUnbounded() {
  return "the Windows run starts unzip.exe without a time or file size bound: an encrypted member keeps its password "
         "prompt (which reads the console, not standard input) waiting for ever, and a 300 MiB member is written whole";
}

int64_t ModifiedTime(const std::string& path) {
  HANDLE file = OpenForTimes(path, FILE_READ_ATTRIBUTES);
  FILETIME written{};
  if (file == INVALID_HANDLE_VALUE || !GetFileTime(file, nullptr, nullptr, &written)) {
    ADD_FAILURE() << "cannot read the time of " << path;
  }
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  // Dividing by 10^7 gives seconds since 1601. Example: ticks of (11644473600 + 1) × 10^7 give 1.
  int64_t ticks = static_cast<int64_t>(written.dwHighDateTime) << 32 | written.dwLowDateTime;
  return ticks / 10000000 - kUnixEpoch;
}

void SetModifiedTime(const std::string& path, int64_t seconds) {
  HANDLE file = OpenForTimes(path, FILE_WRITE_ATTRIBUTES);
  // The reverse conversion, with the result split into its low and high 32-bit halves.
  uint64_t ticks = static_cast<uint64_t>(seconds + kUnixEpoch) * 10000000;
  FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  // Creation time is left alone; last access and last write both get the new time.
  if (file == INVALID_HANDLE_VALUE || !SetFileTime(file, nullptr, &time, &time)) {
    ADD_FAILURE() << "cannot set the time of " << path;
  }
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

// The copy sits in an empty folder, so the run finds no unzip beside itself.
WithoutUnzip::WithoutUnzip() : dorvex_(bin_ / "dorvex.exe") {
  std::error_code error;
  std::filesystem::copy_file(DORVEX_BINARY, dorvex_, error);
  if (error) ADD_FAILURE() << "cannot copy " << DORVEX_BINARY << ": " << error.message();
  wchar_t old[32768];
  DWORD size = GetEnvironmentVariableW(L"PATH", old, 32768);
  // A result of 0 (PATH unset) or one not below the buffer size (too long for it) saves "".
  old_path_ = size > 0 && size < 32768 ? Utf8FromWide(std::wstring_view(old, size)) : "";
  SetEnvironmentVariableW(L"PATH", WideFromUtf8(bin_.path()).c_str());
}

WithoutUnzip::~WithoutUnzip() { SetEnvironmentVariableW(L"PATH", WideFromUtf8(old_path_).c_str()); }

}  // namespace dorvex::testing
