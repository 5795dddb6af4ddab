#include <windows.h>

#include "platform/files/file_system_windows.h"
#include "platform/win32_text.h"

namespace dorvex {

namespace {

/// The full Windows path of a host path, as a sysop types it; as given when it has none.
std::string FullPath(const std::string& host) {
  std::wstring wide = WideFromUtf8(host);
  DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return host;
  std::wstring full(size, L'\0');
  DWORD got = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (got == 0 || got >= size) return host;
  full.resize(got);
  return Utf8FromWide(full);
}

/// The folder of a full path ("C:\" for a file at a drive's root).
std::string FolderOf(const std::string& full) {
  std::string::size_type slash = full.find_last_of("\\/");
  if (slash == std::string::npos) return ".";
  if (slash == 2 && full[1] == ':') return full.substr(0, 3);
  return full.substr(0, slash);
}

}  // namespace

// Windows tells what stands in a file's way by its attributes: a directory in its place, or the
// read-only attribute, which the run honours as DOS did (whoever runs it). Who may write a
// folder is a matter of access lists, which this does not judge.
WriteObstacle WindowsFileSystem::FindWriteObstacle(const std::string& name, WriteWay way) {
  (void)way;
  WriteObstacle o;
  std::string host = HostPath(name);
  if (host.empty()) {
    o.kind = WriteObstacle::Kind::kNoDrive;
    return o;
  }
  std::string full = FullPath(host);
  DWORD attributes = GetFileAttributesW(WideFromUtf8(full).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    o.path = full;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      o.kind = WriteObstacle::Kind::kDirectory;
    } else if (attributes & FILE_ATTRIBUTE_READONLY) {
      o.kind = WriteObstacle::Kind::kReadOnlyAttribute;
    }
    return o;
  }
  std::string folder = FolderOf(full);
  DWORD folder_attributes = GetFileAttributesW(WideFromUtf8(folder).c_str());
  if (folder_attributes == INVALID_FILE_ATTRIBUTES || !(folder_attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    o.kind = WriteObstacle::Kind::kNoFolder;
    o.path = folder;
  }
  return o;
}

}  // namespace dorvex
