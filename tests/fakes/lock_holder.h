#pragma once

#include <string>
#include <sys/types.h>

namespace dorvex::testing {

/// Another process that holds a data directory's lock, as a run does: `flock(1)` on the
/// directory for `seconds`; when they are over it creates `released_marker` (when given) and
/// only then lets the lock go. The constructor returns once the lock is held; the destructor
/// ends the holder.
class LockHolder {
 public:
  LockHolder(const std::string& dir, int seconds, const std::string& released_marker = "");
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  /// True while the holder has not ended.
  bool Running();

 private:
  pid_t pid_ = -1;
};

}  // namespace dorvex::testing
