#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/dos_error.h"

namespace dorvex {

/// Names travel through the program as UTF-8; Windows takes them as UTF-16.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

/// The DOS error number for a GetLastError value: the numbers DOS and Windows share are kept
/// (2, 3, 4, 5, 6, 8, 15, 32, 33, 80), a few others map to them, and the rest map by what the
/// failed call was doing, as for errno.
int DosErrorFromWin32(DWORD error, DosOperation operation);

}  // namespace dorvex
