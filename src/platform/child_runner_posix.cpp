#include "platform/child_runner_posix.h"

#include "platform/dos_error.h"

namespace dorvex {

int PosixChildRunner::Run(const std::string&, const std::vector<std::string>&) { return kDosFileNotFound; }

}  // namespace dorvex
