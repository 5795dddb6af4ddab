#include "host_posix.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <dirent.h>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dorvex::ctl {

namespace {

/// A running unzip whose standard output comes through `output`.
struct UnzipChild {
  pid_t pid = -1;
  int output = -1;
};

/// Starts unzip with `args`, straight from the argument list (no shell); its errors go to
/// /dev/null. pid -1 when it cannot be started.
UnzipChild StartUnzip(const std::vector<std::string>& args) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return {};
  std::vector<char*> argv;
  static char program[] = "unzip";
  argv.push_back(program);
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) {
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    return {};
  }
  if (pid == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, STDERR_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    // The tool ignores SIGPIPE; the child gets it back, so that it ends when the reader stops.
    std::signal(SIGPIPE, SIG_DFL);
    // Without a controlling terminal, an encrypted member is skipped instead of stopping the
    // tool at a password prompt.
    setsid();
    execvp(program, argv.data());
    _exit(127);
  }
  close(pipe_fds[1]);
  return {pid, pipe_fds[0]};
}

/// Reads up to `limit` bytes of the child's output; `*more` when there was more.
std::string ReadOutput(int fd, size_t limit, bool* more) {
  std::string data;
  char buffer[65536];
  *more = false;
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    size_t room = limit - data.size();
    data.append(buffer, std::min(room, static_cast<size_t>(n)));
    if (static_cast<size_t>(n) > room) {
      *more = true;
      break;
    }
  }
  return data;
}

/// `count` random letters and digits, for a temporary file's name.
std::string RandomLetters(size_t count) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  std::string out;
  for (size_t i = 0; i < count; ++i) out += kLetters[pick(random)];
  return out;
}

/// Waits for the child; true when it ended with exit code 0.
bool EndedWell(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool EnterDirectory(const std::string& dir) { return chdir(dir.c_str()) == 0; }

std::optional<std::vector<std::string>> ListFolder(const std::string& host_path) {
  DIR* d = opendir(host_path.c_str());
  if (d == nullptr) return std::nullopt;
  std::vector<std::string> names;
  while (dirent* entry = readdir(d)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  closedir(d);
  return names;
}

std::optional<std::vector<std::string>> ListZipMembers(const std::string& host_path) {
  UnzipChild child = StartUnzip({"-Z1", host_path});
  if (child.pid < 0) return std::nullopt;
  bool more = false;
  std::string listing = ReadOutput(child.output, static_cast<size_t>(-1), &more);
  close(child.output);
  if (!EndedWell(child.pid)) return std::nullopt;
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

std::optional<MemberBytes> ReadZipMember(const std::string& host_path, const std::string& member, size_t limit) {
  UnzipChild child = StartUnzip({"-p", host_path, member});
  if (child.pid < 0) return std::nullopt;
  MemberBytes result;
  result.bytes = ReadOutput(child.output, limit, &result.more);
  // Closing early ends unzip by SIGPIPE; its status then says nothing about the bytes read.
  close(child.output);
  bool well = EndedWell(child.pid);
  if (!well && !result.more) return std::nullopt;
  return result;
}

std::string MakeDirectory(const std::string& dir) {
  if (mkdir(dir.c_str(), 0777) == 0) return "";
  int error = errno;
  struct stat st {};
  if (error == EEXIST && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return "";
  return std::strerror(error);
}

std::string WriteHostFile(const std::string& path, std::string_view bytes) {
  // A new file of a name nobody else has, created here and never through a link planted in
  // the folder; the rename then replaces whatever has the name, a link included, and writes
  // nothing through it.
  std::string::size_type slash = path.find_last_of('/');
  std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = dir + ".dorvexctl-" + RandomLetters(8) + ".tmp";
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return std::strerror(errno);
  size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (error == 0 && fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temp.c_str());
    return std::strerror(error);
  }
  return "";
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
