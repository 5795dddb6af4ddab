// Whole nightly runs of the built binary on a copy of the example board: screens rotated,
// holiday screens unpacked from the archive with the real unzip program, ANSI and ASCII forms
// finished, and the exact console lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "calendar/holiday_record.h"
#include "fakes/host_files.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

using testing::ReadBytes;
using testing::ReadText;

// Every fixture copies this board; the path is the build's source directory macro joined to a
// literal, so runs never touch the example itself.
const std::string kExample = DORVEX_SOURCE_DIR "/example/board";

/// The example board in a scratch directory.
class ExampleBoard : public ::testing::Test {
 protected:
  // The recursive copy gives each test its own fresh board, so rotation state written by one test
  // never reaches another.
  ExampleBoard() { std::filesystem::copy(kExample, dir.path(), std::filesystem::copy_options::recursive); }

  // Runs the binary with no arguments inside the scratch board, with the clock faked to 03:00 on
  // `date`. A wrong exit code prints both streams; tests that expect problems pass 99.
  testing::RunResult Night(const std::string& date, int exit_code = 0) {
    testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = date + " 03:00:00"});
    EXPECT_EQ(r.exit_code, exit_code) << r.out << r.err;
    return r;
  }
  /// Line 2 of an installed ASCII screen: the screen's title.
  std::string Title(const std::string& target) {
    // Installed screens use CR LF line ends, and getline keeps the CR, which is why expected
    // titles end in "\r".
    std::istringstream in(ReadText(dir / ("BOARD/" + target + ".BBS")));
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    return line;
  }
  // Entries in DORVEX.SWP are 1014 bytes apart, counted from 1, and the byte read sits 63 into an
  // entry; entry 2, for example, reads byte 1077.
  uint8_t LastDone(int entry) { return ReadBytes(dir / "DORVEX.SWP")[1014 * (entry - 1) + 63]; }

  testing::ScratchDir dir;
};

/// The run's own lines: what the unzip program prints, and the closing line, are left out.
std::vector<std::string> OwnLines(const std::string& out, int* unzip_lines) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    // The summary lines are dropped without being counted; the Christmas test checks the closing
    // line separately.
    if (line.rfind("dorvex: ", 0) == 0) continue;
    // rfind with position 0 is a starts-with test; the caller must set the counter to zero before
    // the call.
    if (line.rfind("Archive:", 0) == 0 || line.rfind("  inflating:", 0) == 0 || line.rfind(" extracting:", 0) == 0 ||
        line.rfind("caution: filename not matched:", 0) == 0) {
      ++*unzip_lines;
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

/// The lines of one target whose screens are all found and finished.
std::vector<std::string> TargetLines(const std::string& target, const std::string& screen) {
  // Each target gives eight lines: its header, three for SCR, three for BBS, and only "Processing"
  // for RIP, because RIP screens are not finished.
  std::vector<std::string> lines = {"!" + target + "!"};
  for (const char* ext : {"SCR", "BBS"}) {
    lines.push_back("Processing " + screen + "." + ext);
    lines.push_back("One moment please...");
    lines.push_back("Adding Additional Info to " + screen + "." + ext);
  }
  lines.push_back("Processing " + screen + ".RIP");
  return lines;
}

// The parts are appended in the order given, so the expected output keeps the targets' order in
// the swap file.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Christmas lies in the Winter season, which comes first in the file: the first holiday
// target gets Christmas, the second Winter, and the target without holidays moves on.
TEST_F(ExampleBoard, OnChristmasTheFirstHolidayTargetShowsItTheSecondWinter) {
  std::vector<uint8_t> bulletin = ReadBytes(dir / "BOARD/BULLETIN.SCR");
  testing::RunResult r = Night("2026-12-25");
  int unzip_lines = 0;
  EXPECT_EQ(OwnLines(r.out, &unzip_lines),
            Join({TargetLines("WELCOME", "XMAS"), TargetLines("NEWS", "NEWS1"), TargetLines("GOODBYE", "WINTER")}));
  // There are 3 targets with 3 kinds each, so 9 extractions, and each prints an "Archive:" line
  // and one "inflating:" line, giving 18.
  EXPECT_EQ(unzip_lines, 18) << "each of the 9 extractions names its archive and its member";
  EXPECT_EQ(r.err, "");
  // Searching back from size() - 2 skips the final newline, so the match is the newline before the
  // last line, and the substring is that whole line.
  EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "dorvex: 3 targets, 9 screens installed; no problems\n");

  std::string ascii = ReadText(dir / "BOARD/WELCOME.BBS");
  // The 9 characters of "@CLS@@0F@" come first, then the first 40 characters of the drawing's top
  // rule.
  EXPECT_EQ(ascii.substr(0, 9 + 40), "@CLS@@0F@" + std::string(40, '='));
  EXPECT_EQ(Title("WELCOME"), "  Happy Christmas!\r");
  EXPECT_EQ(ReadText(dir / "BOARD/WELCOME.SCR").substr(0, 21), "@CLS@\x1b[0;1m\x1b[1;33m===");
  EXPECT_EQ(ReadText(dir / "BOARD/WELCOME.RIP").substr(0, 19), "!|*|W0000|c0F|@0101") << "not finished";
  EXPECT_EQ(Title("NEWS"), "  System news, page 1\r");
  EXPECT_EQ(Title("GOODBYE"), "  Happy Winter!\r");
  EXPECT_EQ(ReadBytes(dir / "BOARD/BULLETIN.SCR"), bulletin) << "a switched-off target is not touched";
  // Only the archive is left in SCREENS, so the unpacked screens were removed after installing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "SCREENS"), {}), 1) << "only the archive stays";
  // Entry 2 has no holidays and moved on to screen 1, while entries 1 and 3 stay at 0.
  EXPECT_EQ(LastDone(1), 0) << "a holiday leaves the rotation where it was";
  EXPECT_EQ(LastDone(2), 1);
  EXPECT_EQ(LastDone(3), 0);
}

TEST_F(ExampleBoard, EveryHolidayOfTheFileReachesTheWelcomeScreen) {
  struct Case {
    std::string date, title;
  };
  const std::vector<Case> cases = {
      {"2027-01-01", "Happy New Year's Day!"},  {"2026-07-04", "Happy Independence Day!"},
      {"2026-10-31", "Happy Halloween!"},       {"2026-11-26", "Happy Thanksgiving!"},
      {"2026-03-13", "Happy Friday the 13th!"}, {"2026-12-24", "Happy Winter!"},
      {"2026-03-15", "Happy Sunday!"},
  };
  for (const Case& c : cases) {
    // All nights run on the same board, so each one advances the rotation left by the one before.
    Night(c.date);
    EXPECT_EQ(Title("WELCOME"), "  " + c.title + "\r") << c.date;
  }
  EXPECT_EQ(Title("NEWS"), "  System news, page 1\r") << "seven nights: 1, 2, 3, 1, 2, 3, 1";
}

TEST_F(ExampleBoard, OrdinaryNightsRotateAndRandomNeverRepeatsAcrossAHoliday) {
  // Friday, Independence Day, and the Monday after (the Sunday between has its own screen).
  Night("2026-07-03");
  std::string first = Title("WELCOME");
  EXPECT_TRUE(first.find("Welcome to the Example Board") != std::string::npos) << first;
  Night("2026-07-04");
  // The earlier nights each rotate NEWS and GOODBYE, and so does this one, which gives NEWS page 3
  // and GOODBYE screen 1 again.
  Night("2026-07-06");
  EXPECT_NE(Title("WELCOME"), first) << "random mode never shows the last rotation's screen again";
  EXPECT_EQ(Title("NEWS"), "  System news, page 3\r");
  EXPECT_EQ(Title("GOODBYE"), "  Thanks for calling (1)\r") << "sequential: 1, 2, back to 1";
}

TEST_F(ExampleBoard, HolidayCodesThatAreNotPlainNamesInstallAndRunNothing) {
  // Both records are enabled constant holidays on 12/25. The record later in the file goes to the
  // first holiday target, so WELCOME gets "..\\..\\x" and GOODBYE gets "a b;rm".
  HolidayStuff bad;
  bad.HolidayName.Assign("Bad");
  bad.OnOffSwitch = 1;
  bad.HolidayType = kHolidayConstant;
  bad.HData1 = 12;
  bad.HData2 = 25;
  std::vector<uint8_t> dat;
  for (const char* code : {"a b;rm", "..\\..\\x"}) {
    bad.HolidayCode.Assign(code);
    HolidayImage image = EncodeHoliday(bad);
    dat.insert(dat.end(), image.begin(), image.end());
  }
  // This replaces the example's whole holiday file, so these two records are the only holidays the
  // run sees.
  testing::WriteBytes(dir / "DORVEX.DAT", dat);
  // This file sits where a code with a path in it would resolve if it were not refused, and it
  // must survive.
  testing::WriteText(dir / "x.SCR", "must stay");
  testing::RunResult r = Night("2026-12-25", 99);
  int unzip_lines = 0;
  std::vector<std::string> lines = OwnLines(r.out, &unzip_lines);
  std::vector<std::string> expected = {"!WELCOME!", "Skipping ..\\..\\x.SCR: not a plain file name",
                                       "Skipping ..\\..\\x.BBS: not a plain file name",
                                       "Skipping ..\\..\\x.RIP: not a plain file name"};
  expected = Join({expected, TargetLines("NEWS", "NEWS1"),
                   {"!GOODBYE!", "Processing a b;rm.SCR", "Processing a b;rm.BBS", "Processing a b;rm.RIP"}});
  EXPECT_EQ(lines, expected) << r.out;
  EXPECT_FALSE(testing::Exists(dir / "BOARD/WELCOME.SCR"));
  EXPECT_FALSE(testing::Exists(dir / "BOARD/GOODBYE.SCR"));
  EXPECT_EQ(ReadText(dir / "x.SCR"), "must stay");
  EXPECT_NE(r.err.find("dorvex: ..\\..\\x.SCR skipped: not a plain file name\n"), std::string::npos) << r.err;
}

TEST_F(ExampleBoard, WithoutTheUnzipProgramEachKindSaysSoAndTheRunGoesOn) {
  testing::RunResult r;
  {
    // The scope ends before the checks, so the host's unzip comes back even if an expectation
    // fails, and r outlives the block.
    testing::WithoutUnzip no_unzip;
    r = testing::RunProgram(no_unzip.dorvex(), {}, {.cwd = dir.path(), .fake_time = "2026-12-25 03:00:00"});
  }
  EXPECT_EQ(r.exit_code, 99) << r.out << r.err;
  // Each of the 9 kinds prints this line after its "Processing" line, and no unzip output appears
  // at all.
  const std::string unable = "Unable run unzip, error #2 (not found)";
  std::vector<std::string> expected;
  for (auto [target, screen] : {std::pair{"WELCOME", "XMAS"}, {"NEWS", "NEWS1"}, {"GOODBYE", "WINTER"}}) {
    expected.push_back(std::string("!") + target + "!");
    for (const char* ext : {".SCR", ".BBS", ".RIP"}) {
      expected.push_back(std::string("Processing ") + screen + ext);
      expected.push_back(unable);
    }
  }
  int unzip_lines = 0;
  EXPECT_EQ(OwnLines(r.out, &unzip_lines), expected);
  EXPECT_EQ(unzip_lines, 0);
}

}  // namespace
}  // namespace dorvex
