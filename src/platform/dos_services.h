#pragma once

#include "platform/child_runner.h"
#include "platform/files/file_system.h"
#include "platform/terminal/line_console.h"
#include "platform/terminal/speaker.h"

namespace dorvex {

/// The outside world as the run sees it. The driver builds the real services; tests pass
/// fakes.
struct DosServices {
  FileSystem& files;
  LineConsole& console;
  ChildRunner& children;
  Speaker& speaker;
};

}  // namespace dorvex
