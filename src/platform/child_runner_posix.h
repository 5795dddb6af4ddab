#pragma once

#include "platform/child_runner.h"

namespace dorvex {

/// Child programs as Linux processes: looked up in the directory of the running executable,
/// then along PATH; standard output and error inherited; the run waits.
class PosixChildRunner : public ChildRunner {
 public:
  int Run(const std::string& program, const std::vector<std::string>& args) override;
};

}  // namespace dorvex
