// Code page 437 as Windows itself knows it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/terminal/cp437.h"
#include "platform/win32_text.h"

namespace dorvex {
namespace {

/// What Windows' own code page 437 makes of one byte, in UTF-8.
std::string WindowsCp437(uint8_t code) {
  char in = static_cast<char>(code);
  wchar_t out[4] = {};
  int got = MultiByteToWideChar(437, MB_ERR_INVALID_CHARS, &in, 1, out, 4);
  return got <= 0 ? "?" : Utf8FromWide(std::wstring_view(out, static_cast<size_t>(got)));
}

TEST(Cp437, AgreesWithWindowsOnEveryPrintableCharacter) {
  for (int code = 0x20; code < 0x100; ++code) {
    if (code == 0x7F) continue;
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(code))), WindowsCp437(static_cast<uint8_t>(code)))
        << std::hex << code;
  }
}

}  // namespace
}  // namespace dorvex
