/*
 * Supplies the POSIX side of the drive mapping: a host directory is absolute when it starts with
 * "/", and each directory is probed with stat and, once it is a directory, with realpath.
 * ReadDriveMapping hands DORVEX_DRIVES with this prober to ParseDriveMapping; an unset variable
 * gives an empty mapping and success.
 */
#include <sys/stat.h>

#include <cstdlib>

#include "platform/files/drives.h"

namespace dorvex {

namespace {

DirectoryProbe ProbeDirectory(const std::string& host_dir) {
  DirectoryProbe probe;
  struct stat st;
  if (stat(host_dir.c_str(), &st) != 0) return probe;
  if (!S_ISDIR(st.st_mode)) {
    probe.kind = DirectoryProbe::kNotDirectory;
    return probe;
  }
  probe.kind = DirectoryProbe::kDirectory;
  char* real = realpath(host_dir.c_str(), nullptr);
  // When realpath fails, the path as given stands as the real path.
  probe.real_path = real != nullptr ? real : host_dir;
  free(real);
  return probe;
}

}  // namespace

const std::string_view kAbsoluteHostDirHint = "it must start with /";
const std::string_view kHostDirExample = "/host/dir";

bool IsAbsoluteHostDir(std::string_view dir) { return !dir.empty() && dir.front() == '/'; }

bool ReadDriveMapping(DriveMapping* mapping, std::string* problem) {
  const char* value = std::getenv("DORVEX_DRIVES");
  if (value == nullptr) {
    *mapping = DriveMapping{};
    return true;
  }
  return ParseDriveMapping(value, &ProbeDirectory, mapping, problem);
}

}  // namespace dorvex
