// Code page 437 as the C library on Linux knows it.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "platform/terminal/cp437.h"

namespace dorvex {
namespace {

/// What the C library's iconv makes of one code page 437 byte in UTF-8.
std::string IconvCp437(uint8_t code) {
  iconv_t cd = iconv_open("UTF-8", "CP437");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "?";
  char in[1] = {static_cast<char>(code)};
  char out[8] = {};
  char* in_ptr = in;
  char* out_ptr = out;
  size_t in_left = 1, out_left = sizeof out;
  size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  return rc == static_cast<size_t>(-1) ? "?" : std::string(out, out_ptr);
}

TEST(Cp437, AgreesWithIconvOnEveryPrintableCharacter) {
  for (int code = 0x20; code < 0x100; ++code) {
    if (code == 0x7F) continue;
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(code))), IconvCp437(static_cast<uint8_t>(code)))
        << std::hex << code;
  }
}

}  // namespace
}  // namespace dorvex
