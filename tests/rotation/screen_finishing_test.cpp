/*
 * Tests how screens are finished for the board software chosen in the settings. FinishFor turns
 * INIStuff and a screen's extension into a line-one prefix, a pause code and an active flag.
 * CopyScreens, run in a scratch folder with fake DOS services, writes the finished screen into
 * place. ASCII screens get the full clear-and-colour code, while ANSI screens get the clear part
 * followed by a colour reset. The console messages are checked, as is a failed write leaving the
 * old screen intact.
 */
#include "rotation/screen_finishing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fakes/fake_services.h"
#include "fakes/scratch_dir.h"
#include "rotation/board_codes.h"
#include "rotation/copy_screens.h"
#include "rotation/screen_art.h"

namespace dorvex {
namespace {

using Op = testing::FaultyFileSystem::Op;

TEST(FinishFor, EveryBoardSoftwarePutsItsCodesInFrontOfLineOne) {
  struct Case {
    uint8_t type;
    std::string ascii;  // in front of an ASCII screen's line 1
    std::string ansi;   // in front of an ANSI screen's line 1
  };
  // No ANSI expectation has a colour part: each is the clear part plus this reset.
  const std::string reset = "\x1b[0;1m";
  // Types 0, 8 and 255 all give @CLS@ with no colour part.
  const std::vector<Case> cases = {
      {0, "@CLS@", "@CLS@" + reset},          {2, "@CLS@@0F@", "@CLS@" + reset}, {3, "%CL|15|16", "%CL" + reset},
      {4, "\x1b[2J@x0F", "\x1b[2J" + reset}, {5, "@cls@@x0F", "@cls@" + reset}, {6, "{CS", "{CS" + reset},
      {7, "@CLS", "@CLS" + reset},            {8, "@CLS@", "@CLS@" + reset},    {255, "@CLS@", "@CLS@" + reset},
  };
  INIStuff ini;
  ini.ANSIScreen.Assign("SCR");
  ini.ASCIIScreen.Assign("BBS");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ini.ClrScrType = c.type;
    EXPECT_TRUE(FinishFor(ini, "BBS").active);
    EXPECT_EQ(FinishFor(ini, "BBS").line_one_prefix, c.ascii);
    EXPECT_EQ(FinishFor(ini, "SCR").line_one_prefix, c.ansi);
    // PauseScrType is never set here, and the empty pause code shows its starting value picks no
    // pause.
    EXPECT_EQ(FinishFor(ini, "SCR").pause_code, "");
  }
}

TEST(FinishFor, PauseCodesAndWhenNothingIsDone) {
  INIStuff ini;
  ini.ASCIIScreen.Assign("BBS");
  // Type 1 gives no clear code, so being active rests on the pause choice alone: 0, 1, 6 and 255
  // give none, while 2 and 3 give @PAUSE@.
  ini.ClrScrType = 1;
  for (uint8_t pause : {0, 1, 6, 255}) {
    ini.PauseScrType = pause;
    EXPECT_FALSE(FinishFor(ini, "BBS").active) << static_cast<int>(pause);
  }
  for (uint8_t pause : {2, 3}) {
    ini.PauseScrType = pause;
    EXPECT_TRUE(FinishFor(ini, "BBS").active);
    EXPECT_EQ(FinishFor(ini, "BBS").pause_code, "@PAUSE@");
    EXPECT_EQ(FinishFor(ini, "BBS").line_one_prefix, "") << "no clear code";
  }
}

TEST(FinishFor, ExtensionsAreComparedTrimmedAndInCapitals) {
  INIStuff ini;
  // A leading space and lower case still match: " bb" is compared as BB.
  ini.ASCIIScreen.Assign(" bb");
  ini.ANSIScreen.Assign("ans");
  ini.ClrScrType = 2;
  EXPECT_EQ(FinishFor(ini, "BB").line_one_prefix, "@CLS@@0F@");
  EXPECT_EQ(FinishFor(ini, "Ans").line_one_prefix, "@CLS@\x1b[0;1m");
  EXPECT_EQ(FinishFor(ini, "RIP").line_one_prefix, "") << "neither kind: line 1 stays";
  // Both kinds now name BB, and the ASCII codes are chosen.
  ini.ANSIScreen.Assign("BB ");
  EXPECT_EQ(FinishFor(ini, "BB").line_one_prefix, "@CLS@@0F@") << "ASCII wins when both match";
}

// Filler[0] values 1, 2 and 3 pick a clear code that replaces the ClrScrType one, while the pause
// code still comes from PauseScrType, where 4 and 5 add two more codes; 9 is no choice, so
// ClrScrType 2 applies.
TEST(FinishFor, NewBoardSoftwareChoicesFromTheReservedByteAndPauseValues) {
  struct Case {
    uint8_t extra;        // ClrScrExtra
    uint8_t clr_scr_type;
    uint8_t pause;
    std::string ascii, ansi, pause_code;
  };
  const std::string reset = "\x1b[0;1m";
  const std::vector<Case> cases = {
      {1, 1, 4, "|CL|15|16", "|CL" + reset, "|PA"},                              // Mystic
      {2, 1, 0, "\x0c", "\x0c" + reset, ""},                                    // WWIV 5
      {3, 1, 5, "\x01L\x01N\x01H\x01W", "\x01L" + reset, "\x01P"},             // Synchronet
      {3, 5, 2, "\x01L\x01N\x01H\x01W", "\x01L" + reset, "@PAUSE@"},            // it wins over ClrScrType
      {9, 2, 0, "@CLS@@0F@", "@CLS@" + reset, ""},                               // unknown: ClrScrType applies
  };
  INIStuff ini;
  ini.ANSIScreen.Assign("SCR");
  ini.ASCIIScreen.Assign("BBS");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.extra));
    ini.Filler[0] = c.extra;
    ini.ClrScrType = c.clr_scr_type;
    ini.PauseScrType = c.pause;
    EXPECT_EQ(FinishFor(ini, "BBS").line_one_prefix, c.ascii);
    EXPECT_EQ(FinishFor(ini, "SCR").line_one_prefix, c.ansi);
    EXPECT_EQ(FinishFor(ini, "SCR").pause_code, c.pause_code);
  }
}

TEST(BoardCodes, DisplayNamesAreAsTheSettingsShowThem) {
  // Names are padded so their codes line up in a column, and the size checks bound them at 26 and
  // 22 characters.
  EXPECT_STREQ(kClearChoices[4].name, "ANSI Normal    \x1b[2J");
  EXPECT_STREQ(kClearChoices[7].name, "GAP            @CLS");
  EXPECT_STREQ(kPauseChoices[3].name, "PCBoard        @PAUSE@");
  for (const ClearChoice& c : kClearChoices) EXPECT_LE(std::string(c.name).size(), 26u);
  for (const PauseChoice& p : kPauseChoices) EXPECT_LE(std::string(p.name).size(), 22u);
}

/// Installs SCREENS\NEWS.<ext> on BOARD\WELCOME with only that kind configured.
class InstalledFinishingTest : public ::testing::Test {
 protected:
  // Entry 1 is switched on and aims at BOARD\WELCOME, and the day's holiday code is NEWS, so
  // CopyScreens takes its screen from SCREENS\NEWS.<ext>.
  InstalledFinishingTest() {
    testing::MakeDirs(dir / "SCREENS");
    testing::MakeDirs(dir / "BOARD");
    ini.SourcePath.Assign("SCREENS\\");
    swap.Entry(1).TargetFile.Assign("WELCOME");
    swap.Entry(1).TargetFilePath.Assign("BOARD\\");
    swap.Entry(1).OnOffSwitch = 1;
    type_of_day[0].HolidayCode.Assign("NEWS");
  }
  std::string Install(const std::string& text, const std::string& ext) {
    // Only the extension being installed is configured, so each call handles one kind of screen.
    ini.ANSIScreen.Assign(ext == "SCR" ? "SCR" : "");
    ini.ASCIIScreen.Assign(ext == "BBS" ? "BBS" : "");
    testing::WriteText(dir / ("SCREENS/NEWS." + ext), text);
    NightReport night;
    CopyScreens(fake.dos, ini, swap, type_of_day, night);
    return testing::ReadText(dir / ("BOARD/WELCOME." + ext));
  }
  std::vector<std::string> Board() {
    std::vector<std::string> names;
    // Sorted because directory_iterator gives no fixed order.
    for (const auto& e : std::filesystem::directory_iterator(dir / "BOARD")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::ScratchDir dir;
  testing::ChangeDir cd{dir.path()};
  testing::FakeDos fake;
  INIStuff ini;
  SwapStuff swap;
  TypeOfDayList type_of_day{};
};

TEST_F(InstalledFinishingTest, AnAnsiArtworkIsTheCodesItsTextAndItsTail) {
  const std::string art = testing::AnsiArtwork(40);
  const std::string tail = "\x1a" + testing::SauceRecord();
  EXPECT_EQ(Install(art + tail, "SCR"), "@CLS@\x1b[0;1m" + art + tail);
  EXPECT_EQ(Install(art + tail, "BBS"), "@CLS@" + art + tail) << "the ASCII form";
  // Only an active finish prints the last two messages of each install.
  EXPECT_EQ(fake.console.lines, (std::vector<std::string>{"!WELCOME!", "Processing NEWS.SCR", "One moment please...",
                                                          "Adding Additional Info to NEWS.SCR", "!WELCOME!",
                                                          "Processing NEWS.BBS", "One moment please...",
                                                          "Adding Additional Info to NEWS.BBS"}));
  ini.PauseScrType = 2;
  std::string paused = Install(art + tail, "SCR");
  // 22 rows are kept, plus 1 line for the pause code, plus the line feeds inside the tail; the
  // other 18 rows are dropped.
  EXPECT_EQ(std::count(paused.begin(), paused.end(), '\n'), 22 + 1 + std::count(tail.begin(), tail.end(), '\n'));
  // 9 is the length of @PAUSE@ with its CR LF, so the pause line sits right in front of the
  // unchanged tail.
  EXPECT_EQ(paused.substr(paused.size() - tail.size() - 9), "@PAUSE@\r\n" + tail);
}

TEST_F(InstalledFinishingTest, MysticAndSynchronetCodesAreTheBytesAroundTheScreen) {
  std::string thirty;
  for (int i = 1; i <= 30; ++i) thirty += "line " + std::to_string(i) + "\r\n";
  std::string first22 = thirty.substr(0, thirty.find("line 23"));
  ini.ClrScrType = 1;
  ini.Filler[0] = 1;  // Mystic
  ini.PauseScrType = 4;
  EXPECT_EQ(Install(thirty, "BBS"), "|CL|15|16" + first22 + "|PA\r\n");
  EXPECT_EQ(Install(thirty, "SCR"), "|CL\x1b[0;1m" + first22 + "|PA\r\n");
  ini.Filler[0] = 3;  // Synchronet's Ctrl-A codes
  ini.PauseScrType = 5;
  EXPECT_EQ(Install(thirty, "BBS"), "\x01L\x01N\x01H\x01W" + first22 + "\x01P\r\n");
  ini.Filler[0] = 2;  // WWIV 5: a form feed, no pause
  ini.PauseScrType = 0;
  // With no pause code, all 30 lines stay.
  EXPECT_EQ(Install(thirty, "BBS"), "\x0c" + thirty);
}

TEST_F(InstalledFinishingTest, WithoutClearOrPauseCodeTheScreenIsCopiedAsItIs) {
  ini.ClrScrType = 1;
  // Clear choice 1 with no pause code makes the finish inactive, so the LF-only lines and the
  // trailing Ctrl-Z come through byte for byte.
  EXPECT_EQ(Install("lf only\nno CR\x1a", "BBS"), "lf only\nno CR\x1a");
  EXPECT_EQ(fake.console.lines, (std::vector<std::string>{"!WELCOME!", "Processing NEWS.BBS"}));
}

TEST_F(InstalledFinishingTest, TheFinishedScreenKeepsTheSpellingOfTheOneItReplaces) {
  testing::WriteText(dir / "BOARD/welcome.bbs", "old");
  ini.ASCIIScreen.Assign("BBS");
  testing::WriteText(dir / "SCREENS/NEWS.BBS", "hello\r\n");
  NightReport night;
  CopyScreens(fake.dos, ini, swap, type_of_day, night);
  // Only the lower-case name is left, so the upper-case target name was written over the existing
  // file rather than beside it.
  EXPECT_EQ(Board(), std::vector<std::string>{"welcome.bbs"});
  EXPECT_EQ(testing::ReadText(dir / "BOARD/welcome.bbs"), "@CLS@hello\r\n");
}

// A write that fails half way through the finished screen (a full disk) keeps the old screen
// and leaves no temporary file; the run goes on.
TEST_F(InstalledFinishingTest, AFailedWriteKeepsTheOldScreenWhole) {
  testing::WriteText(dir / "BOARD/WELCOME.SCR", "old screen");
  // The next write to WELCOME.SCR fails with error 101, and the 400-row drawing makes the finished
  // screen long.
  fake.files.FailNext(Op::kWrite, "WELCOME.SCR", 101);
  Install(testing::AnsiArtwork(400), "SCR");
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), "old screen");
  EXPECT_EQ(Board(), std::vector<std::string>{"WELCOME.SCR"});
  // The write and copy failures are reported before the finishing messages and the missing-screen
  // notice.
  EXPECT_EQ(fake.console.lines,
            (std::vector<std::string>{"!WELCOME!", "Processing NEWS.SCR", "Problem writing to BOARD\\WELCOME.SCR",
                                      "Unable copy SCREENS\\NEWS.SCR to BOARD\\WELCOME.SCR", "One moment please...",
                                      "Adding Additional Info to NEWS.SCR", "You are missing your screen from",
                                      "HOLISCRN.ZIP or your screens subdirectory!"}));
}

}  // namespace
}  // namespace dorvex
