#pragma once

#include <cstdint>
#include <string>

namespace dorvex::testing {

/// Another holder of a data directory's lock, as a run is, for `seconds`; when they are over it
/// creates `released_marker` (when given) and only then lets the lock go. On Linux another
/// process (`flock(1)` on the directory); on Windows a thread of the test with a lock of its
/// own, which the run sees as another's. The constructor returns once the lock is held; the
/// destructor ends the holder.
class LockHolder {
 public:
  LockHolder(const std::string& dir, int seconds, const std::string& released_marker = "");
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  /// True while the holder has not ended.
  bool Running();

 private:
  /// The holder: a process id on Linux, the holder's state on Windows; -1 when none.
  intptr_t holder_ = -1;
};

}  // namespace dorvex::testing
