#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/child_runner.h"

namespace dorvex {

/// Child programs as Linux processes: looked up in the directory of the running executable,
/// then along PATH; standard output and error inherited; the run waits. A program found is
/// remembered: later runs of that name take the same program.
class PosixChildRunner : public ChildRunner {
 public:
  int Run(const std::string& program, const std::vector<std::string>& args, ChildExit* exit) override;

 private:
  /// Program names as asked, with the path found.
  std::map<std::string, std::string> found_;
};

}  // namespace dorvex
