/*
 * Runs `dorvexctl show` for holidays, the swap list and settings on fixture boards, and compares
 * the whole output. The tests cover sort order (switched-on holidays and active entries first),
 * column layout when values are too wide, and the wording for unknown kinds and choices. They also
 * cover what the settings mean on this host. Each test writes a modified `BoardFixture` into a
 * `ScratchDir` and then runs the command there.
 */
#include <gtest/gtest.h>

#include "platform/files/drives.h"
#include "ctl_test_support.h"

namespace dorvex::testing {
namespace {

TEST(Show, HolidaysInWordsSwitchedOnFirst) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  // The last argument is the switch. Only 1 counts as on, so 0 and 2 both show as Off. Easter
  // leaves it out and is on.
  board.holidays = {
      BoardFixture::Holiday("Off one", "OFF", kHolidayConstant, 7, 4, 0, -2, 0),
      BoardFixture::Holiday("Memorial Day", "MEMDAY", kHolidayVariable, 5, 1, 5, 1),
      BoardFixture::Holiday("Odd switch", "ODD", kHolidayInternal, 0, 0, 0, 0, 2),
      BoardFixture::Holiday("Easter", "EASTER", kHolidayInternal, 0, 0, 0, 0),
  };
  board.Write(dir);
  RunResult result = RunCtl({"show", "holidays"}, dir.path());
  EXPECT_EQ(result.exit_code, 0);
  // 256 bytes is 4 records of 64 bytes. Records are sorted with the switched-on ones first and
  // then by record number: 2, 4, 1, 3. HData4 shows in the rule as a day offset, as in "+1 day"
  // and "-2 days".
  EXPECT_EQ(result.out,
            "DORVEX.DAT (256 bytes): 4 holidays, 2 on\n"
            "  #    Switch  Kind      Code      Name                            HData1-4          Lock  Rule\n"
            "  2    1 On    Variable  MEMDAY    Memorial Day                    5 1 5 1           0     last Monday of May, +1 day\n"
            "  4    1 On    Internal  EASTER    Easter                          0 0 0 0           0     Internal date 2: Ash Wednesday\n"
            "  1    0 Off   Constant  OFF       Off one                         7 4 0 -2          0     July 4, -2 days\n"
            "  3    2 Off   Internal  ODD       Odd switch                      0 0 0 0           0     Internal date 1: Mardi Gras\n");
}

// A cell wider than its column must not run into the next one ("-7735" for HData4 -77 and Lock 35).
TEST(Show, WideHolidayCellsStaySeparate) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  // Kind 7 is unknown, so its label is wider than the Kind column. The 65535 values overflow the
  // HData column in the same way.
  board.holidays = {BoardFixture::Holiday("Christmas", "XMAS", 7, 65535, 65535, 65535, -77)};
  board.holidays[0].AuthorLock = 35;
  board.Write(dir);
  RunResult result = RunCtl({"show", "holidays"}, dir.path());
  EXPECT_EQ(result.exit_code, 0);
  // Each cell overflows its column but is still followed by a space, so "-77" and "35" stay apart.
  EXPECT_EQ(result.out,
            "DORVEX.DAT (64 bytes): 1 holidays, 1 on\n"
            "  #    Switch  Kind      Code      Name                            HData1-4          Lock  Rule\n"
            "  1    1 On    unknown kind 7 XMAS      Christmas                       65535 65535 65535 -77 35    no date\n");
}

TEST(Show, SwapListActiveEntriesFirstAndEmptyOnesInOneLine) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  // Entry 4 copies entry 1 and gets switch 2. It is inactive, but it is not empty, so its fields
  // are listed after the active entry.
  board.swap.Entry(4) = board.swap.Entry(1);
  board.swap.Entry(4).OnOffSwitch = 2;
  board.swap.Entry(4).Name(2).Assign("");
  board.swap.Entry(4).Name(3).Assign("MAIN3");
  board.Write(dir);
  RunResult result = RunCtl({"show", "swap"}, dir.path());
  EXPECT_EQ(result.exit_code, 0);
  // An empty name inside a list is shown as "(empty)". Entries with nothing set are all collected
  // on the last line.
  EXPECT_EQ(result.out,
            "DORVEX.SWP (20280 bytes): 1 of 20 entries active\n"
            "Entry 1: active\n"
            "  TargetFile     \"MAIN\"\n"
            "  TargetFilePath \"BOARD\\\"\n"
            "  OnOffSwitch    1 (On)\n"
            "  HolidayFlag    1 (On)\n"
            "  SequenceType   1 (Sequential)\n"
            "  LastDone       0 (not rotated yet)\n"
            "  SwapList       1 MAIN1  2 MAIN2\n"
            "Entry 4: inactive\n"
            "  TargetFile     \"MAIN\"\n"
            "  TargetFilePath \"BOARD\\\"\n"
            "  OnOffSwitch    2 (Off: only 1 is On)\n"
            "  HolidayFlag    1 (On)\n"
            "  SequenceType   1 (Sequential)\n"
            "  LastDone       0 (not rotated yet)\n"
            "  SwapList       1 MAIN1  2 (empty)  3 MAIN3\n"
            "Empty entries: 2 3 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n");
}

}  // namespace
}  // namespace dorvex::testing

namespace dorvex::testing {
namespace {

TEST(Show, SettingsNameTheBoardChoicesAndTheCodesTheRunAdds) {
  // The host paths in the expected text only hold where "/" is an absolute directory.
  if (!IsAbsoluteHostDir("/")) GTEST_SKIP() << "the host paths shown are Linux ones";
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  board.ini.SysopName.Assign("S\x82" "bastien");  // 0x82 is e acute in code page 437
  board.ini.ClrScrType = 4;
  board.ini.PauseScrType = 9;
  // A nonzero byte in the filler shows that the filler is printed byte by byte in hex, not summed
  // up.
  board.ini.Filler[98] = 0xAB;
  board.Write(dir);
  RunResult result = RunCtl({"show", "settings"}, dir.path());
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out,
            "DORVEX.INI (300 bytes)\n"
            "  SysopName      \"S\xC3\xA9" "bastien\"\n"
            "  BBSName        \"\"\n"
            "  Reserved       \"\"\n"
            "  SourcePath     \"SCREENS\\\"\n"
            "  TargetPath     \"\" (not used by the run)\n"
            "  ArchiveFile    \"\" (no archive: screens lie in SourcePath)\n"
            "  ANSIScreen     \"SCR\"\n"
            "  ASCIIScreen    \"BBS\"\n"
            "  GraphicScreen  \"RIP\"\n"
            "  Filler0        0\n"
            "  ClrScrType     4 (ANSI Normal    ^[[2J \u2014 adds \"^[[2J\" (and \"@x0F\" on ASCII screens))\n"
            "  PauseScrType   9 (no such choice \u2014 adds nothing)\n"
            "  ClrScrExtra    0 (none \u2014 ClrScrType applies)\n"
            "  Filler         " + std::string(194, '0') + "ab\n"
            "  The run adds \"^[[2J\" (and \"@x0F\" on ASCII screens) in front of line 1 and nothing as a last line.\n"
            "Drives: none mapped (DORVEX_DRIVES is not set): a drive letter is dropped, so C:\\BBS\\ is /BBS/\n"
            "The directory settings on this host\n"
            "  SourcePath     \"SCREENS\\\" -> SCREENS/ in the board's directory\n"
            "  TargetPath     \"\" -> the board's directory (not used by the run)\n"
            "  TargetFilePath \"BOARD\\\" -> BOARD/ in the board's directory (entry 1)\n");
}

}  // namespace
}  // namespace dorvex::testing
