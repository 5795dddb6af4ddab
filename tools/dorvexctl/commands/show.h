#pragma once

#include <ostream>

#include "board/data_files.h"
#include "platform/files/drives.h"
#include "platform/files/file_system.h"

namespace dorvex::ctl {

/// Every field of the settings, with the display names of the two board choices.
void ShowSettings(const DataFile& ini, std::ostream& out);
/// The drive letters in effect and the host path of each directory setting (SourcePath,
/// the archive, TargetPath and every target directory of the swap list).
void ShowDrives(const BoardFiles& board, const DriveMapping& drives, FileSystem& files, std::ostream& out);
/// Every entry of the swap list, active entries first; empty entries in one line.
void ShowSwapList(const DataFile& swap, std::ostream& out);
/// Every holiday record with its rule in words, switched-on records first.
void ShowHolidays(const DataFile& dat, std::ostream& out);

}  // namespace dorvex::ctl
