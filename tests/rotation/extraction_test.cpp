// Screens taken out of real archives by the real unzip program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "rotation/extraction_fixture.h"

namespace dorvex {
namespace {

using testing::ExtractionTest;
using testing::Listing;
using testing::Screen;
// Folder of old PKZIP archives with their expected contents.
const std::string& kLegacy = testing::kLegacyZips;

// The archive path and the member name are matched in any letter case. The file is expected under
// the spelling stored in the archive, as the file column shows.
TEST_F(ExtractionTest, MembersComeOutOfInfoZipAndPythonArchivesInAnyLetterCase) {
  CopyZip("INFO.ZIP", "SCREENS/INFO.ZIP");
  CopyZip("PY.ZIP", "SCREENS/py.zip");
  struct Case {
    std::string archive, member, file, text;
  };
  const std::vector<Case> cases = {
      {"SCREENS\\INFO.ZIP", "XMAS.SCR", "XMAS.SCR", Screen("xmas")},
      {"screens\\info.zip", "NEWYEAR.SCR", "Newyear.scr", Screen("newyear")},
      {"SCREENS\\PY.ZIP", "VALENTIN.SCR", "valentin.scr", [] { std::string t; for (int i = 0; i < 40; ++i) t += "valentin\r\n"; return t; }()},
      {"SCREENS\\PY.ZIP", "easter.scr", "EASTER.SCR", [] { std::string t; for (int i = 0; i < 40; ++i) t += "easter\r\n"; return t; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    Extract(c.archive, c.member);
    EXPECT_EQ(testing::ReadText(dir / ("SCREENS/" + c.file)), c.text);
    // Removed so that the next case starts with an empty SCREENS.
    std::filesystem::remove(dir / ("SCREENS/" + c.file));
  }
  // What unzip printed reaches the console as lines, with nothing raw in them.
  ASSERT_FALSE(real.console.lines.empty());
  // Unzip's output is split into lines with no byte below 32 left in any of them.
  for (const std::string& line : real.console.lines) {
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        << line;
  }
}

// Only the requested member comes out. Two archives are checked by content against first.txt, and
// the other two by size.
TEST_F(ExtractionTest, ShrunkAndImplodedMembersOfOldPkzipArchivesComeOut) {
  for (const char* name : {"legacy-shrink.zip", "legacy-implode.zip", "SHRUNK.ZIP", "imploding-4Kdict-2trees.zip"}) {
    std::filesystem::copy_file(kLegacy + "/" + name, dir / ("SCREENS/" + std::string(name)));
  }
  const std::string first = testing::ReadText(kLegacy + "/first.txt");
  Extract("SCREENS\\LEGACY-SHRINK.ZIP", "first.txt");
  EXPECT_EQ(testing::ReadText(dir / "SCREENS/FIRST.TXT"), first);
  Extract("SCREENS\\legacy-implode.zip", "FIRST.TXT");
  EXPECT_EQ(testing::ReadText(dir / "SCREENS/first.txt"), first);
  Extract("SCREENS\\SHRUNK.ZIP", "test2.xml");
  EXPECT_EQ(std::filesystem::file_size(dir / "SCREENS/TEST2.XML"), 81u);
  Extract("SCREENS\\imploding-4Kdict-2trees.zip", "header.txt");
  EXPECT_EQ(std::filesystem::file_size(dir / "SCREENS/HEADER.TXT"), 818u);
  EXPECT_FALSE(testing::Exists(dir / "SCREENS/TEST1.XML")) << "only the member asked for";
}

// PY.ZIP stores these members under names that climb out of the folder; nothing may appear above
// SCREENS, and nothing stays inside it.
TEST_F(ExtractionTest, AMemberWhoseStoredNameClimbsOutLandsNowhereOutside) {
  CopyZip("PY.ZIP", "SCREENS/PY.ZIP");
  Extract("SCREENS\\PY.ZIP", "x.scr");
  Extract("SCREENS\\PY.ZIP", "y.scr");
  EXPECT_FALSE(testing::Exists(dir / "x.scr"));
  EXPECT_FALSE(testing::Exists(dir / "y.scr"));
  EXPECT_EQ(Listing(dir / "SCREENS"), std::vector<std::string>{"PY.ZIP"});
}

// The existing lower-case welcome.scr is replaced under its own spelling, while the new BBS screen
// is created as WELCOME.BBS.
TEST_F(ExtractionTest, AWholeInstallationFromAnArchiveLeavesOnlyTheBoardsScreens) {
  testing::MakeDirs(dir / "BOARD");
  CopyZip("HOLISCRN.ZIP", "SCREENS/HOLISCRN.ZIP");
  testing::WriteText(dir / "BOARD/welcome.scr", "old");
  INIStuff ini = ArchiveSettings("HOLISCRN.ZIP");
  ini.ASCIIScreen.Assign("BBS");
  ini.GraphicScreen.Assign("RIP");
  InstallOnWelcome(ini, "XMAS");
  EXPECT_EQ(Listing(dir / "BOARD"), (std::vector<std::string>{"WELCOME.BBS", "welcome.scr"}));
  EXPECT_EQ(testing::ReadText(dir / "BOARD/welcome.scr"), "@CLS@\x1b[0;1mxmas ansi\r\n");
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.BBS"), "@CLS@xmas ascii\r\n");
  EXPECT_EQ(Listing(dir / "SCREENS"), std::vector<std::string>{"HOLISCRN.ZIP"});
}

// The holiday code goes to unzip as one argument, however a shell would cut it.
TEST_F(ExtractionTest, AHolidayCodeWithShellCharactersReachesUnzipWhole) {
  CopyZip("INFO.ZIP", "SCREENS/HOLISCRN.ZIP");
  testing::MakeDirs(dir / "BOARD");
  for (const char* code : {"a b;rm", "a b&rm"}) {
    SCOPED_TRACE(code);
    // Cleared so each code's lines are compared alone.
    real.console.lines.clear();
    InstallOnWelcome(ArchiveSettings("HOLISCRN.ZIP"), code);
    EXPECT_TRUE(Listing(dir / "BOARD").empty());
    EXPECT_EQ(Listing(dir / "SCREENS"), std::vector<std::string>{"HOLISCRN.ZIP"});
    // Unzip receives the code plus .SCR as one member name, finds no match, and nothing is
    // installed.
    EXPECT_EQ(real.console.lines, (std::vector<std::string>{"!WELCOME!", "Processing " + std::string(code) + ".SCR",
                                                            "Archive:  SCREENS/HOLISCRN.ZIP",
                                                            "caution: filename not matched:  " + std::string(code) +
                                                                ".SCR"}));
  }
}

// With the archive missing, CopyScreens prints its line and starts no child. A direct extraction
// does run unzip, which prints its own lines.
TEST_F(ExtractionTest, AMissingArchiveGivesItsLineAndNoChild) {
  testing::MakeDirs(dir / "BOARD");
  InstallOnWelcome(ArchiveSettings("GONE.ZIP"), "XMAS");
  EXPECT_EQ(real.console.lines,
            (std::vector<std::string>{"!WELCOME!", "Processing XMAS.SCR",
                                      "You are missing HOLISCRN.ZIP from the DORVEX screens directory.    Error!"}));
  // Given straight to the unzip program, a missing archive extracts nothing and says so itself.
  Extract("SCREENS\\GONE.ZIP", "XMAS.SCR");
  EXPECT_TRUE(Listing(dir / "SCREENS").empty());
  EXPECT_GT(real.console.lines.size(), 3u) << "unzip's own lines";
}

}  // namespace
}  // namespace dorvex
