/*
 * Holds a data directory for one run with an exclusive `flock` on a descriptor of the directory
 * itself. `Take` polls every 100 ms until the wait runs out, and the lock lasts as long as that
 * descriptor stays open. `Release` and the destructor close the descriptor. A new `Take` first
 * drops whatever lock the object already holds.
 */
#include "platform/files/run_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "platform/dos_error.h"

namespace dorvex {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{100};

}  // namespace

DataDirectoryLock::~DataDirectoryLock() { Release(); }

void DataDirectoryLock::Release() {
  if (fd_ >= 0) close(static_cast<int>(fd_));
  fd_ = -1;
}

int DataDirectoryLock::Take(const std::string& host_dir, std::chrono::milliseconds wait) {
  // Taking again first lets go of any lock this object holds, so it never keeps two descriptors.
  Release();
  std::string dir = host_dir.empty() ? "." : host_dir;
  char* full = realpath(dir.c_str(), nullptr);
  // If `realpath` fails, for example on a missing directory, `where_` keeps the path as given.
  where_ = full != nullptr ? full : dir;
  free(full);
  // The directory itself: it exists before the first run creates any file in it.
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DosErrorFromErrno(errno, DosOperation::kOpen, dir);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  // With `LOCK_NB` the call never blocks, so the loop below bounds the wait.
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    // An interrupted call is retried at once, without sleeping.
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK) {
      close(fd);
      return DosErrorFromErrno(err, DosOperation::kOpen, dir);
    }
    // The deadline is checked only after a failed try, so a zero wait still tries once.
    if (std::chrono::steady_clock::now() >= deadline) {
      close(fd);
      return kDosLockViolation;
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
  // The open descriptor is the lock: closing it in `Release` frees it for the next run.
  fd_ = fd;
  return kDosOk;
}

}  // namespace dorvex
