/*
 * Turns a DOS error number into a short phrase for messages. Numbers without a phrase of their
 * own, 0 and 1 among them, come out as "DOS error" followed by the number.
 */
#include "platform/dos_error.h"

namespace dorvex {

std::string DosErrorMeaning(int dos_error) {
  switch (dos_error) {
    case kDosFileNotFound: return "file not found";
    case kDosPathNotFound: return "path not found";
    case kDosTooManyOpenFiles: return "too many open files";
    case kDosAccessDenied: return "access denied";
    case kDosInvalidHandle: return "invalid handle";
    case kDosNotEnoughMemory: return "not enough memory";
    case kDosInvalidDrive: return "its drive letter is not listed in DORVEX_DRIVES";
    case kDosLockViolation: return "held by another program";
    case kDosReadFault: return "read fault (a disk error)";
    case kDosWriteFault: return "write fault (a disk error, or the disk is full)";
    // std::to_string keeps a sign, so -3 gives "DOS error -3".
    default: return "DOS error " + std::to_string(dos_error);
  }
}

}  // namespace dorvex
