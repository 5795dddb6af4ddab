#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "fakes/host_file_state.h"

namespace dorvex::testing {

void MakeReadOnly(const std::string& path) {
  if (chmod(path.c_str(), 0444) != 0) ADD_FAILURE() << "cannot make " << path << " read-only";
}

std::string ReadOnlyReason() { return "no write permission, mode 0444"; }

int64_t ModifiedTime(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    ADD_FAILURE() << "cannot stat " << path;
    return -1;
  }
  return st.st_mtime;
}

void SetModifiedTime(const std::string& path, int64_t seconds) {
  struct timeval stamp[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
  if (utimes(path.c_str(), stamp) != 0) ADD_FAILURE() << "cannot set the time of " << path;
}

std::vector<std::string> FilesLeftByARun() { return {}; }

struct HeldOpenFile::Handle {
  int fd = -1;
};

HeldOpenFile::HeldOpenFile(const std::string& path) : handle_(std::make_unique<Handle>()) {
  handle_->fd = open(path.c_str(), O_RDONLY);
  held_ = handle_->fd >= 0 && flock(handle_->fd, LOCK_EX) == 0;
}

HeldOpenFile::~HeldOpenFile() {
  if (handle_->fd >= 0) close(handle_->fd);
}

void FindBundledUnzip() {}

}  // namespace dorvex::testing
