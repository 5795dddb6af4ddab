#include "platform/files/file_system_windows.h"
#include "platform/win32_text.h"

namespace dorvex {

// What Windows can tell before writing without naming a Linux remedy: a name on a drive that
// is not mapped, and a folder in the place of the file. The read-only attribute is refused
// with error 5 when the file is written.
WriteObstacle WindowsFileSystem::FindWriteObstacle(const std::string& name, WriteWay way) {
  (void)way;
  WriteObstacle obstacle;
  std::string host = HostPath(name);
  if (host.empty()) {
    obstacle.kind = WriteObstacle::Kind::kNoDrive;
    return obstacle;
  }
  DWORD attributes = GetFileAttributesW(WideFromUtf8(host).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    obstacle.kind = WriteObstacle::Kind::kDirectory;
    obstacle.path = host;
  }
  return obstacle;
}

}  // namespace dorvex
