/*
 * Windows side of the run-state helpers: a run leaves its .dorvex.lock, a held file is an open
 * handle, and FindBundledUnzip puts the folder of dorvex.exe at the front of PATH.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fakes/host_file_state.h"
#include "platform/win32_text.h"

namespace dorvex::testing {

std::vector<std::string> FilesLeftByARun() { return {".dorvex.lock"}; }

struct HeldOpenFile::Handle {
  HANDLE handle = INVALID_HANDLE_VALUE;
};

// The sharing flags let others read, write and delete the file while it is held; held means only
// that the open succeeded.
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
  // Keeps the trailing separator, so the folder can start PATH as is.
  folder.erase(folder.find_last_of(L"/\\") + 1);
  const wchar_t* path = _wgetenv(L"PATH");
  // When PATH already begins with the folder nothing changes, so calling this again does not make
  // PATH longer.
  if (path != nullptr && std::wstring(path).rfind(folder, 0) == 0) return;
  std::wstring value = folder + L";" + (path != nullptr ? path : L"");
  // Both copies are set: _wgetenv reads the C runtime's, while processes started later get the
  // Win32 environment.
  _wputenv((L"PATH=" + value).c_str());
  SetEnvironmentVariableW(L"PATH", value.c_str());
}

}  // namespace dorvex::testing
