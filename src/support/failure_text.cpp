/*
 * Turns a failed file operation into words, and into the run-ending error.
 */
#include "support/failure_text.h"

#include "platform/dos_error.h"
#include "platform/halt.h"

namespace dorvex {

std::string WhyFailed(FileSystem& files, const std::string& name, int dos_error, WriteWay way) {
  // Only these three errors ask the file system what blocks writing; an obstacle of kind kNone
  // falls back to the error's meaning.
  if (dos_error == kDosAccessDenied || dos_error == kDosPathNotFound || dos_error == kDosInvalidDrive) {
    WriteObstacle obstacle = files.FindWriteObstacle(name, way);
    if (obstacle.kind != WriteObstacle::Kind::kNone) return obstacle.Text();
  }
  return DosErrorMeaning(dos_error);
}

void FatalFileError(FileSystem& files, int dos_error, std::string_view where, const std::string& name, WriteWay way) {
  FatalIoError(dos_error, where, name + ": " + WhyFailed(files, name, dos_error, way));
}

}  // namespace dorvex
