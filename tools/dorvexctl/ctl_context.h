#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/files/drives.h"
#include "platform/files/file_system.h"

namespace dorvex::ctl {

/// The member names of a zip archive at a host path; empty when it cannot be listed.
using ArchiveLister = std::function<std::optional<std::vector<std::string>>(const std::string& host_path)>;

/// The first bytes of a zip archive's member, read into memory.
struct MemberBytes {
  std::string bytes;  // at most the limit asked for
  bool more = false;  // the member holds more than the limit
};
/// Reads at most `limit` bytes of the member named exactly `member` of a zip archive at a host
/// path; empty when it cannot be read.
using MemberReader =
    std::function<std::optional<MemberBytes>(const std::string& host_path, const std::string& member, size_t limit)>;

/// Where a command writes files that are not board files (the pages of --html), by host path.
struct HostOutput {
  /// Creates the directory unless it exists; empty, or why it cannot.
  std::function<std::string(const std::string& dir)> make_directory;
  /// Writes a file whole, replacing one of that name; empty, or why it cannot.
  std::function<std::string(const std::string& path, std::string_view bytes)> write_file;
};

/// The entry names of a host directory; empty when it cannot be read.
using FolderLister = std::function<std::optional<std::vector<std::string>>(const std::string& host_path)>;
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
  MemberReader read_member;
  HostOutput output;
  /// The drive letters mapped by DORVEX_DRIVES, which `files` already follows.
  DriveMapping drives;
  /// Why DORVEX_DRIVES cannot be used; every command then stops before touching a file.
  std::string drives_problem;
  FolderLister list_folder = {};
  DocumentReader read_document = {};
  /// The host folder of the packaged example board; empty when there is none.
  std::function<std::string()> example_board = {};
};

/// Exit codes of every command.
/// 3: import replaced the files, and listed values in them that the run does not understand.
enum ExitCode : int { kExitFine = 0, kExitProblems = 1, kExitUsage = 2, kExitImportedWithWarnings = 3 };

}  // namespace dorvex::ctl
