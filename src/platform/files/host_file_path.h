#pragma once

#include <filesystem>
#include <string>

namespace dorvex {

/// A host path as the program holds it (UTF-8 text, as given on the command line) for the
/// standard library's file streams. On Linux the bytes as they are; on Windows the text in
/// UTF-16, so that the system's code page never changes a name.
std::filesystem::path HostFilePath(const std::string& path);

}  // namespace dorvex
