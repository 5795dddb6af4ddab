// Drive letters on Windows without a mapping: a letter names that drive, and a name is the
// Windows path itself.
#include <gtest/gtest.h>

#include "platform/files/file_system_windows.h"

namespace dorvex {
namespace {

TEST(UnmappedDrives, WithoutAMappingANameIsTheWindowsPathItself) {
  WindowsFileSystem files;
  EXPECT_EQ(files.HostPath("E:\\BBS\\X.SCR"), "E:\\BBS\\X.SCR");
  EXPECT_EQ(files.HostPath("screens\\welcome.scr"), "screens\\welcome.scr");
  EXPECT_EQ(files.HostPath(""), ".");
}

}  // namespace
}  // namespace dorvex
