#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <utility>

#include "platform/child_runner.h"

namespace dorvex {

/// Child programs as Linux processes: looked up in the directory of the running executable,
/// then along PATH. The child runs in a session of its own with standard input empty, its
/// standard output and error collected for the caller; it is killed when the run dies. A
/// program found is remembered: later runs of that name take the same program.
class PosixChildRunner : public ChildRunner {
 public:
  explicit PosixChildRunner(ChildLimits limits = {});
  int Run(const std::string& program, const std::vector<std::string>& args, ChildExit* exit) override;

 private:
  /// Reads the child's output until it ends, killing it when the time bound is passed; true
  /// when it was.
  bool CollectOutput(int fd, pid_t pid, std::string* text);

  ChildLimits limits_;
  /// Program names as asked, with the path found.
  std::map<std::string, std::string> found_;
};

/// Ends the running child, if any, and waits for it; safe in a signal handler.
void EndChildAfterSignal();

}  // namespace dorvex
