#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/files/file_system_posix.h"

namespace dorvex {

namespace {

std::string UserName(uid_t uid) {
  passwd* entry = getpwuid(uid);
  return entry != nullptr ? entry->pw_name : std::to_string(uid);
}

std::string FolderOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Absolute(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  std::string absolute = resolved != nullptr ? resolved : path;
  free(resolved);
  return absolute;
}

/// The obstacle of an existing entry that is to be written, or of a folder that is to be
/// changed; kNone when this user may.
WriteObstacle Judge(const std::string& path, const struct stat& st, bool folder, bool opened = true) {
  WriteObstacle o;
  o.path = Absolute(path);
  o.owner = UserName(st.st_uid);
  o.user = UserName(geteuid());
  o.mode = st.st_mode & 07777;
  if (!folder && S_ISDIR(st.st_mode)) {
    o.kind = WriteObstacle::Kind::kDirectory;
  } else if (!folder && (st.st_mode & 0222) == 0) {
    o.kind = WriteObstacle::Kind::kReadOnly;
  } else if (opened && faccessat(AT_FDCWD, path.c_str(), folder ? W_OK | X_OK : W_OK, AT_EACCESS) != 0) {
    o.kind = errno == EROFS ? WriteObstacle::Kind::kReadOnlyMount
                            : (folder ? WriteObstacle::Kind::kFolder : WriteObstacle::Kind::kNotPermitted);
  }
  return o;
}

}  // namespace

WriteObstacle PosixFileSystem::FindWriteObstacle(const std::string& name, WriteWay way) {
  WriteObstacle none;
  std::string host = HostPath(name);
  if (host.empty()) {
    none.kind = WriteObstacle::Kind::kNoDrive;
    return none;
  }
  // A symbolic link is written through: the file it points to is the one that changes.
  std::string file = host;
  struct stat st;
  bool exists = stat(host.c_str(), &st) == 0;
  if (exists && way == WriteWay::kReplace) file = Absolute(host);
  if (exists) {
    // A file that is replaced is never opened for writing: only a directory or the read-only
    // attribute stand in its way, and then its folder.
    WriteObstacle o = Judge(file, st, false, way == WriteWay::kInPlace);
    if (o.kind != WriteObstacle::Kind::kNone || way == WriteWay::kInPlace) return o;
  }
  std::string folder = FolderOf(file);
  struct stat folder_st;
  if (stat(folder.c_str(), &folder_st) != 0 || !S_ISDIR(folder_st.st_mode)) {
    none.kind = WriteObstacle::Kind::kNoFolder;
    none.path = folder;
    return none;
  }
  return Judge(folder, folder_st, true);
}

}  // namespace dorvex
