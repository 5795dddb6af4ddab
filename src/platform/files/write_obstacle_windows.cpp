#include <windows.h>

#include "platform/files/file_system_windows.h"
#include "platform/win32_text.h"

namespace dorvex {

namespace {

std::string FolderOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return path.size() == 2 && path[1] == ':' ? path : ".";
  if (slash == 0 || (slash == 2 && path[1] == ':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

std::string Absolute(const std::string& path) {
  wchar_t full[MAX_PATH * 4];
  DWORD size = GetFullPathNameW(WideFromUtf8(path).c_str(), MAX_PATH * 4, full, nullptr);
  return size > 0 && size < MAX_PATH * 4 ? Utf8FromWide(std::wstring_view(full, size)) : path;
}

}  // namespace

// What Windows itself shows standing in the way of a file: a letter that names no mapped
// drive, a directory in its place, the read-only attribute (which also refuses the file's
// replacement), or a missing folder. Rights given by access control lists are not judged:
// there the plain error of the failed call stays the reason.
WriteObstacle WindowsFileSystem::FindWriteObstacle(const std::string& name, WriteWay way) {
  (void)way;
  WriteObstacle o;
  std::string host = HostPath(name);
  if (host.empty()) {
    o.kind = WriteObstacle::Kind::kNoDrive;
    return o;
  }
  DWORD attributes = GetFileAttributesW(WideFromUtf8(host).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    o.path = Absolute(host);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      o.kind = WriteObstacle::Kind::kDirectory;
    } else if ((attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      o.kind = WriteObstacle::Kind::kReadOnly;
      o.attribute = true;
    }
    return o;
  }
  std::string folder = FolderOf(host);
  DWORD folder_attributes = GetFileAttributesW(WideFromUtf8(folder).c_str());
  if (folder_attributes == INVALID_FILE_ATTRIBUTES || !(folder_attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    o.kind = WriteObstacle::Kind::kNoFolder;
    o.path = Absolute(folder);
  }
  return o;
}

}  // namespace dorvex
