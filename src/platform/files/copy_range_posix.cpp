#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos_error.h"
#include "platform/files/file_system_posix.h"

namespace dorvex {

namespace {

// The kernel takes at most about 2 GiB in one call; a larger file is copied in turns.
constexpr uint64_t kMostAtOnce = uint64_t{1} << 30;
// A call interrupted this many times in a row counts as failed, so that it cannot go on for ever.
constexpr int kInterruptedTries = 100;

/// The answers of a host that has no kernel copy between these two files (another file
/// system on an older kernel, a file system without it, no such call at all).
bool NoKernelCopy(int err) {
  return err == EXDEV || err == ENOSYS || err == EINVAL || err == EOPNOTSUPP;
}

/// Failures that belong to the file written.
bool WritingFailed(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG; }

}  // namespace

int PosixFileSystem::CopyRange(FileHandle in, FileHandle out, uint64_t size, uint64_t* copied) {
  *copied = 0;
  opened_sizes_.erase(in);
  int interrupted = 0;
  while (*copied < size) {
    size_t piece = static_cast<size_t>(std::min(size - *copied, kMostAtOnce));
    ssize_t n = copy_file_range(in, nullptr, out, nullptr, piece, 0);
    if (n < 0) {
      int err = errno;
      if (err == EINTR && ++interrupted < kInterruptedTries) continue;
      if (*copied == 0 && NoKernelCopy(err)) return kDosInvalidFunction;
      if (WritingFailed(err)) return kDosWriteFault;
      int dos = DosErrorFromErrno(err, DosOperation::kRead, paths_[in]);
      return dos == kDosWriteFault ? kDosReadFault : dos;
    }
    // Some file systems (procfs, some network ones) copy nothing and say so only this way;
    // later, nothing copied is the end of the file.
    if (n == 0) return *copied == 0 ? kDosInvalidFunction : kDosOk;
    *copied += static_cast<uint64_t>(n);
    interrupted = 0;
  }
  return kDosOk;
}

}  // namespace dorvex
