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
  const std::string reset = "\x1b[0;1m";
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
    EXPECT_EQ(FinishFor(ini, "SCR").pause_code, "");
  }
}

TEST(FinishFor, PauseCodesAndWhenNothingIsDone) {
  INIStuff ini;
  ini.ASCIIScreen.Assign("BBS");
  ini.ClrScrType = 1;
  for (uint8_t pause : {0, 1, 4, 255}) {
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
  ini.ASCIIScreen.Assign(" bb");
  ini.ANSIScreen.Assign("ans");
  ini.ClrScrType = 2;
  EXPECT_EQ(FinishFor(ini, "BB").line_one_prefix, "@CLS@@0F@");
  EXPECT_EQ(FinishFor(ini, "Ans").line_one_prefix, "@CLS@\x1b[0;1m");
  EXPECT_EQ(FinishFor(ini, "RIP").line_one_prefix, "") << "neither kind: line 1 stays";
  ini.ANSIScreen.Assign("BB ");
  EXPECT_EQ(FinishFor(ini, "BB").line_one_prefix, "@CLS@@0F@") << "ASCII wins when both match";
}

TEST(BoardCodes, DisplayNamesAreAsTheSettingsShowThem) {
  EXPECT_STREQ(ClrScrNames[4], "ANSI Normal    \x1b[2J");
  EXPECT_STREQ(ClrScrNames[7], "GAP            @CLS");
  EXPECT_STREQ(PauseScrNames[3], "PCBoard        @PAUSE@");
  for (const char* name : ClrScrNames) EXPECT_LE(std::string(name).size(), 26u);
  for (const char* name : PauseScrNames) EXPECT_LE(std::string(name).size(), 22u);
}

/// Installs SCREENS\NEWS.<ext> on BOARD\WELCOME with only that kind configured.
class InstalledFinishingTest : public ::testing::Test {
 protected:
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
    ini.ANSIScreen.Assign(ext == "SCR" ? "SCR" : "");
    ini.ASCIIScreen.Assign(ext == "BBS" ? "BBS" : "");
    testing::WriteText(dir / ("SCREENS/NEWS." + ext), text);
    NightReport night;
    CopyScreens(fake.dos, ini, swap, type_of_day, night);
    return testing::ReadText(dir / ("BOARD/WELCOME." + ext));
  }
  std::vector<std::string> Board() {
    std::vector<std::string> names;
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
  EXPECT_EQ(fake.console.lines, (std::vector<std::string>{"!WELCOME!", "Processing NEWS.SCR", "One moment please...",
                                                          "Adding Additional Info to NEWS.SCR", "!WELCOME!",
                                                          "Processing NEWS.BBS", "One moment please...",
                                                          "Adding Additional Info to NEWS.BBS"}));
  ini.PauseScrType = 2;
  std::string paused = Install(art + tail, "SCR");
  EXPECT_EQ(std::count(paused.begin(), paused.end(), '\n'), 22 + 1 + std::count(tail.begin(), tail.end(), '\n'));
  EXPECT_EQ(paused.substr(paused.size() - tail.size() - 9), "@PAUSE@\r\n" + tail);
}

TEST_F(InstalledFinishingTest, WithoutClearOrPauseCodeTheScreenIsCopiedAsItIs) {
  ini.ClrScrType = 1;
  EXPECT_EQ(Install("lf only\nno CR\x1a", "BBS"), "lf only\nno CR\x1a");
  EXPECT_EQ(fake.console.lines, (std::vector<std::string>{"!WELCOME!", "Processing NEWS.BBS"}));
}

TEST_F(InstalledFinishingTest, TheFinishedScreenKeepsTheSpellingOfTheOneItReplaces) {
  testing::WriteText(dir / "BOARD/welcome.bbs", "old");
  ini.ASCIIScreen.Assign("BBS");
  testing::WriteText(dir / "SCREENS/NEWS.BBS", "hello\r\n");
  NightReport night;
  CopyScreens(fake.dos, ini, swap, type_of_day, night);
  EXPECT_EQ(Board(), std::vector<std::string>{"welcome.bbs"});
  EXPECT_EQ(testing::ReadText(dir / "BOARD/welcome.bbs"), "@CLS@hello\r\n");
}

// A write that fails half way through the finished screen (a full disk) keeps the old screen
// and leaves no temporary file; the run goes on.
TEST_F(InstalledFinishingTest, AFailedWriteKeepsTheOldScreenWhole) {
  testing::WriteText(dir / "BOARD/WELCOME.SCR", "old screen");
  fake.files.FailNext(Op::kWrite, "WELCOME.SCR", 101);
  Install(testing::AnsiArtwork(400), "SCR");
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), "old screen");
  EXPECT_EQ(Board(), std::vector<std::string>{"WELCOME.SCR"});
  EXPECT_EQ(fake.console.lines,
            (std::vector<std::string>{"!WELCOME!", "Processing NEWS.SCR", "Problem writing to BOARD\\WELCOME.SCR",
                                      "Unable copy SCREENS\\NEWS.SCR to BOARD\\WELCOME.SCR", "One moment please...",
                                      "Adding Additional Info to NEWS.SCR", "You are missing your screen from",
                                      "HOLISCRN.ZIP or your screens subdirectory!"}));
}

}  // namespace
}  // namespace dorvex
