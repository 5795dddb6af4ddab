#pragma once

#include <cstddef>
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

/// What became of reading a document.
enum class DocumentRead { kRead, kCannotRead, kNotRegularFile, kTooLarge };
/// Reads a document named on the command line (a host path) whole into `text` when it is a
/// regular file of at most `limit` bytes.
using DocumentReader = std::function<DocumentRead(const std::string& host_path, size_t limit, std::string& text)>;

/// What every command works with.
struct CtlContext {
  FileSystem& files;
  std::ostream& out;
  std::ostream& err;
  ClockReading now;
  ArchiveLister list_archive;
  DocumentReader read_document;
};

/// Exit codes of every command.
enum ExitCode : int { kExitFine = 0, kExitProblems = 1, kExitUsage = 2 };

}  // namespace dorvex::ctl
