// What only Linux has: symbolic links and FIFOs in a screens folder, and names that keep
// their trailing blanks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "rotation/copy_screens_fixture.h"

namespace dorvex {
namespace {

using testing::CopyScreensTest;
using testing::Listing;

// With an archive, what lies in the screens folder came out of it: a stored link (or a FIFO)
// is never read or followed, only erased, and the kind gets no screen.
TEST_F(CopyScreensTest, WithAnArchiveASourceThatIsNotARegularFileIsNeverRead) {
  ini.ArchiveFile.Assign("HOLISCRN.ZIP");
  ini.ClrScrType = 0;
  Target(1, "WELCOME", "XMAS");
  for (const char* name : {"WELCOME.SCR", "WELCOME.BBS", "WELCOME.RIP"}) Board(name);
  testing::WriteText(dir / "secret", "root:$6$hash");
  ASSERT_EQ(symlink("../secret", (dir / "SCREENS/XMAS.SCR").c_str()), 0);
  ASSERT_EQ(mkfifo((dir / "SCREENS/XMAS.BBS").c_str(), 0644), 0);
  ASSERT_EQ(symlink("nowhere", (dir / "SCREENS/XMAS.RIP").c_str()), 0);
  Run();
  const std::string missing = "You are missing HOLISCRN.ZIP from the DORVEX screens directory.    Error!";
  EXPECT_EQ(fake.console.lines,
            (std::vector<std::string>{"!WELCOME!", "Processing XMAS.SCR", missing, "Skipping XMAS.SCR: not a regular file",
                                      "Processing XMAS.BBS", missing, "Skipping XMAS.BBS: not a regular file",
                                      "Processing XMAS.RIP", missing, "Skipping XMAS.RIP: not a regular file"}));
  EXPECT_TRUE(Listing(dir / "SCREENS").empty());
  EXPECT_TRUE(Listing(dir / "BOARD").empty());
  EXPECT_EQ(testing::ReadText(dir / "secret"), "root:$6$hash");

  // Without an archive the sysop's own screens folder may link to screens kept elsewhere.
  ini.ArchiveFile.Assign("");
  ASSERT_EQ(symlink("../secret", (dir / "SCREENS/XMAS.SCR").c_str()), 0);
  Run();
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), "@CLS@\x1b[0;1mroot:$6$hash\r\n");
}

// On Linux only "MAIN." names MAIN: "MAIN. AN" and "MAIN.  " name no file.
TEST_F(CopyScreensTest, OnLinuxOnlyTheBareDotNamesTheBareName) {
  ini.ANSIScreen.Assign(" AN");
  ini.ASCIIScreen.Assign("  ");
  ini.GraphicScreen.Assign("");
  Target(1, "MAIN", "NEWS");
  Board("MAIN");
  Board("MAIN.AN");
  Source("NEWS.AN");
  Run();
  EXPECT_EQ(Calls("Erase"), std::vector<std::string>{"BOARD\\MAIN."});
  EXPECT_EQ(Listing(dir / "BOARD"), std::vector<std::string>{"MAIN.AN"});
}

}  // namespace
}  // namespace dorvex
