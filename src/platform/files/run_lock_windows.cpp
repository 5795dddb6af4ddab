/*
 * Holds a data directory for one run by locking a hidden `.dorvex.lock` file inside it, because
 * Windows cannot lock the directory itself. `Take` records the directory's full path and checks
 * that it is a directory. It then opens or creates the lock file and tries an exclusive lock on
 * the file's first byte every 100 ms until the wait runs out. The lock lasts as long as the
 * handle, which is stored in `fd_`. The file stays behind after `Release`.
 */
#include <windows.h>

#include <thread>

#include "platform/files/run_lock.h"
#include "platform/win32_text.h"

namespace dorvex {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{100};
// Windows cannot lock a directory: the lock is taken on a hidden file in it, which stays.
constexpr char kLockFile[] = ".dorvex.lock";

}  // namespace

DataDirectoryLock::~DataDirectoryLock() { Release(); }

void DataDirectoryLock::Release() {
  // Closing the handle drops the byte lock; the lock file itself stays in the directory.
  if (fd_ >= 0) CloseHandle(reinterpret_cast<HANDLE>(fd_));
  fd_ = -1;
}

int DataDirectoryLock::Take(const std::string& host_dir, std::chrono::milliseconds wait) {
  Release();
  wchar_t full[MAX_PATH * 4];
  DWORD size = GetFullPathNameW(WideFromUtf8(host_dir.empty() ? "." : host_dir).c_str(), MAX_PATH * 4, full, nullptr);
  // A result at or above the buffer size is the size the call would need, so the path as given is
  // kept instead.
  where_ = size > 0 && size < MAX_PATH * 4 ? Utf8FromWide(std::wstring_view(full, size)) : host_dir;
  // A separator is added only when the directory does not already end in one, e.g. "D:\bbs" gives
  // "D:\bbs\.dorvex.lock" while "D:\bbs\" just appends the file name.
  std::string path = host_dir.empty() ? kLockFile
                     : (host_dir.back() == '/' || host_dir.back() == '\\' || host_dir.back() == ':')
                         ? host_dir + kLockFile
                         : host_dir + "\\" + kLockFile;
  DWORD attributes = GetFileAttributesW(WideFromUtf8(host_dir.empty() ? "." : host_dir).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return DosErrorFromWin32(GetLastError(), DosOperation::kOpen);
  // A plain file where the directory should be gives "path not found" before any lock file is
  // created.
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return kDosPathNotFound;
  // Not inherited: child programs never hold it.
  HANDLE handle = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return DosErrorFromWin32(GetLastError(), DosOperation::kOpen);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    OVERLAPPED at{};
    // One byte at offset 0 is locked; with `LOCKFILE_FAIL_IMMEDIATELY` the call returns at once,
    // so the loop bounds the wait.
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) break;
    DWORD error = GetLastError();
    // Only a lock violation or pending I/O counts as another holder; any other error ends the
    // attempt.
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
      CloseHandle(handle);
      return DosErrorFromWin32(error, DosOperation::kOpen);
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      CloseHandle(handle);
      return kDosLockViolation;
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
  // The handle is kept in the integer field shared with the Linux descriptor.
  fd_ = reinterpret_cast<intptr_t>(handle);
  return kDosOk;
}

}  // namespace dorvex
