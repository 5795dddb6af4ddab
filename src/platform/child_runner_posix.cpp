#include "platform/child_runner_posix.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>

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

}  // namespace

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

  // The child starts with the signals as a fresh program has them: the run ignores SIGPIPE
  // and may catch others for itself.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&defaults, sig);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  // Lines already written go out before the child's own.
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = 0;
  int err = posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (err != 0) return SpawnError(err);

  int status = 0;
  pid_t waited = 0;
  while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  if (exit != nullptr) {
    if (waited < 0) {
      *exit = ChildExit{false, 0};
    } else if (WIFSIGNALED(status)) {
      *exit = ChildExit{false, WTERMSIG(status)};
    } else {
      *exit = ChildExit{true, WEXITSTATUS(status)};
    }
  }
  return kDosOk;
}

}  // namespace dorvex
