#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dorvex {

/// Bounds on a child program.
struct ChildLimits {
  /// The largest file it may write, in bytes (a larger one ends it with SIGXFSZ); 0: none.
  uint64_t file_size = 0;
  /// How long it may run before it is ended (SIGKILL); 0: no bound.
  std::chrono::milliseconds time{0};
  /// How much of its output is kept.
  size_t output = 64 * 1024;
};

/// How a child that ran came to its end.
struct ChildExit {
  /// False when a signal ended it.
  bool exited = true;
  /// Its exit code, or the number of the signal that ended it.
  int code = 0;
  /// It ran too long and was ended.
  bool timed_out = false;
  /// It was ended for writing a file larger than its bound.
  bool too_large = false;
  /// What it wrote to its standard output and error, as far as it is kept.
  std::string output;
};

/// Runs child programs directly from an argument list, never through a shell; what a child
/// prints comes back to the caller, who shows it.
class ChildRunner {
 public:
  virtual ~ChildRunner() = default;
  /// Runs `program` (looked up by name, letter case ignored, a DOS extension optional) with
  /// `args` and waits for it. 0 when it ran and ended, with how it ended in `*exit` (when
  /// given); 2 when no such program exists, 5 when it cannot be executed, 8 when memory is
  /// short.
  virtual int Run(const std::string& program, const std::vector<std::string>& args, ChildExit* exit) = 0;
};

}  // namespace dorvex
