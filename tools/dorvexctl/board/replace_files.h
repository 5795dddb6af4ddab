#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/files/run_lock.h"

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
/// put in place (only a failed rename leaves it above 0). The files are written under the
/// lock of their directory that a run holds, waiting up to `lock_wait` for a run to end:
/// 33 (lock violation, `failed` empty) when it does not, with no file changed. Once the lock is
/// held and before anything is written, `refresh` (when given) may bring the new contents up
/// to date with the disk; an error it returns stops the replacing (`failed` empty).
using RefreshFiles = std::function<int(std::vector<NewFile>& new_files)>;
int ReplaceFiles(FileSystem& files, std::vector<NewFile>& new_files, std::string& failed, size_t& replaced,
                 std::chrono::milliseconds lock_wait = kRunLockWait, const RefreshFiles& refresh = {});

}  // namespace dorvex::ctl
