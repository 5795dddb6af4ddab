/*
 * Converts between UTF-8 and UTF-16 for Windows calls, and maps Win32 error codes to DOS error
 * numbers.
 */
#include "platform/win32_text.h"

namespace dorvex {

std::wstring WideFromUtf8(std::string_view text) {
  // Returns early because a zero-length conversion would fail and report a size of 0.
  if (text.empty()) return {};
  // The first call, with a null buffer, returns the needed length; the second fills the string. If
  // the first call fails, the result is empty.
  int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

int DosErrorFromWin32(DWORD error, DosOperation operation) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_HANDLE:
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_INVALID_DRIVE:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_FILE_EXISTS:
      // These codes have the same numbers as DOS errors and pass through unchanged.
      return static_cast<int>(error);
    case ERROR_ALREADY_EXISTS:
      return ERROR_FILE_EXISTS;
    case ERROR_OUTOFMEMORY:
      return kDosNotEnoughMemory;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_NETPATH:
      return kDosPathNotFound;
    case ERROR_NOT_READY:
      return kDosInvalidDrive;
    case ERROR_WRITE_PROTECT:
    case ERROR_CURRENT_DIRECTORY:
    case ERROR_DIR_NOT_EMPTY:
      return kDosAccessDenied;
    default:
      break;
  }
  // Any other code gets a number based on what the failed operation was doing.
  return DosErrorForOther(operation);
}

}  // namespace dorvex
