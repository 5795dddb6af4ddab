#pragma once

#include <string>

namespace dorvex {

/// DOS error numbers that the run speaks of by name.
enum DosError : int {
  kDosOk = 0,
  kDosInvalidFunction = 1,
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosTooManyOpenFiles = 4,
  kDosAccessDenied = 5,
  kDosInvalidHandle = 6,
  kDosNotEnoughMemory = 8,
  kDosInvalidDrive = 15,
  kDosLockViolation = 33,
  kDosReadFault = 100,
  kDosWriteFault = 101,
};

/// What the failed host call was doing; an unknown errno maps by it.
enum class DosOperation { kOpen, kRead, kWrite };

/// The DOS error number for a host failure that has none of its own: a read fault while
/// reading, a write fault while writing, access denied while opening, creating or erasing.
int DosErrorForOther(DosOperation operation);

/// The DOS error number for a host errno. `host_path` is the path the call was given; it
/// tells "file not found" (2) from "path not found" (3) for ENOENT.
int DosErrorFromErrno(int err, DosOperation operation, const std::string& host_path);

/// What a DOS error number means, in a few words: "file not found", "access denied".
std::string DosErrorMeaning(int dos_error);

}  // namespace dorvex
