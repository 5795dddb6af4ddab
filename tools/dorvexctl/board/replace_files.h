#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace dorvex::ctl {

/// A data file's new contents.
struct NewFile {
  std::string name;
  std::vector<uint8_t> bytes;
};

/// Replaces each file by its new contents through a temporary file and a rename, so that
/// no file is ever half-written. All temporary files are written before the first rename,
/// so a full disk or a read-only file stops the whole import with every file unchanged.
/// 0, or the DOS error with `failed` naming the file; `replaced` counts the files already
/// put in place (only a failed rename leaves it above 0).
int ReplaceFiles(FileSystem& files, const std::vector<NewFile>& new_files, std::string& failed, size_t& replaced);

}  // namespace dorvex::ctl
