/*
 * Maps host errno failures to DOS error numbers. ENOENT is split into "file not found" or "path
 * not found" by checking whether the parent directory exists. Any errno without its own case falls
 * back to a number chosen by the kind of operation.
 */
#include "platform/dos_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace dorvex {

namespace {

/// True when the directory part of `path` exists as a directory.
bool ParentDirectoryExists(const std::string& path) {
  std::string::size_type slash = path.find_last_of('/');
  // The parent is "." for a bare name and "/" for a name directly under the root ("/a" gives "/");
  // otherwise it is everything before the last slash ("x/y/z" gives "x/y").
  std::string parent = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  struct stat st;
  return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int DosErrorForOther(DosOperation operation) {
  switch (operation) {
    case DosOperation::kRead:
      return kDosReadFault;
    case DosOperation::kWrite:
      return kDosWriteFault;
    case DosOperation::kOpen:
      break;
  }
  return kDosAccessDenied;
}

int DosErrorFromErrno(int err, DosOperation operation, const std::string& host_path) {
  switch (err) {
    case ENOENT:
      return ParentDirectoryExists(host_path) ? kDosFileNotFound : kDosPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return kDosPathNotFound;
    case EMFILE:
    case ENFILE:
      return kDosTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return kDosAccessDenied;
    case EBADF:
      return kDosInvalidHandle;
    case ENOMEM:
      return kDosNotEnoughMemory;
    default:
      break;
  }
  return DosErrorForOther(operation);
}

}  // namespace dorvex
