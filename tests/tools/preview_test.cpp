/*
 * Runs `dorvexctl preview` on fixture and example boards. Each test checks that the report names
 * what a real run on that date would install, or why the run stops, and that previewing writes
 * nothing. Boards are built as `BoardFixture` values, changed field by field, and written into a
 * `ScratchDir` before each `RunCtl`. The last test compares the preview with an actual `RunDorvex`
 * on the same date. It extracts each entry's screen from the preview text and compares the
 * installed RIP file with that screen's member of the archive.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ctl_test_support.h"
#include "fakes/host_files.h"

namespace dorvex::testing {
namespace {

/// The Good board with a second active entry: random, not holiday-enabled, three names.
BoardFixture TwoTargets() {
  // Entry 1 of the Good board stays as it is. Entry 2 is filled in beside it, so one date
  // exercises both a holiday-enabled sequential entry and a random entry.
  BoardFixture board = BoardFixture::Good();
  SwapEntry& e = board.swap.Entry(2);
  e.TargetFile.Assign("LOGOFF");
  e.TargetFilePath.Assign("BOARD\\");
  e.OnOffSwitch = 1;
  e.SequenceType = 0;
  // LastDone 2 points at MAIN2. The expected preview leaves MAIN2 out of entry 2's random choices
  // and lists "one of MAIN1 XMAS".
  e.LastDone = 2;
  e.Name(1).Assign("MAIN1");
  e.Name(2).Assign("MAIN2");
  e.Name(3).Assign("XMAS");
  return board;
}

TEST(Preview, HolidayDateGivesTheHolidayToTheHolidayEnabledTarget) {
  ScratchDir dir;
  TwoTargets().Write(dir);
  // The swap file is read before the preview so that its bytes can be compared afterwards.
  // Previewing must not rotate or store anything.
  std::vector<uint8_t> swap_before = ReadBytes(dir / "DORVEX.SWP");
  RunResult result = RunCtl({"preview", "1995-12-25"}, dir.path());
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out,
            "A run on 1995-12-25 (Monday):\n"
            "  Holidays today: Christmas (XMAS)\n"
            "Entry 1 \"BOARD\\MAIN\" (Christmas): installs XMAS\n"
            "    ANSI    XMAS.SCR      from SCREENS\\XMAS.SCR\n"
            "    ASCII   XMAS.BBS      from SCREENS\\XMAS.BBS\n"
            "    graphic XMAS.RIP      from SCREENS\\XMAS.RIP\n"
            "Entry 2 \"BOARD\\LOGOFF\" (Random Swap): installs one of MAIN1 XMAS\n"
            "  MAIN1:\n"
            "    ANSI    MAIN1.SCR     from SCREENS\\MAIN1.SCR\n"
            "    ASCII   MAIN1.BBS     from SCREENS\\MAIN1.BBS\n"
            "    graphic MAIN1.RIP     from SCREENS\\MAIN1.RIP\n"
            "  XMAS:\n"
            "    ANSI    XMAS.SCR      from SCREENS\\XMAS.SCR\n"
            "    ASCII   XMAS.BBS      from SCREENS\\XMAS.BBS\n"
            "    graphic XMAS.RIP      from SCREENS\\XMAS.RIP\n");
  EXPECT_EQ(ReadBytes(dir / "DORVEX.SWP"), swap_before);
}

TEST(Preview, OrdinaryDayRotatesAndMissingScreensAreProblems) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  // With LastDone 1, the sequential entry moves on to its second name, MAIN2.
  board.swap.Entry(1).LastDone = 1;
  // Only the MAIN1 screens are written. The previewed MAIN2 finds none of its three kinds, and
  // that missing screen makes the exit code 1.
  board.Write(dir, {"MAIN1"});
  RunResult result = RunCtl({"preview", "1995-07-04"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out,
            "A run on 1995-07-04 (Tuesday):\n"
            "  Holidays today: none\n"
            "Entry 1 \"BOARD\\MAIN\" (Sequential Swap): installs MAIN2\n"
            "    ANSI    MAIN2.SCR     NOT FOUND: the target is left without this kind\n"
            "    ASCII   MAIN2.BBS     NOT FOUND: the target is left without this kind\n"
            "    graphic MAIN2.RIP     NOT FOUND: the target is left without this kind\n");
}

TEST(Preview, FollowsTheRunWhenItStopsOrHasNothingToDo) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  board.Write(dir);
  // Removing DORVEX.DAT makes the holiday-enabled entry stop the run. The preview repeats the
  // run's own messages in quotes.
  ASSERT_EQ(unlink((dir / "DORVEX.DAT").c_str()), 0);
  RunResult stops = RunCtl({"preview", "1995-12-25"}, dir.path());
  EXPECT_EQ(stops.exit_code, 1);
  EXPECT_NE(stops.out.find("The run stops: \"Unable to find DORVEX.DAT\", \"Unable load holiday array!\""),
            std::string::npos)
      << stops.out;

  // Without a holiday-enabled entry the holiday file is never read, so its absence is fine.
  board.swap.Entry(1).HolidayFlag = 0;
  // `Write` puts DORVEX.DAT back, so it has to be removed again before this second preview.
  board.Write(dir);
  ASSERT_EQ(unlink((dir / "DORVEX.DAT").c_str()), 0);
  RunResult rotates = RunCtl({"preview", "1995-12-25"}, dir.path());
  EXPECT_EQ(rotates.exit_code, 0) << rotates.out;
  // LastDone is 0 on the Good board, so the sequential entry installs its first name, MAIN1.
  EXPECT_NE(rotates.out.find("(Sequential Swap): installs MAIN1"), std::string::npos) << rotates.out;

  board.swap.Entry(1).OnOffSwitch = 0;
  // This time DORVEX.DAT stays in place. The preview has to report that no entry is active, not a
  // missing file.
  board.Write(dir);
  RunResult idle = RunCtl({"preview", "1995-12-25"}, dir.path());
  EXPECT_EQ(idle.exit_code, 0);
  EXPECT_NE(idle.out.find("No swap entry is active"), std::string::npos);
}

// The run opens DORVEX.INI and DORVEX.SWP for writing before it does anything else.
TEST(Preview, ReadOnlySettingsOrSwapListStopTheRunBeforeAnything) {
  for (const char* file : {"DORVEX.INI", "DORVEX.SWP"}) {
    SCOPED_TRACE(file);
    // Each file gets a fresh board, so only one file is read-only at a time.
    ScratchDir dir;
    BoardFixture::Good().Write(dir);
    MakeReadOnly(dir / file);
    RunResult result = RunCtl({"preview", "1995-12-25"}, dir.path());
    EXPECT_EQ(result.exit_code, 1) << result.out;
    // The routine named in the runtime error depends on which file could not be opened: INI
    // settings or the swap list.
    std::string where = std::string(file) == "DORVEX.INI" ? "LoadINIData" : "LoadSwapData";
    EXPECT_EQ(result.out, "A run on 1995-12-25 (Monday):\n"
                          "  The run stops: \"Runtime error 005 at " + where + ".\" (" + file +
                          " cannot be opened for writing)\n"
                          "  Nothing is installed and DORVEX.SWP is not written.\n");
    // The real program, run on the same board, exits with code 5. That matches the runtime error
    // 005 that the preview reports.
    EXPECT_EQ(RunDorvex({}, {dir.path(), "1995-12-25 03:00:00", {}}).exit_code, 5);
  }
}

TEST(Preview, RejectsWhatIsNoDate) {
  ScratchDir dir;
  // The rejected inputs are a February 29 in a common year, month 13, day-first order, trailing
  // characters and a year that is too early. Each one is a usage error with exit code 2.
  for (const char* date : {"1995-02-29", "1995-13-01", "25.12.1995", "1995-12-25x", "1500-01-01"}) {
    RunResult result = RunCtl({"preview", date}, dir.path());
    EXPECT_EQ(result.exit_code, 2) << date;
    EXPECT_NE(result.err.find("Write it as YYYY-MM-DD"), std::string::npos) << date;
  }
}

}  // namespace
}  // namespace dorvex::testing

namespace dorvex::testing {
namespace {

/// A scratch copy of the example board.
void CopyExampleBoard(const ScratchDir& dir) {
  std::filesystem::copy(DORVEX_SOURCE_DIR "/example/board", dir.path(), std::filesystem::copy_options::recursive);
}

/// The unzip that the programs use: the one beside them where they bring their own (the
/// Windows build), else the one on the PATH.
std::string Unzip() {
  // Only the build that ships unzip.exe next to `dorvexctl` finds it there. Every other build runs
  // the `unzip` found on the PATH.
  std::filesystem::path beside = std::filesystem::path(DORVEXCTL_BINARY).parent_path() / "unzip.exe";
  return std::filesystem::exists(beside) ? beside.generic_string() : "unzip";
}

/// The screen that preview names for an entry whose line reads `Entry N "..." (...): installs NAME`.
std::string PreviewedScreen(const std::string& preview, int entry) {
  size_t line = preview.find("Entry " + std::to_string(entry) + " ");
  // The search starts from the entry's own line, so the first "): installs " after it belongs to
  // that entry.
  size_t installs = preview.find("): installs ", line);
  size_t end = preview.find('\n', installs);
  // A missing entry or marker gives an empty result, which the caller rejects. The check `installs
  // > end` also guards against the marker appearing only after the entry's line.
  if (line == std::string::npos || installs == std::string::npos || installs > end) return "";
  // The 12 is the length of "): installs ".
  return preview.substr(installs + 12, end - installs - 12);
}

TEST(Preview, NamesTheScreensThatARealRunOnThatDateInstalls) {
  for (const char* date : {"2026-12-25", "2026-07-04", "2026-03-10"}) {
    SCOPED_TRACE(date);
    ScratchDir dir;
    CopyExampleBoard(dir);
    RunResult preview = RunCtl({"preview", date}, dir.path());
    ASSERT_EQ(preview.exit_code, 0) << preview.out << preview.err;
    // The real run uses 03:00 on the same date, so it must take the same choices that the preview
    // reported.
    RunResult run = RunDorvex({}, {dir.path(), std::string(date) + " 03:00:00", {}});
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    // Graphic screens are installed as they are, so each target's RIP file is the chosen
    // screen's archive member byte for byte (for a random choice, one of those named).
    const std::pair<int, const char*> kTargets[] = {{1, "WELCOME"}, {2, "NEWS"}, {3, "GOODBYE"}};
    for (const auto& [entry, target] : kTargets) {
      std::string screen = PreviewedScreen(preview.out, entry);
      std::vector<std::string> names;  // one, or the random choices after "one of"
      std::string rest = screen.rfind("one of ", 0) == 0 ? screen.substr(7) : screen;
      // `start <= rest.size()` lets the last word be pushed even with no space after it. An empty
      // `rest` yields one empty name, which the next check catches.
      for (size_t start = 0, end; start <= rest.size(); start = end + 1) {
        end = rest.find(' ', start);
        if (end == std::string::npos) end = rest.size();
        names.push_back(rest.substr(start, end - start));
      }
      ASSERT_FALSE(names.empty() || names[0].empty()) << preview.out;
      std::string installed = ReadText(dir / ("BOARD/" + std::string(target) + ".RIP"));
      bool matches = false;
      for (const std::string& name : names) {
        // `unzip -p` writes the member's bytes to standard output. `member.out` can therefore be
        // compared directly with the installed file.
        RunResult member = RunProgram(Unzip(), {"-p", dir / "SCREENS/HOLISCRN.ZIP", name + ".RIP"}, {});
        ASSERT_EQ(member.exit_code, 0) << name;
        // For a random entry, it is enough that any one of the named choices matches.
        matches = matches || installed == member.out;
      }
      EXPECT_TRUE(matches) << target << " holds none of: " << rest;
    }
  }
}

TEST(Check, ExampleBoardHasNoProblems) {
  ScratchDir dir;
  CopyExampleBoard(dir);
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 0) << result.out;
  // The shipped example board must pass `check` with no report at all.
  EXPECT_EQ(result.out, "No problems found.\n");
}

}  // namespace
}  // namespace dorvex::testing
