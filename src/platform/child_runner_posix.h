#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/child_runner.h"

namespace dorvex {

/// Child programs as Linux processes: looked up in the directory of the running executable,
/// then along PATH; standard output and error inherited; the run waits. A program name is
/// looked up once: later runs of it take the same program (or the same error).
class PosixChildRunner : public ChildRunner {
 public:
  int Run(const std::string& program, const std::vector<std::string>& args) override;

 private:
  /// Program names as asked, with the status of their look-up and the path found.
  std::map<std::string, std::pair<int, std::string>> found_;
};

}  // namespace dorvex
