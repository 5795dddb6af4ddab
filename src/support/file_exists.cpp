/*
 * Tests existence via attributes; any other result, success or an access error, means present.
 */
#include "support/file_exists.h"

#include "platform/dos_error.h"

namespace dorvex {

bool FileExists(FileSystem& files, const std::string& name) {
  int err = files.GetAttributes(name);
  return err != kDosFileNotFound && err != kDosPathNotFound && err != kDosInvalidDrive;
}

}  // namespace dorvex
