#include "platform/child_runner_posix.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

#include "platform/dos_error.h"
#include "platform/files/dos_name.h"

extern char** environ;

namespace dorvex {

namespace {

constexpr std::array<std::string_view, 3> kDosExtensions = {".exe", ".com", ".bat"};

bool EndsWithIgnoringCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && EqualsIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

/// The program name without a DOS extension: "PKUNZIP.Exe" is "PKUNZIP".
std::string_view BaseName(std::string_view program) {
  for (std::string_view ext : kDosExtensions) {
    if (program.size() > ext.size() && EndsWithIgnoringCase(program, ext)) {
      return program.substr(0, program.size() - ext.size());
    }
  }
  return program;
}

/// True when a directory entry names the program: the same name in any letter case, with or
/// without a DOS extension.
bool NamesProgram(std::string_view entry, std::string_view base) {
  if (EqualsIgnoringCase(entry, base)) return true;
  for (std::string_view ext : kDosExtensions) {
    if (entry.size() == base.size() + ext.size() && EqualsIgnoringCase(entry.substr(0, base.size()), base) &&
        EqualsIgnoringCase(entry.substr(base.size()), ext)) {
      return true;
    }
  }
  return false;
}

std::string DirectoryOfExecutable() {
  std::array<char, 4096> buffer{};
  ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return "";
  std::string path(buffer.data(), static_cast<size_t>(n));
  std::string::size_type slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash == 0 ? 1 : slash);
}

std::vector<std::string> SearchDirectories() {
  std::vector<std::string> dirs;
  if (std::string own = DirectoryOfExecutable(); !own.empty()) dirs.push_back(own);
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    std::string_view::size_type colon = rest.find(':');
    std::string_view dir = rest.substr(0, colon);
    dirs.emplace_back(dir.empty() ? "." : dir);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return dirs;
}

/// The entries of `dir` that name the program, the exact spelling first, then in byte order.
std::vector<std::string> Candidates(const std::string& dir, std::string_view program) {
  std::vector<std::string> found;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return found;
  std::string_view base = BaseName(program);
  while (dirent* entry = readdir(d)) {
    if (NamesProgram(entry->d_name, base)) found.emplace_back(entry->d_name);
  }
  closedir(d);
  std::sort(found.begin(), found.end(), [&](const std::string& a, const std::string& b) {
    if ((a == program) != (b == program)) return a == program;
    return a < b;
  });
  return found;
}

/// Finds the program; 0 and its path, 2 when nothing of that name exists, 5 when only
/// files that cannot be run do.
int FindProgram(const std::string& program, std::string* path) {
  if (program.find('/') != std::string::npos) {
    *path = program;
    return access(program.c_str(), F_OK) == 0 ? kDosOk : kDosFileNotFound;
  }
  int result = kDosFileNotFound;
  for (const std::string& dir : SearchDirectories()) {
    for (const std::string& name : Candidates(dir, program)) {
      std::string candidate = dir + (dir.back() == '/' ? "" : "/") + name;
      struct stat st;
      if (stat(candidate.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
      if (access(candidate.c_str(), X_OK) != 0) {
        result = kDosAccessDenied;
        continue;
      }
      *path = candidate;
      return kDosOk;
    }
  }
  return result;
}

int SpawnError(int err) {
  switch (err) {
    case ENOENT: return kDosFileNotFound;
    case ENOMEM:
    case EAGAIN: return kDosNotEnoughMemory;
    default: return kDosAccessDenied;
  }
}

// The child that is running, for a signal handler that ends the run.
volatile sig_atomic_t g_child = 0;

}  // namespace

PosixChildRunner::PosixChildRunner(ChildLimits limits) : limits_(limits) {}

int PosixChildRunner::Run(const std::string& program, const std::vector<std::string>& args, ChildExit* exit) {
  // A program found is remembered; one that was not is looked for again next time.
  auto known = found_.find(program);
  if (known == found_.end()) {
    std::string found;
    if (int err = FindProgram(program, &found)) return err;
    known = found_.emplace(program, found).first;
  }
  const std::string& path = known->second;

  std::vector<std::string> words;
  words.push_back(path.substr(path.find_last_of('/') + 1));
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // The child's output comes back through one pipe; a second one carries the errno of a
  // failed exec and is closed, empty, by a successful one.
  int output[2], failed[2];
  if (pipe2(output, O_CLOEXEC) != 0) return SpawnError(errno);
  if (pipe2(failed, O_CLOEXEC) != 0) {
    int err = errno;
    close(output[0]);
    close(output[1]);
    return SpawnError(err);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t parent = getpid();
  // A signal handler has to know the child from the moment it exists.
  sigset_t ending, old_mask;
  sigemptyset(&ending);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, sig);
  sigprocmask(SIG_BLOCK, &ending, &old_mask);
  pid_t pid = fork();
  if (pid == 0) {
    // Only calls that are safe between fork and exec from here on.
    // A session of its own: no terminal to ask for a password on, no Ctrl+C of its own (the
    // run ends it); and it dies with the run.
    setsid();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    // The signals as a fresh program has them: the run ignores SIGPIPE and catches others.
    struct sigaction fresh;
    std::memset(&fresh, 0, sizeof fresh);
    fresh.sa_handler = SIG_DFL;
    for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ}) sigaction(sig, &fresh, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (limits_.file_size != 0) {
      rlimit size{static_cast<rlim_t>(limits_.file_size), static_cast<rlim_t>(limits_.file_size)};
      setrlimit(RLIMIT_FSIZE, &size);
    }
    int null = open("/dev/null", O_RDONLY);
    if (null >= 0) dup2(null, STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    execv(path.c_str(), argv.data());
    int err = errno;
    ssize_t ignored = write(failed[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  int fork_error = errno;
  if (pid > 0) g_child = pid;
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  close(output[1]);
  close(failed[1]);
  if (pid < 0) {
    close(output[0]);
    close(failed[0]);
    return SpawnError(fork_error);
  }
  int exec_error = 0;
  ssize_t got = 0;
  while ((got = read(failed[0], &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
  }
  close(failed[0]);

  ChildExit ended;
  bool timed_out = false;
  if (got == static_cast<ssize_t>(sizeof exec_error)) {
    close(output[0]);
  } else {
    timed_out = CollectOutput(output[0], pid, &ended.output);
    close(output[0]);
  }
  int status = 0;
  pid_t waited = 0;
  while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  g_child = 0;
  if (got == static_cast<ssize_t>(sizeof exec_error)) return SpawnError(exec_error);
  if (waited < 0) {
    ended.exited = false;
  } else if (WIFSIGNALED(status)) {
    ended.exited = false;
    ended.code = WTERMSIG(status);
    ended.too_large = ended.code == SIGXFSZ;
  } else {
    ended.code = WEXITSTATUS(status);
  }
  ended.timed_out = timed_out;
  if (exit != nullptr) *exit = std::move(ended);
  return kDosOk;
}

bool PosixChildRunner::CollectOutput(int fd, pid_t pid, std::string* text) {
  using Clock = std::chrono::steady_clock;
  const bool limited = limits_.time.count() > 0;
  const Clock::time_point deadline = Clock::now() + limits_.time;
  bool timed_out = false;
  char buffer[4096];
  while (true) {
    int wait_ms = -1;
    if (limited && !timed_out) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) {
        // Too long: it is ended with everything it started (its own process group), and its
        // pipe then closes.
        kill(-pid, SIGKILL);
        timed_out = true;
        continue;
      }
      wait_ms = static_cast<int>(std::min<long long>(left, 1000));
    }
    pollfd watch{fd, POLLIN, 0};
    int ready = poll(&watch, 1, wait_ms);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // What is beyond the bound is read and dropped, so that the child is never held up.
    size_t room = limits_.output > text->size() ? limits_.output - text->size() : 0;
    text->append(buffer, std::min(room, static_cast<size_t>(n)));
  }
  return timed_out;
}

void EndChildAfterSignal() {
  pid_t child = g_child;
  if (child <= 0) return;
  // The child leads a process group of its own: whatever it started goes with it.
  kill(-child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  g_child = 0;
}

}  // namespace dorvex
