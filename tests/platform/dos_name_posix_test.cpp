// Letter case looked up on the Linux file system, where names that differ only in case can
// stand side by side.
#include <gtest/gtest.h>

#include "fakes/scratch_dir.h"
#include "platform/files/dos_name.h"
#include "platform/files/file_system_posix.h"

namespace dorvex {
namespace {

TEST(ResolveLetterCase, FindsEntriesWithoutRegardToCase) {
  testing::ScratchDir dir;
  testing::MakeDirs(dir / "Screens/Sub");
  testing::WriteText(dir / "Screens/Welcome.Scr", "w");
  testing::WriteText(dir / "Screens/exact.bbs", "e");
  testing::WriteText(dir / "Screens/EXACT.BBS", "E");
  testing::WriteText(dir / "Screens/Sub/b.txt", "b");
  testing::WriteText(dir / "Screens/twin.rip", "1");
  testing::WriteText(dir / "Screens/TWIN.RIP", "2");
  testing::ChangeDir cd(dir.path());
  PosixFileSystem files;

  struct Case {
    const char* dos;
    const char* host;
  } cases[] = {
      {"SCREENS\\WELCOME.SCR", "Screens/Welcome.Scr"},
      {"screens\\exact.bbs", "Screens/exact.bbs"},  // an exact match wins
      {"SCREENS\\EXACT.BBS", "Screens/EXACT.BBS"},
      {"SCREENS\\Twin.Rip", "Screens/TWIN.RIP"},    // several matches: the first in byte order
      {"SCREENS\\SUB\\B.TXT", "Screens/Sub/b.txt"},
      {"SCREENS\\NEW.SCR", "Screens/NEW.SCR"},      // missing: as written
      {"MISSING\\X.SCR", "MISSING/X.SCR"},
      {"SCREENS\\", "Screens/"},
  };
  for (const Case& c : cases) EXPECT_EQ(files.HostPath(c.dos), c.host) << c.dos;
  EXPECT_EQ(files.HostPath(dir.path() + "/SCREENS/welcome.scr"), dir.path() + "/Screens/Welcome.Scr");
}

}  // namespace
}  // namespace dorvex
