#pragma once

#include "ctl_context.h"

namespace dorvex::ctl::editor {

/// Runs the editor on the terminal of standard input and output for the data files of the
/// current directory; the exit code.
int RunEditor(CtlContext& ctx);

}  // namespace dorvex::ctl::editor
