#pragma once

#include <string>

#include "platform/files/file_system.h"

namespace dorvex::ctl {

/// Where a DOS name lies on this host, for messages: its host path as a run would open it,
/// or "no drive E: in DORVEX_DRIVES" when its drive letter names no drive.
std::string HostPlace(FileSystem& files, const std::string& dos_name);

}  // namespace dorvex::ctl
