#include "host_posix.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dorvex::ctl {

bool EnterDirectory(const std::string& dir) { return chdir(dir.c_str()) == 0; }

std::optional<std::vector<std::string>> ListZipMembers(const std::string& host_path) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid < 0) {
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, STDERR_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    execlp("unzip", "unzip", "-Z1", host_path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_fds[1]);
  std::string listing;
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
    if (n > 0) listing.append(buffer, static_cast<size_t>(n));
  }
  close(pipe_fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  std::vector<std::string> members;
  size_t start = 0;
  while (start < listing.size()) {
    size_t end = listing.find('\n', start);
    if (end == std::string::npos) end = listing.size();
    if (end > start) members.push_back(listing.substr(start, end - start));
    start = end + 1;
  }
  return members;
}

DocumentRead ReadDocument(const std::string& host_path, size_t limit, std::string& text) {
  text.clear();
  struct stat st;
  if (stat(host_path.c_str(), &st) != 0) return DocumentRead::kCannotRead;
  if (!S_ISREG(st.st_mode)) return DocumentRead::kNotRegularFile;
  // Not waiting on open: should the name become a pipe meanwhile, no writer can hold us.
  int fd = open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return DocumentRead::kCannotRead;
  DocumentRead result = DocumentRead::kRead;
  if (fstat(fd, &st) != 0) {
    result = DocumentRead::kCannotRead;
  } else if (!S_ISREG(st.st_mode)) {
    result = DocumentRead::kNotRegularFile;
  } else if (static_cast<uint64_t>(st.st_size) > limit) {
    result = DocumentRead::kTooLarge;
  }
  // The size can be wrong (a file that grows, /proc): the read stops one byte past the limit.
  char buffer[65536];
  while (result == DocumentRead::kRead) {
    size_t want = std::min(sizeof buffer, limit + 1 - text.size());
    ssize_t n = read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = DocumentRead::kCannotRead;
    } else if (n == 0) {
      break;
    } else {
      text.append(buffer, static_cast<size_t>(n));
      if (text.size() > limit) result = DocumentRead::kTooLarge;
    }
  }
  close(fd);
  if (result != DocumentRead::kRead) text.clear();
  return result;
}

}  // namespace dorvex::ctl
