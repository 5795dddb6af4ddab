/*
 * Runs the ctl tool's check command on boards written to scratch directories, each starting good
 * and then broken in one way, and compares what it prints. Each problem is one line naming the
 * file, the entry or record, the field and the cause, followed by a hint. A final line counts the
 * problems, and the exit code is 1 when there are any and 0 when there are none. The table test
 * applies one change per row and matches the start of each line in order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ctl_test_support.h"

namespace dorvex::testing {
namespace {

TEST(Check, GoodBoardHasNoProblems) {
  ScratchDir dir;
  BoardFixture::Good().Write(dir);
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_EQ(result.out, "No problems found.\n");
}

// One table row: a label for SCOPED_TRACE, the change applied to a fresh good board, and the
// expected line prefixes.
struct Case {
  const char* problem;
  std::function<void(BoardFixture&)> change;
  std::vector<std::string> expected;  // the start of each problem line, in order
};

TEST(Check, FindsEachProblemWithItsPlace) {
  // The good board has Christmas as record 1 and Memorial Day as record 2, so the holidays added
  // below start at record 3; the year is fixed at 1995 so holiday dates do not depend on today.
  const Case kCases[] = {
      {"source directory without separator", [](BoardFixture& b) { b.ini.SourcePath.Assign("SCREENS"); },
       {"DORVEX.INI SourcePath: \"SCREENS\" does not end with a backslash",
        "DORVEX.SWP entry 1 SwapList 1: no screen MAIN1.SCR, MAIN1.BBS, MAIN1.RIP in \"SCREENS\";",
        "DORVEX.SWP entry 1 SwapList 2: no screen", "DORVEX.DAT record 1 (Christmas) HolidayCode: no screen",
        "DORVEX.DAT record 2 (Memorial Day) HolidayCode: no screen"}},
      {"source directory missing", [](BoardFixture& b) { b.ini.SourcePath.Assign("C:\\NOWHERE\\"); },
       {"DORVEX.INI SourcePath: the directory \"C:\\NOWHERE\\\" does not exist",
        "DORVEX.SWP entry 1 SwapList 1: no screen MAIN1.SCR, MAIN1.BBS, MAIN1.RIP",
        "DORVEX.SWP entry 1 SwapList 2: no screen", "DORVEX.DAT record 1 (Christmas) HolidayCode: no screen",
        "DORVEX.DAT record 2 (Memorial Day) HolidayCode: no screen"}},
      {"archive missing", [](BoardFixture& b) { b.ini.ArchiveFile.Assign("HOLI.ZIP"); },
       {"DORVEX.INI ArchiveFile: the archive \"SCREENS\\HOLI.ZIP\" does not exist"}},
      {"target directory without separator", [](BoardFixture& b) { b.swap.Entry(1).TargetFilePath.Assign("BOARD"); },
       {"DORVEX.SWP entry 1 TargetFilePath: \"BOARD\" does not end with a backslash"}},
      {"target directory missing", [](BoardFixture& b) { b.swap.Entry(1).TargetFilePath.Assign("GONE\\"); },
       {"DORVEX.SWP entry 1 TargetFilePath: the directory \"GONE\\\" does not exist"}},
      {"gap in the list",
       [](BoardFixture& b) {
         // Only name 2 is empty while name 3 is set, so the empty position lies before a later
         // name.
         b.swap.Entry(1).Name(2).Assign("");
         b.swap.Entry(1).Name(3).Assign("MAIN2");
       },
       {"DORVEX.SWP entry 1 SwapList 2: empty position before later names"}},
      {"LastDone beyond the list", [](BoardFixture& b) { b.swap.Entry(1).LastDone = 9; },
       {"DORVEX.SWP entry 1 LastDone: 9 lies beyond the 2 names"}},
      {"switch bytes",
       [](BoardFixture& b) {
         // Entry 2 is a copy of entry 1, so the only problems in it are the switch bytes 2 and 3;
         // the first holiday record gets 255.
         b.swap.Entry(2) = b.swap.Entry(1);
         b.swap.Entry(2).OnOffSwitch = 2;
         b.swap.Entry(2).HolidayFlag = 3;
         b.holidays[0].OnOffSwitch = 255;
       },
       {"DORVEX.SWP entry 2 OnOffSwitch: switch byte 2 counts as Off", "DORVEX.SWP entry 2 HolidayFlag: switch byte 3",
        "DORVEX.DAT record 1 (Christmas) OnOffSwitch: switch byte 255"}},
      {"active entry without names or target",
       [](BoardFixture& b) {
         // Entry 3 is switched on and given a target folder but no names and no target file, so it
         // gives one line for each.
         b.swap.Entry(3).OnOffSwitch = 1;
         b.swap.Entry(3).TargetFilePath.Assign("BOARD\\");
       },
       {"DORVEX.SWP entry 3 SwapList: the entry is active but has no names",
        "DORVEX.SWP entry 3 TargetFile: the entry is active but names no target screen"}},
      {"impossible holiday rules",
       [](BoardFixture& b) {
         // These become records 3 to 7, each with one impossible value: month 13, April 31,
         // weekday 7, week 6 and kind 9. The last one is switched off and is still reported.
         b.holidays.push_back(BoardFixture::Holiday("Bad month", "XMAS", kHolidayConstant, 13, 1, 0, 0));
         b.holidays.push_back(BoardFixture::Holiday("Bad day", "XMAS", kHolidayConstant, 4, 31, 0, 0));
         b.holidays.push_back(BoardFixture::Holiday("Bad weekday", "XMAS", kHolidayVariable, 9, 7, 1, 0));
         b.holidays.push_back(BoardFixture::Holiday("Bad week", "XMAS", kHolidayVariable, 9, 1, 6, 0));
         b.holidays.push_back(BoardFixture::Holiday("Bad kind", "XMAS", 9, 9, 1, 1, 0, 0));
       },
       {"DORVEX.DAT record 3 (Bad month) HData1: month 13 is impossible",
        "DORVEX.DAT record 4 (Bad day) HData2: day 31 is impossible in month 4",
        "DORVEX.DAT record 5 (Bad weekday) HData2: weekday 7 is impossible",
        "DORVEX.DAT record 6 (Bad week) HData3: week number 6 is impossible",
        "DORVEX.DAT record 7 (Bad kind) HolidayType: kind 9 is unknown"}},
      {"more ordinary Internal records than dates",
       [](BoardFixture& b) {
         // Fifteen switched-off Internal records become records 3 to 17. The dv3074 record
         // inserted at index 5 becomes record 6 and pushes the last of them to record 18, the one
         // named. Being switched off does not keep them out of the count.
         for (int i = 0; i < 15; ++i) b.holidays.push_back(BoardFixture::Holiday("Internal", "XMAS", kHolidayInternal, 0, 0, 0, 0, 0));
         b.holidays.insert(b.holidays.begin() + 5, BoardFixture::Holiday("Fri13", "dv3074", kHolidayInternal, 0, 0, 0, 0, 0));
       },
       {"DORVEX.DAT record 18 (Internal) HolidayType: more ordinary Internal records than there are Internal dates"}},
      {"board codes", [](BoardFixture& b) { b.ini.ClrScrType = 8; b.ini.PauseScrType = 6; },
       {"DORVEX.INI ClrScrType: 8 names no board software", "DORVEX.INI PauseScrType: 6 names no board software"}},
      {"a new clear choice the DOS program would not see", [](BoardFixture& b) { b.ini.ClrScrType = 2; b.ini.Filler[0] = 1; },
       {"DORVEX.INI ClrScrExtra: the DOS program reads only ClrScrType and would add \"@CLS@\""}},
      {"an unknown new clear choice", [](BoardFixture& b) { b.ini.ClrScrType = 1; b.ini.Filler[0] = 4; },
       {"DORVEX.INI ClrScrExtra: 4 names no board software; ClrScrType applies"}},
      {"a rotation byte beyond its two values", [](BoardFixture& b) { b.swap.Entry(1).SequenceType = 7; },
       {"DORVEX.SWP entry 1 SequenceType: 7 counts as Sequential"}},
      {"length byte beyond the maximum", [](BoardFixture& b) { b.ini.BBSName.length = 31; },
       {"DORVEX.INI BBSName: length byte 31 is beyond the field's 30 characters"}},
      {"switched-on holidays without a date",
       [](BoardFixture& b) {
         // Only switched-on records without a date are reported: the Default kind has no date,
         // 1995 has no February 29, and the third record is off and gives no line.
         b.holidays.push_back(BoardFixture::Holiday("Placeholder", "XMAS", kHolidayDefault, 0, 0, 0, 0));
         b.holidays.push_back(BoardFixture::Holiday("Leap day", "XMAS", kHolidayConstant, 2, 29, 0, 0));
         b.holidays.push_back(BoardFixture::Holiday("Leap day off", "XMAS", kHolidayConstant, 2, 29, 0, 0, 0));
       },
       {"DORVEX.DAT record 3 (Placeholder): is switched on but has no date in 1995",
        "DORVEX.DAT record 4 (Leap day): is switched on but has no date in 1995"}},
      {"more holidays on a day than a run takes",
       [](BoardFixture& b) {
         // With Christmas, ten more holidays on 25 December 1995 (its 4th Monday).
         for (int i = 0; i < 10; ++i) {
           // The Mondays of December 1995 are the 4th, 11th, 18th and 25th, so week 4 is Christmas
           // Day. Records 3 to 12 join record 1 there, which makes record 12 the eleventh.
           b.holidays.push_back(BoardFixture::Holiday(i == 9 ? "Eleventh" : "Same day", "XMAS", kHolidayVariable, 12, 1, 4, 0));
         }
       },
       {"DORVEX.DAT record 12 (Eleventh): is the 11th switched-on holiday on December 25, 1995"}},
      {"impossible season and weekly data",
       [](BoardFixture& b) {
         // Each impossible season value gets its own line, in HData order, and the weekly record's
         // month 13 and weekday 7 are reported the same way.
         b.holidays.push_back(BoardFixture::Holiday("Bad season", "XMAS", kHolidayRange, 0, 32, 13, -1));
         b.holidays.push_back(BoardFixture::Holiday("Bad weekly", "XMAS", kHolidayWeekly, 13, 7, 0, 0));
       },
       {"DORVEX.DAT record 3 (Bad season) HData1: first month 0 is impossible; the season never falls",
        "DORVEX.DAT record 3 (Bad season) HData2: first day 32 is impossible",
        "DORVEX.DAT record 3 (Bad season) HData3: last month 13 is impossible",
        "DORVEX.DAT record 3 (Bad season) HData4: last day -1 is impossible",
        "DORVEX.DAT record 4 (Bad weekly) HData1: month 13 is impossible; the weekly holiday never falls",
        "DORVEX.DAT record 4 (Bad weekly) HData2: weekday 7 is impossible"}},
      {"a season and a weekly holiday on a day that holds ten",
       [](BoardFixture& b) {
         // Christmas and nine copies fill December 25 with ten holidays. A season and a weekly
         // holiday that come later in the file are reported as reaching a full day, not counted as
         // an eleventh. Month 0 does not keep the weekly record off that Monday.
         for (int i = 0; i < 9; ++i) b.holidays.push_back(BoardFixture::Holiday("Same day", "XMAS", kHolidayConstant, 12, 25, 0, 0));
         b.holidays.push_back(BoardFixture::Holiday("Late December", "XMAS", kHolidayRange, 12, 20, 12, 31));
         b.holidays.push_back(BoardFixture::Holiday("Mondays", "XMAS", kHolidayWeekly, 0, 1, 0, 0));
       },
       {"DORVEX.DAT record 12 (Late December): covers 1 day of 1995 that already holds 10 holidays (December 25, 1995)",
        "DORVEX.DAT record 13 (Mondays): falls on 1 day of 1995 that already holds 10 holidays (December 25, 1995)"}},
      {"a season before the holidays of a day pushes the last of them out",
       [](BoardFixture& b) {
         // Here the December season is record 1, so it counts first on the 25th; with Christmas
         // and copies 4 to 11, the copy at record 12 becomes the eleventh.
         b.holidays.insert(b.holidays.begin(), BoardFixture::Holiday("December", "XMAS", kHolidayRange, 12, 1, 12, 31));
         for (int i = 0; i < 9; ++i) b.holidays.push_back(BoardFixture::Holiday(i == 8 ? "Eleventh" : "Same day", "XMAS", kHolidayConstant, 12, 25, 0, 0));
       },
       {"DORVEX.DAT record 12 (Eleventh): is the 11th switched-on holiday on December 25, 1995"}},
      {"names that are not plain file names",
       [](BoardFixture& b) {
         // One name in each data file that is not a plain file name: a slash, a leading dash, a
         // backslash and a wildcard. Some of the messages also say what the run does with the
         // name.
         b.ini.GraphicScreen.Assign("R/P");
         b.swap.Entry(1).TargetFile.Assign("-rf");
         b.swap.Entry(1).Name(2).Assign("A\\B");
         b.holidays[0].HolidayCode.Assign("X*");
       },
       {"DORVEX.INI GraphicScreen: the name \"R/P\" is not a plain file name; the run skips it",
        "DORVEX.SWP entry 1 SwapList 2: the name \"A\\B\" is not a plain file name",
        "DORVEX.SWP entry 1 TargetFile: \"-rf\" is not a plain file name; the run erases and writes",
        "DORVEX.DAT record 1 (Christmas) HolidayCode: the name \"X*\" is not a plain file name"}},
      {"holiday without a code", [](BoardFixture& b) { b.holidays[1].HolidayCode.Assign(""); },
       {"DORVEX.DAT record 2 (Memorial Day) HolidayCode: the holiday has no code"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.problem);
    // Each row starts from a new good board in its own directory, so the problems can only come
    // from the row's change.
    ScratchDir dir;
    BoardFixture board = BoardFixture::Good();
    c.change(board);
    board.Write(dir);
    RunResult result = RunCtl({"check", "--year", "1995"}, dir.path());
    EXPECT_EQ(result.exit_code, 1);
    std::vector<std::string> lines;
    size_t start = 0;
    // Splits the output into lines at each newline, leaving the newlines out.
    for (size_t end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(result.out.substr(start, end - start));
    }
    // The extra line is the closing count; a missing or extra problem fails the row here, before
    // any prefix is compared.
    ASSERT_EQ(lines.size(), c.expected.size() + 1) << result.out;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      // rfind starting at position 0 returns 0 only when the line begins with the expected text,
      // so the rest of the line, hint included, may vary.
      EXPECT_EQ(lines[i].rfind(c.expected[i], 0), 0u) << lines[i];
      EXPECT_NE(lines[i].find("(hint: "), std::string::npos) << lines[i];
    }
    // The count line uses the singular for exactly one problem, as in "1 problem found."
    EXPECT_EQ(lines.back(), std::to_string(c.expected.size()) + (c.expected.size() == 1 ? " problem" : " problems") + " found.");
  }
}

TEST(Check, MissingScreenIsFoundInTheArchiveOrReported) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  // The settings name the archive in lower case while the file on disk is HOLI.ZIP; the message
  // keeps the settings' spelling.
  board.ini.ArchiveFile.Assign("holi.zip");
  // Screens are written only for these names, so the Christmas screens have to come from the
  // archive or be reported.
  board.Write(dir, {"MAIN1", "MAIN2", "MEMDAY"});
  // XMAS.SCR and XMAS.BBS come from the archive (members xmas.scr and XMAS.bbs); XMAS.RIP is
  // nowhere.
  std::filesystem::copy_file(DORVEX_SOURCE_DIR "/tests/tools/data/lower-case-members.zip", dir / "SCREENS/HOLI.ZIP");
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out,
            "DORVEX.DAT record 1 (Christmas) HolidayCode: no screen XMAS.RIP in \"SCREENS\\\" nor in the archive "
            "\"SCREENS\\holi.zip\"; the target is left without such a screen (hint: add the screen file, or remove the name)\n"
            "1 problem found.\n");
}

// The folder is listed once for all names: screens in any letter case are found among many
// other files, and a screen that is only like another name is not taken for it.
TEST(Check, ScreensInAnyLetterCaseAmongManyOtherFiles) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  board.Write(dir, {"MAIN1", "MAIN2", "MEMDAY"});
  WriteText(dir / "SCREENS/xmas.scr", "x");
  WriteText(dir / "SCREENS/Xmas.Bbs", "x");
  // XMAS.RIP.OLD and a bare XMAS only resemble XMAS.RIP and must not be taken for it; the 300
  // notes make the listing long.
  WriteText(dir / "SCREENS/XMAS.RIP.OLD", "x");
  WriteText(dir / "SCREENS/XMAS", "x");
  for (int i = 0; i < 300; ++i) WriteText(dir / ("SCREENS/NOTE" + std::to_string(i) + ".TXT"), "n");
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out,
            "DORVEX.DAT record 1 (Christmas) HolidayCode: no screen XMAS.RIP in \"SCREENS\\\"; the target is left "
            "without such a screen (hint: add the screen file, or remove the name)\n"
            "1 problem found.\n");
  // Adding the RIP screen in lower case clears the only problem, and check then exits with 0.
  WriteText(dir / "SCREENS/xmas.rip", "x");
  result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 0) << result.out;
}

// A directory where the run would put a board screen: the run cannot replace it.
TEST(Check, ADirectoryInABoardScreensPlaceIsNamed) {
  ScratchDir dir;
  std::filesystem::copy(DORVEX_SOURCE_DIR "/example/board", dir.path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir / "BOARD/NEWS.SCR");
  // A folder takes the place of NEWS.SCR, the file the example board names as entry 2's target.
  MakeDirs(dir / "BOARD/NEWS.SCR");
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out, "DORVEX.SWP entry 2 TargetFile: BOARD\\NEWS.SCR cannot be replaced by this user (a directory is "
                        "in its place); the run leaves NEWS as it was (hint: make it writable for the user who runs "
                        "dorvex)\n1 problem found.\n");
}

TEST(Check, NoActiveTargetIsAProblemWithTheWayToAddOne) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  // Entry 1 is the good board's only active entry, so switching it off leaves no target active.
  board.swap.Entry(1).OnOffSwitch = 0;
  board.Write(dir);
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.out.find("DORVEX.SWP: no target is active; a run installs nothing (hint: add one with dorvexctl edit"),
            std::string::npos)
      << result.out;
}

// A run stopped while it made a data file could leave it empty or short; the run takes it for
// all-zero settings (or entries), so check names it.
TEST(Check, EmptyOrShortSettingsAndSwapListAreProblems) {
  // A data file is cut to the given size; 300 and 20280 are the full sizes check gives for
  // DORVEX.INI and DORVEX.SWP.
  struct Short {
    const char* file;
    size_t size;
    std::string line;
  } cases[] = {
      {"DORVEX.INI", 0, "DORVEX.INI: the file is empty; the run takes the missing settings as empty and zero"},
      {"DORVEX.INI", 150, "DORVEX.INI: the file holds only 150 of its 300 bytes; the run takes the missing settings"},
      {"DORVEX.SWP", 0, "DORVEX.SWP: the file is empty; the run takes the missing entries as empty and switched off"},
      {"DORVEX.SWP", 1014, "DORVEX.SWP: the file holds only 1014 of its 20280 bytes;"},
  };
  for (const Short& c : cases) {
    ScratchDir dir;
    BoardFixture::Good().Write(dir);
    // resize_file cuts the good file down to the row's size, 0 included.
    std::filesystem::resize_file(dir / c.file, c.size);
    RunResult result = RunCtl({"check"}, dir.path());
    EXPECT_EQ(result.exit_code, 1) << c.file << " " << c.size;
    EXPECT_NE(result.out.find(c.line), std::string::npos) << result.out;
  }
}

// `dorvexctl check` in the wrong directory must not give a clean bill.
TEST(Check, DirectoryWithoutDataFilesIsAProblem) {
  ScratchDir dir;
  // An empty directory gives one combined problem for the three absent data files, not three
  // separate ones.
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out,
            "DORVEX.INI, DORVEX.SWP, DORVEX.DAT: none of the data files is here; a run here creates an empty swap "
            "list and installs nothing (hint: run dorvexctl in the board's Dorvex directory, or give -C DIR)\n"
            "1 problem found.\n");
}

}  // namespace
}  // namespace dorvex::testing
