/*
 * Gives the standard library a UTF-16 path, so no code page converts the name.
 */
#include "platform/files/host_file_path.h"

#include "platform/win32_text.h"

namespace dorvex {

std::filesystem::path HostFilePath(const std::string& path) { return std::filesystem::path(WideFromUtf8(path)); }

}  // namespace dorvex
