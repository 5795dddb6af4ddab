#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace dorvex {

/// How long a run waits for another run of the same directory to end.
inline constexpr std::chrono::milliseconds kRunLockWait{30000};

/// The exclusive lock of a data directory: one run, or one dorvexctl write, at a time. It is
/// held until the object goes or the process ends; child programs do not inherit it.
class DataDirectoryLock {
 public:
  DataDirectoryLock() = default;
  ~DataDirectoryLock();
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  /// Takes the lock of directory `host_dir` (a host path, empty for the current one), waiting
  /// up to `wait` while another holds it. 0 when taken, 33 (lock violation) when it is still
  /// held after the wait, else the DOS error of opening the directory.
  int Take(const std::string& host_dir, std::chrono::milliseconds wait = kRunLockWait);
  /// Lets the lock go.
  void Release();
  /// The full path of the directory last asked for.
  const std::string& where() const { return where_; }

 private:
  /// The held lock: a file descriptor on Linux, a file handle on Windows; -1 when none.
  intptr_t fd_ = -1;
  std::string where_;
};

}  // namespace dorvex
