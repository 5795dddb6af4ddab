/*
 * Hands the UTF-8 path's bytes to the standard library unchanged.
 */
#include "platform/files/host_file_path.h"

namespace dorvex {

std::filesystem::path HostFilePath(const std::string& path) { return std::filesystem::path(path); }

}  // namespace dorvex
