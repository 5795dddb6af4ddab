/*
 * Supplies the Windows side of the drive mapping: a host directory is absolute when it starts with
 * a drive letter, a colon and a slash, or with two slashes, either kind. The environment value is
 * read as wide text, turned into UTF-8 and given forward slashes before parsing, so directories
 * reach the prober with "/". The prober checks the attributes, then opens the directory to ask for
 * its final normalized path, keeping the path as given when either step fails.
 */
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "platform/files/drives.h"
#include "platform/win32_text.h"

namespace dorvex {

namespace {

std::string ForwardSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

DirectoryProbe ProbeDirectory(const std::string& host_dir) {
  DirectoryProbe probe;
  std::wstring wide = WideFromUtf8(host_dir);
  DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return probe;
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    probe.kind = DirectoryProbe::kNotDirectory;
    return probe;
  }
  probe.kind = DirectoryProbe::kDirectory;
  probe.real_path = host_dir;
  HANDLE dir = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (dir == INVALID_HANDLE_VALUE) return probe;
  wchar_t buffer[MAX_PATH * 4];
  DWORD size = GetFinalPathNameByHandleW(dir, buffer, MAX_PATH * 4, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  CloseHandle(dir);
  // A size at or above the buffer length means the buffer was too small, so the given path is
  // kept.
  if (size == 0 || size >= MAX_PATH * 4) return probe;
  std::wstring real(buffer, size);
  // The final path comes as \\?\C:\... ; the program speaks of C:/...
  if (real.rfind(L"\\\\?\\", 0) == 0 && real.rfind(L"\\\\?\\UNC\\", 0) != 0) real.erase(0, 4);
  probe.real_path = ForwardSlashes(Utf8FromWide(real));
  while (probe.real_path.size() > 3 && probe.real_path.back() == '/') probe.real_path.pop_back();
  return probe;
}

}  // namespace

// Windows paths are written with "/" here: the file calls take both.
const std::string_view kAbsoluteHostDirHint = "it must start with a drive letter, as D:\\dos\\c";
const std::string_view kHostDirExample = "D:\\dos\\c";

bool IsAbsoluteHostDir(std::string_view dir) {
  bool letter = dir.size() >= 3 && ((dir[0] >= 'A' && dir[0] <= 'Z') || (dir[0] >= 'a' && dir[0] <= 'z')) &&
                dir[1] == ':' && (dir[2] == '/' || dir[2] == '\\');
  // Two leading slashes, as in "//server/share", mark a network path.
  bool network = dir.size() >= 3 && (dir[0] == '/' || dir[0] == '\\') && (dir[1] == '/' || dir[1] == '\\');
  return letter || network;
}

bool ReadDriveMapping(DriveMapping* mapping, std::string* problem) {
  const wchar_t* value = _wgetenv(L"DORVEX_DRIVES");
  if (value == nullptr) {
    *mapping = DriveMapping{};
    return true;
  }
  return ParseDriveMapping(ForwardSlashes(Utf8FromWide(value)), ProbeDirectory, mapping, problem);
}

}  // namespace dorvex
