// The least a night's run can cost: the unzip commands the run starts, one after the other,
// and (unless --alone) for each installed screen one write of its bytes to a temporary file
// beside the target, flushed and renamed over it, the unpacked copy erased, and the swap list
// written back and flushed once at the end.
//
//   floor [--alone] PLAN SWAPFILE
//
// PLAN has one line per unzip command, fields separated by tabs: the target to install, the
// file the command unpacks, then the command's words (the program's path first).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Step {
  std::string target;
  std::string unpacked;
  std::vector<std::string> words;
};

std::vector<Step> ReadPlan(const char* path) {
  std::vector<Step> steps;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream fields_in(line);
    std::string field;
    while (std::getline(fields_in, field, '\t')) fields.push_back(field);
    if (fields.size() < 3) continue;
    steps.push_back({fields[0], fields[1], std::vector<std::string>(fields.begin() + 2, fields.end())});
  }
  return steps;
}

bool RunChild(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

std::string ReadAll(const std::string& path) {
  std::string bytes;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[65536];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  close(fd);
  return bytes;
}

bool WriteFlushed(int fd, const std::string& bytes) {
  return write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
}

bool Install(const Step& step) {
  std::string bytes = ReadAll(step.unpacked);
  std::string temp = step.target + ".floor-tmp";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteFlushed(fd, bytes);
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), step.target.c_str()) == 0;
  unlink(step.unpacked.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  bool alone = argc > 1 && std::strcmp(argv[1], "--alone") == 0;
  if (argc != (alone ? 4 : 3)) {
    std::fprintf(stderr, "usage: floor [--alone] PLAN SWAPFILE\n");
    return 2;
  }
  std::vector<Step> steps = ReadPlan(argv[alone ? 2 : 1]);
  const char* swap = argv[alone ? 3 : 2];
  for (const Step& step : steps) {
    if (!RunChild(step.words)) return 1;
    if (!alone && !Install(step)) return 1;
  }
  if (alone) return 0;
  std::string list = ReadAll(swap);
  int fd = open(swap, O_WRONLY | O_CLOEXEC);
  if (fd < 0 || !WriteFlushed(fd, list)) return 1;
  return close(fd) == 0 ? 0 : 1;
}
