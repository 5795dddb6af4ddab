#pragma once

#include <string>

#include "platform/files/file_system.h"

namespace dorvex {

/// False only when the file system reports that the name, or its path, is not found (DOS
/// errors 2 and 3) or that its drive letter names no drive (15); a directory, or a file that
/// cannot be opened, exists.
bool FileExists(FileSystem& files, const std::string& name);

}  // namespace dorvex
