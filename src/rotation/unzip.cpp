#include "rotation/unzip.h"

#include <vector>

#include "platform/dos_error.h"
#include "platform/halt.h"
#include "support/num2str.h"

namespace dorvex {

namespace {

/// A host path that cannot be taken for an option.
std::string AsArgument(std::string path) {
  if (!path.empty() && path.front() == '-') path.insert(0, "./");
  return path;
}

const char* Reason(int status) {
  switch (status) {
    case 2: return "not found";
    case 5: return "cannot be executed";
    case 8: return "not enough memory";
    case 15: return "invalid drive";
    default: return "cannot be started";
  }
}

}  // namespace

void ExtractScreen(DosServices& dos, const std::string& archive, const std::string& member, const std::string& dir,
                   const CursorCallback& cursor) {
  std::string archive_path = dos.files.HostPath(archive);
  std::string dir_path = dos.files.HostPath(dir);
  // A name on a drive that is not mapped has no host path, and unzip is never given an
  // empty one.
  int status = kDosInvalidDrive;
  if (!archive_path.empty() && !dir_path.empty()) {
    std::vector<std::string> args = {"-o", "-j", "-C", AsArgument(archive_path), member, "-d", AsArgument(dir_path)};
    status = DoExec(dos, kUnzipProgram, args, cursor);
    if (status == 0) dos.files.Forget(dir);  // the child wrote there
  }
  if (status != 0) {
    CheckIo(dos.console.WriteLine(std::string("Unable run ") + kUnzipProgram + ", error #" +
                                  Num2Str(aInteger, status) + " (" + Reason(status) + ")"),
            "CopyScreens");
  }
}

}  // namespace dorvex
