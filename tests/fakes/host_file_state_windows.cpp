#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fakes/host_file_state.h"
#include "platform/win32_text.h"

namespace dorvex::testing {

namespace {

// 100-nanosecond intervals between 1601-01-01 and 1970-01-01.
constexpr int64_t kUnixEpoch = 116444736000000000LL;

}  // namespace

void MakeReadOnly(const std::string& path) {
  if (!SetFileAttributesW(WideFromUtf8(path).c_str(), FILE_ATTRIBUTE_READONLY)) {
    ADD_FAILURE() << "cannot make " << path << " read-only";
  }
}

std::string ReadOnlyReason() { return "the read-only attribute is set"; }

int64_t ModifiedTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(WideFromUtf8(path).c_str(), GetFileExInfoStandard, &data)) {
    ADD_FAILURE() << "cannot read the time of " << path;
    return -1;
  }
  int64_t ticks = (static_cast<int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
  return (ticks - kUnixEpoch) / 10000000;
}

void SetModifiedTime(const std::string& path, int64_t seconds) {
  HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), FILE_WRITE_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    ADD_FAILURE() << "cannot open " << path;
    return;
  }
  uint64_t ticks = static_cast<uint64_t>(seconds * 10000000 + kUnixEpoch);
  FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  if (!SetFileTime(file, nullptr, &time, &time)) ADD_FAILURE() << "cannot set the time of " << path;
  CloseHandle(file);
}

std::vector<std::string> FilesLeftByARun() { return {".dorvex.lock"}; }

struct HeldOpenFile::Handle {
  HANDLE handle = INVALID_HANDLE_VALUE;
};

HeldOpenFile::HeldOpenFile(const std::string& path) : handle_(std::make_unique<Handle>()) {
  handle_->handle = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  held_ = handle_->handle != INVALID_HANDLE_VALUE;
}

HeldOpenFile::~HeldOpenFile() {
  if (handle_->handle != INVALID_HANDLE_VALUE) CloseHandle(handle_->handle);
}

void FindBundledUnzip() {
  std::wstring folder = WideFromUtf8(DORVEX_BINARY);
  folder.erase(folder.find_last_of(L"/\\") + 1);
  const wchar_t* path = _wgetenv(L"PATH");
  if (path != nullptr && std::wstring(path).rfind(folder, 0) == 0) return;
  std::wstring value = folder + L";" + (path != nullptr ? path : L"");
  _wputenv((L"PATH=" + value).c_str());
  SetEnvironmentVariableW(L"PATH", value.c_str());
}

}  // namespace dorvex::testing
