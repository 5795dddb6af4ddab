// Drive letters on Linux without a mapping: there is no drive to name.
#include <gtest/gtest.h>

#include "platform/dos_error.h"
#include "platform/files/file_system_posix.h"

namespace dorvex {
namespace {

TEST(UnmappedDrives, WithoutAMappingLettersAreDropped) {
  PosixFileSystem files;
  EXPECT_EQ(files.HostPath("E:\\BBS\\X.SCR"), "/BBS/X.SCR");
  EXPECT_EQ(files.GetAttributes("E:\\NO-SUCH-DIR-HERE\\X.SCR"), kDosPathNotFound);
}

}  // namespace
}  // namespace dorvex
