#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file_system.h"

namespace dorvex::ctl {

/// The member names of a zip archive at a host path; empty when it cannot be listed.
using ArchiveLister = std::function<std::optional<std::vector<std::string>>(const std::string& host_path)>;

/// The entry names of a host directory; empty when it cannot be read.
using FolderLister = std::function<std::optional<std::vector<std::string>>(const std::string& host_path)>;

/// What every command works with.
struct CtlContext {
  FileSystem& files;
  std::ostream& out;
  std::ostream& err;
  ClockReading now;
  ArchiveLister list_archive;
  FolderLister list_folder = {};
};

/// Exit codes of every command.
enum ExitCode : int { kExitFine = 0, kExitProblems = 1, kExitUsage = 2 };

}  // namespace dorvex::ctl
