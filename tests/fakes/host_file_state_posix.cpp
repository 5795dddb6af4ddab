/*
 * Linux side of the run-state helpers: a run leaves no extra files, a held file is a descriptor
 * with an exclusive flock on it, and unzip needs no change to PATH.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "fakes/host_file_state.h"

namespace dorvex::testing {

std::vector<std::string> FilesLeftByARun() { return {}; }

struct HeldOpenFile::Handle {
  int fd = -1;
};

HeldOpenFile::HeldOpenFile(const std::string& path) : handle_(std::make_unique<Handle>()) {
  handle_->fd = open(path.c_str(), O_RDONLY);
  // Held only when both the open and the lock succeed.
  held_ = handle_->fd >= 0 && flock(handle_->fd, LOCK_EX) == 0;
}

HeldOpenFile::~HeldOpenFile() {
  if (handle_->fd >= 0) close(handle_->fd);
}

void FindBundledUnzip() {}

}  // namespace dorvex::testing
