#pragma once

#include <functional>
#include <string>

#include "ctl_context.h"

namespace dorvex::ctl {

/// Changes the working directory for -C; false when it cannot.
using DirectoryChanger = std::function<bool(const std::string& dir)>;

/// Parses the command line and runs the command; the process's exit code.
int RunCtl(int argc, const char* const* argv, CtlContext& ctx, const DirectoryChanger& enter);

}  // namespace dorvex::ctl
