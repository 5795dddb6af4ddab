#pragma once

#include <string>
#include <string_view>

#include "platform/files/file_system.h"

namespace dorvex {

/// Why an operation on the file `name` failed with `dos_error`, in words: for an access error
/// what stands in the way of writing it the given way ("no write permission (read-only, mode
/// 0444)"), else the error's meaning.
std::string WhyFailed(FileSystem& files, const std::string& name, int dos_error, WriteWay way);

/// Ends the run on a failed checked operation on the file `name`: the runtime error line,
/// then "dorvex: NAME: why" on standard error.
[[noreturn]] void FatalFileError(FileSystem& files, int dos_error, std::string_view where, const std::string& name,
                                 WriteWay way = WriteWay::kInPlace);

/// FatalFileError when `dos_error` is not 0.
inline void CheckFile(FileSystem& files, int dos_error, std::string_view where, const std::string& name,
                      WriteWay way = WriteWay::kInPlace) {
  if (dos_error != 0) FatalFileError(files, dos_error, where, name, way);
}

}  // namespace dorvex
