#pragma once

#include <string>

#include "platform/dos_services.h"
#include "support/do_exec.h"

namespace dorvex {

/// The program that takes screens out of the archive (Info-ZIP unzip).
inline constexpr const char* kUnzipProgram = "unzip";

/// What became of one unpacking.
struct Unpacking {
  enum class Result {
    kUnpacked,      ///< unzip ended with 0 or 1 (a warning): take what it unpacked
    kNoSuchMember,  ///< unzip ended with 11: the archive has no such member
    kNotStarted,    ///< unzip could not be run (not found, not executable, no drive)
    kFailed,        ///< unzip ran and failed (a damaged archive, a signal ...)
  };
  Result result = Result::kUnpacked;
  /// Why it was not started or failed, e.g. "unzip: not found" or "unzip ended with exit
  /// status 2 (the archive is damaged)".
  std::string reason;
};

/// Extracts the member `member` (letter case ignored, stored directories dropped) of the
/// archive `archive` into the directory `dir`, replacing a file of that name; both are DOS
/// names. What the unzip program prints goes to the console. When it cannot be started, one
/// line says so ("Unable run unzip, error #N (...)").
Unpacking ExtractScreen(DosServices& dos, const std::string& archive, const std::string& member, const std::string& dir,
                        const CursorCallback& cursor);

}  // namespace dorvex
