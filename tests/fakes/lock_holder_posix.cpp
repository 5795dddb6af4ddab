#include "fakes/lock_holder.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace dorvex::testing {

namespace {

/// True when another process holds the lock of `dir`.
bool HeldElsewhere(const std::string& dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);  // a lock taken here goes with the descriptor
  return held;
}

}  // namespace

LockHolder::LockHolder(const std::string& dir, int seconds, const std::string& released_marker) {
  std::string script = "sleep " + std::to_string(seconds);
  if (!released_marker.empty()) script += "; touch '" + released_marker + "'";
  // -o: the shell does not inherit the lock, so it goes when flock(1) ends.
  std::vector<std::string> args = {"flock", "-o", dir, "sh", "-c", script};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A group of its own, so that the holder and its sleep end together.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, "flock", nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    ADD_FAILURE() << "cannot start flock";
    return;
  }
  holder_ = pid;
  for (int i = 0; i < 500 && !HeldElsewhere(dir); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!HeldElsewhere(dir)) ADD_FAILURE() << "the holder did not take the lock";
}

bool LockHolder::Running() {
  if (holder_ < 0) return false;
  int status = 0;
  if (waitpid(static_cast<pid_t>(holder_), &status, WNOHANG) == 0) return true;
  holder_ = -1;
  return false;
}

LockHolder::~LockHolder() {
  if (!Running()) return;
  kill(-static_cast<pid_t>(holder_), SIGKILL);
  int status = 0;
  waitpid(static_cast<pid_t>(holder_), &status, 0);
}

}  // namespace dorvex::testing
