#pragma once

#include <string>
#include <vector>

namespace dorvex {

/// Runs child programs directly from an argument list, never through a shell.
class ChildRunner {
 public:
  virtual ~ChildRunner() = default;
  /// Runs `program` (looked up by name, letter case ignored, a DOS extension optional) with
  /// `args` and waits for it. 0 when it ran and ended (its exit code is not reported), 2 when
  /// no such program exists, 5 when it cannot be executed, 8 when memory is short.
  virtual int Run(const std::string& program, const std::vector<std::string>& args) = 0;
};

}  // namespace dorvex
