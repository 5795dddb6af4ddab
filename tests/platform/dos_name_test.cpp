/*
 * Checks the purely textual mapping of DOS names to host syntax: backslashes become slashes, a
 * drive letter is dropped, a bare trailing dot goes, an empty name becomes "." and a digit before
 * a colon is kept.
 */
#include "platform/files/dos_name.h"

#include <gtest/gtest.h>

namespace dorvex {
namespace {

TEST(DosNameToHostSyntax, MapsSeparatorsDrivesAndBareDots) {
  struct Case {
    const char* dos;
    const char* host;
  } cases[] = {
      {"C:\\BBS\\SCREENS\\", "/BBS/SCREENS/"},
      {"C:SCREENS\\", "SCREENS/"},
      {"c:\\bbs\\main.scr", "/bbs/main.scr"},
      {"SCREENS/WELCOME.SCR", "SCREENS/WELCOME.SCR"},
      {"", "."},
      {"MAIN.", "MAIN"},
      {"DIR\\MAIN.", "DIR/MAIN"},
      {"..\\UP.BBS", "../UP.BBS"},
      {"..", ".."},
      {"\\ROOT.TXT", "/ROOT.TXT"},
      {"1:NOTADRIVE", "1:NOTADRIVE"},
  };
  for (const Case& c : cases) EXPECT_EQ(DosNameToHostSyntax(c.dos), c.host) << c.dos;
}

}  // namespace
}  // namespace dorvex
