/*
 * Exercises CopyScreens through a fixture of fake host services. Each test sets swap targets,
 * board files and source screens, runs the copy, then checks the console lines, the host calls,
 * what is left in BOARD and SCREENS, and the night report. Per target, the expected order is a
 * banner, then one Processing line per configured kind, with finishing lines only for the ANSI
 * kind. Some tests call CopyScreens themselves with a fresh FakeDos and NightReport per case. They
 * reuse the fixture's settings and scratch directory, so board files are rewritten before each
 * case.
 */
#include "rotation/copy_screens.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fakes/host_file_state.h"
#include "fakes/host_files.h"
#include "rotation/copy_screens_fixture.h"
#include "rotation/screen_name.h"

namespace dorvex {
namespace {

using Op = testing::FaultyFileSystem::Op;
using testing::CopyScreensTest;
using testing::Listing;

// Target 1 gets XMAS.SCR and XMAS.RIP; BBS has no source, so WELCOME.BBS is the only one of its
// screens erased. Target 5 has no code, so every configured kind of its screens is erased.
TEST_F(CopyScreensTest, InstallsEachActiveTargetInOrderAndErasesOnlyKindsWithoutANewScreen) {
  Target(1, "WELCOME", "XMAS");
  Target(2, "IDLE", "XMAS", 2);      // not exactly 1: not touched
  Target(3, "", "XMAS");             // no target name: skipped
  Target(5, "LOGOFF", "");           // nothing chosen: left with no screens
  for (const char* name : {"WELCOME.SCR", "WELCOME.BBS", "WELCOME.RIP", "IDLE.SCR", "LOGOFF.BBS", "LOGOFF.RIP"}) {
    Board(name);
  }
  Source("XMAS.SCR");
  Source("XMAS.RIP");
  // With ClrScrType 0, the finished ANSI screen is expected to gain the @CLS@ prefix and an escape
  // sequence ahead of the source text.
  ini.ClrScrType = 0;
  Run();

  // Targets 2 and 3 print nothing at all. LOGOFF prints only its banner because an empty code
  // gives no screen name to process.
  EXPECT_EQ(fake.console.lines, (std::vector<std::string>{
                                    "!WELCOME!",
                                    "Processing XMAS.SCR",
                                    "One moment please...",
                                    "Adding Additional Info to XMAS.SCR",
                                    "Processing XMAS.BBS",
                                    "Processing XMAS.RIP",
                                    "!LOGOFF!",
                                }));
  // The new screens take the old ones' place; only the kinds without a new one are erased.
  EXPECT_EQ(Calls("Erase"),
            (std::vector<std::string>{"BOARD\\WELCOME.BBS", "BOARD\\LOGOFF.BBS", "BOARD\\LOGOFF.RIP"}));
  // IDLE.SCR survives because target 2 is skipped entirely. WELCOME.SCR and WELCOME.RIP are
  // replaced in place, not erased and recreated.
  EXPECT_EQ(Listing(dir / "BOARD"), (std::vector<std::string>{"IDLE.SCR", "WELCOME.RIP", "WELCOME.SCR"}));
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), "@CLS@\x1b[0;1mXMAS.SCR\r\n");
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.RIP"), "XMAS.RIP\r\n") << "graphic screens are not finished";
  EXPECT_EQ(Listing(dir / "SCREENS"), (std::vector<std::string>{"XMAS.RIP", "XMAS.SCR"})) << "no archive: sources stay";
  // No archive is configured here, so no unzip child may be started.
  EXPECT_TRUE(fake.children.calls.empty());
}

// With an archive, unzip is asked for each of the three kinds, even a kind whose member may not be
// in it. The unpacked copy wins over a same-named file already in SCREENS.
TEST_F(CopyScreensTest, WithAnArchiveEachScreenIsExtractedAndItsSourceErased) {
  ini.ArchiveFile.Assign("HOLIDAYS.ZIP");
  // The archive is stored in lower case while the setting is upper case, so the lookup must match
  // it in either letter case.
  testing::WriteText(dir / "SCREENS/holidays.zip", "an archive");
  Target(1, "WELCOME", "XMAS");
  UnzipFromStage(fake.children);
  Staged("XMAS.SCR");
  Staged("XMAS.BBS");
  Source("XMAS.SCR", "an older one, left in the screens folder");
  Run();

  ASSERT_EQ(fake.children.calls.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    const char* exts[] = {"SCR", "BBS", "RIP"};
    std::vector<std::string> args = fake.children.calls[k].args;
    EXPECT_EQ(fake.children.calls[k].program, "unzip");
    ASSERT_EQ(args.size(), 7u);
    // args[6] is the -d destination: a folder under SCREENS starting with .dorvex-, the same for
    // all three calls, and removed by the end, as the SCREENS listing shows.
    EXPECT_EQ(args[6].rfind(fake.files.HostPath("SCREENS\\") + ".dorvex-", 0), 0u) << "a folder of the run's own: " << args[6];
    EXPECT_EQ(args[6], fake.children.calls[0].args[6]) << "one for the night";
    // Blanked so that the remaining arguments can be compared as one vector.
    args[6] = "";
    // The archive's host path: on Linux the spelling on disk, on Windows the name itself.
    EXPECT_EQ(args, (std::vector<std::string>{"-o", "-j", "-C", fake.files.HostPath("SCREENS\\HOLIDAYS.ZIP"),
                                              std::string("XMAS.") + exts[k], "-d", ""}));
  }
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), "XMAS.SCR\r\n") << "the unpacked one, not the older";
  EXPECT_TRUE(Listing(dir / "SCREENS") == std::vector<std::string>{"holidays.zip"})
      << "used sources, the older same-named screen and the run's folder are gone";
  EXPECT_EQ(Listing(dir / "BOARD"), (std::vector<std::string>{"WELCOME.BBS", "WELCOME.SCR"}));
  EXPECT_EQ(fake.console.lines,
            (std::vector<std::string>{"!WELCOME!", "Processing XMAS.SCR", "Processing XMAS.BBS", "Processing XMAS.RIP"}));
}

// The console line for a missing archive is fixed text naming HOLISCRN.ZIP, while the single night
// problem names the configured SCREENS.ZIP. It is printed once per kind, and the BBS source
// already on disk is still installed.
TEST_F(CopyScreensTest, AMissingArchiveIsReportedPerKindAndSourcesOnDiskAreStillUsed) {
  ini.ArchiveFile.Assign("SCREENS.ZIP");
  Target(1, "WELCOME", "XMAS");
  for (const char* name : {"WELCOME.SCR", "WELCOME.BBS", "WELCOME.RIP"}) Board(name);
  Source("XMAS.BBS");
  Run();
  const std::string missing = "You are missing HOLISCRN.ZIP from the DORVEX screens directory.    Error!";
  EXPECT_EQ(fake.console.lines, (std::vector<std::string>{"!WELCOME!", "Processing XMAS.SCR", missing,
                                                          "Processing XMAS.BBS", missing, "Processing XMAS.RIP",
                                                          missing}));
  EXPECT_TRUE(fake.children.calls.empty());
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.BBS"), "XMAS.BBS\r\n");
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), "old WELCOME.SCR") << "no source is not no screen";
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.RIP"), "old WELCOME.RIP");
  // The used BBS source is erased after installing, so SCREENS ends empty.
  EXPECT_TRUE(Listing(dir / "SCREENS").empty());
  EXPECT_EQ(night.problems(),
            std::vector<std::string>{"SCREENS\\SCREENS.ZIP: not found; screens not already unpacked kept their old ones"});
  // Only the BBS screen was replaced, so one screen is counted.
  EXPECT_EQ(night.screens(), 1);
  EXPECT_EQ(fake.console.errors.size(), 3u) << "said at once, each time";
}

// Only the SCR kind is configured, so unzip is tried once. Its start failure (result 2) is printed
// and recorded, and the XMAS.SCR already in SCREENS is still installed.
TEST_F(CopyScreensTest, AnUnstartableUnzipIsReportedAndTheRunGoesOn) {
  ini.ArchiveFile.Assign("HOLISCRN.ZIP");
  testing::WriteText(dir / "SCREENS/HOLISCRN.ZIP", "an archive");
  ini.ASCIIScreen.Assign("");
  ini.GraphicScreen.Assign("");
  Target(1, "WELCOME", "XMAS");
  Source("XMAS.SCR");
  fake.children.result = 2;
  Run();
  EXPECT_EQ(fake.console.lines, (std::vector<std::string>{"!WELCOME!", "Processing XMAS.SCR",
                                                          "Unable run unzip, error #2 (not found)"}));
  EXPECT_EQ(Listing(dir / "BOARD"), std::vector<std::string>{"WELCOME.SCR"});
  EXPECT_EQ(night.problems(),
            std::vector<std::string>{"unzip: not found; screens not already unpacked kept their old ones"});
}

// Info-ZIP unzip's exit status tells a screen the archive does not hold (11), which takes the
// old screen away, from an unpacking that failed, which keeps it.
TEST_F(CopyScreensTest, UnzipsExitStatusDecidesBetweenNoScreenAndAFailedUnpacking) {
  // ends is how the fake child finishes: exited normally with code, or, when exited is false,
  // ended by the signal numbered in code.
  struct Case {
    ChildExit ends;
    bool unpacked;       // the file is there afterwards
    std::string board;   // BOARD\WELCOME.SCR afterwards; empty: gone
    std::string problem; // empty: none
  };
  // Exit 0 or 1 with the file present installs it. Exit 11 with nothing unpacked erases the old
  // screen without a problem. Exit 0 with no file, exit 2, exit 9, or a signal each keep the old
  // screen and record one problem, even when the file was written.
  const std::vector<Case> cases = {
      {{true, 0}, true, "XMAS.SCR\r\n", ""},
      {{true, 1}, true, "XMAS.SCR\r\n", ""},
      {{true, 11}, false, "", ""},
      {{true, 0}, false, "old WELCOME.SCR",
       "XMAS.SCR: missing after unzip reported it unpacked; BOARD\\WELCOME.SCR kept its old screen"},
      {{true, 2}, true, "old WELCOME.SCR",
       "SCREENS\\HOLISCRN.ZIP: XMAS.SCR not unpacked (unzip ended with exit status 2 (the archive is damaged)); "
       "BOARD\\WELCOME.SCR kept its old screen"},
      {{true, 9}, false, "old WELCOME.SCR",
       "SCREENS\\HOLISCRN.ZIP: XMAS.SCR not unpacked (unzip ended with exit status 9 (not found, or not a zip archive)); "
       "BOARD\\WELCOME.SCR kept its old screen"},
      {{false, 9}, true, "old WELCOME.SCR",
       "SCREENS\\HOLISCRN.ZIP: XMAS.SCR not unpacked (unzip was ended by signal 9); BOARD\\WELCOME.SCR kept its old screen"},
  };
  ini.ArchiveFile.Assign("HOLISCRN.ZIP");
  testing::WriteText(dir / "SCREENS/HOLISCRN.ZIP", "an archive");
  ini.ASCIIScreen.Assign("");
  ini.GraphicScreen.Assign("");
  Target(1, "WELCOME", "XMAS");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ends.exited) + " " + std::to_string(c.ends.code));
    // Rewritten every case because the exit-11 case erases it.
    Board("WELCOME.SCR");
    testing::FakeDos local;
    local.children.ends = c.ends;
    // The fake child writes the member into the -d folder only when the case says it was unpacked.
    local.children.action = [&](const std::vector<std::string>& args, ChildExit&) {
      if (c.unpacked) testing::WriteText(args[6] + "/XMAS.SCR", "XMAS.SCR\r\n");
    };
    NightReport report;
    CopyScreens(local.dos, ini, swap, type_of_day, report);
    if (c.board.empty()) {
      EXPECT_FALSE(testing::Exists(dir / "BOARD/WELCOME.SCR"));
    } else {
      EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), c.board);
    }
    EXPECT_EQ(report.problems(), c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem});
    // Whatever the child left, including its folder, is removed, so only the archive stays.
    EXPECT_EQ(Listing(dir / "SCREENS"), std::vector<std::string>{"HOLISCRN.ZIP"}) << "what a failed unzip left goes too";
  }
}

// The archive is configured but never written, so the missing line appears and the source on disk
// is used. Creating the temporary WELCOME.SCR then fails, yet finishing still runs and reports the
// screen as missing.
TEST_F(CopyScreensTest, AFailedCopyIsReportedAndTheScreenStillGoesToFinishing) {
  ini.ArchiveFile.Assign("HOLISCRN.ZIP");
  ini.ASCIIScreen.Assign("");
  ini.GraphicScreen.Assign("");
  ini.ClrScrType = 0;
  Target(1, "WELCOME", "XMAS");
  Source("XMAS.SCR");
  // The next temporary-file creation for WELCOME.SCR fails with error 5.
  fake.files.FailNext(Op::kCreateTemp, "WELCOME.SCR", 5);
  Run();
  EXPECT_EQ(fake.console.lines,
            (std::vector<std::string>{"!WELCOME!", "Processing XMAS.SCR",
                                      "You are missing HOLISCRN.ZIP from the DORVEX screens directory.    Error!",
                                      "Error #5 while creating BOARD\\WELCOME.SCR",
                                      "Unable copy SCREENS\\XMAS.SCR to BOARD\\WELCOME.SCR", "One moment please...",
                                      "Adding Additional Info to XMAS.SCR", "You are missing your screen from",
                                      "HOLISCRN.ZIP or your screens subdirectory!"}));
  EXPECT_EQ(fake.speaker.beeps, 1);
  // The source is erased even though its copy failed.
  EXPECT_TRUE(Listing(dir / "SCREENS").empty()) << "erased also after a failed copy";
  EXPECT_EQ(night.problems().back(),
            "BOARD\\WELCOME.SCR kept its old screen (the copy of SCREENS\\XMAS.SCR failed)");
  // The failed copy installed nothing, so no screen is counted.
  EXPECT_EQ(night.screens(), 0);
}

// A board screen is no data file: one that cannot be erased is a problem of the night, and
// the run goes on.
TEST_F(CopyScreensTest, AFailedEraseIsReportedAndTheRunGoesOn) {
  ini.ArchiveFile.Assign("HOLISCRN.ZIP");
  testing::WriteText(dir / "SCREENS/HOLISCRN.ZIP", "an archive");
  Target(1, "WELCOME", "XMAS");
  Target(2, "NEWS", "XMAS");
  Board("WELCOME.BBS");
  Source("XMAS.SCR");
  fake.children.ends = {true, 11};  // no member: the screen already in the folder is used
  // Both erase failures are error 5 and are expected to be worded as access denied.
  fake.files.FailNext(Op::kErase, "WELCOME.BBS", 5);
  fake.files.FailNext(Op::kErase, "XMAS.SCR", 5);
  Run();
  // The source's erase failure is recorded before the board's.
  EXPECT_EQ(night.problems(), (std::vector<std::string>{"SCREENS\\XMAS.SCR: could not be erased (access denied)",
                                                        "BOARD\\WELCOME.BBS: could not be erased (access denied)"}));
  EXPECT_EQ(night.targets(), 2);
  EXPECT_EQ(night.screens(), 2) << "XMAS.SCR served NEWS too, as it was still there";
}

// The ANSI setting " AN" is trimmed to AN for choosing files, and the blank ASCII setting gives no
// kind to process. Erasing still uses the stored text.
TEST_F(CopyScreensTest, ExtensionSettingsAreTrimmedAndAnEmptyOneStillErasesTheBareName) {
  ini.ANSIScreen.Assign(" AN");
  ini.ASCIIScreen.Assign("  ");
  ini.GraphicScreen.Assign("");
  Target(1, "MAIN", "NEWS");
  Board("MAIN");
  Board("MAIN.AN");
  Source("NEWS.AN");
  Run();
  // Removal takes the settings as stored: "MAIN. AN" names no file, "MAIN." names MAIN, and so
  // does "MAIN.  " where the host drops trailing blanks as DOS does (Windows); erased once.
  EXPECT_EQ(Calls("Erase").size(), 1u);
  // Only the AN kind prints a Processing line. The blank and empty settings give no other kind.
  EXPECT_EQ(fake.console.lines, (std::vector<std::string>{"!MAIN!", "Processing NEWS.AN"}));
  EXPECT_EQ(Listing(dir / "BOARD"), std::vector<std::string>{"MAIN.AN"});
  EXPECT_EQ(testing::ReadText(dir / "BOARD/MAIN.AN"), "NEWS.AN\r\n");
}

// With the ANSI kind set to RIP, the file is copied as is, and the finishing lines that SCR gets
// are never printed, as for graphic screens.
TEST_F(CopyScreensTest, AnAnsiExtensionEqualToTheGraphicOneIsInstalledButNotFinished) {
  ini.ANSIScreen.Assign("RIP");
  ini.ClrScrType = 0;
  Target(1, "MAIN", "NEWS");
  Source("NEWS.RIP");
  Run();
  EXPECT_EQ(testing::ReadText(dir / "BOARD/MAIN.RIP"), "NEWS.RIP\r\n");
  EXPECT_EQ(std::count(fake.console.lines.begin(), fake.console.lines.end(), "One moment please..."), 0);
}

TEST_F(CopyScreensTest, ANameThatIsNotAPlainFileNameIsNeverUsed) {
  ini.ArchiveFile.Assign("HOLISCRN.ZIP");
  testing::WriteText(dir / "SCREENS/HOLISCRN.ZIP", "an archive");
  ini.ASCIIScreen.Assign("");
  ini.GraphicScreen.Assign("");
  // Each code is refused for a different reason: a path that climbs, an option-like dash, a
  // wildcard, and a control character.
  Target(1, "ONE", "..\\..\\x");
  Target(2, "TWO", "-d");
  Target(3, "THREE", "*");
  Target(4, "FOUR", "a\x1b[2J");
  Board("ONE.SCR");
  // A decoy outside SCREENS with the name the climbing code would form; it must survive.
  testing::WriteText(dir / "x.SCR", "outside the source directory");
  Run();
  // The control character is shown as ? in the console line.
  EXPECT_EQ(fake.console.lines, (std::vector<std::string>{
                                    "!ONE!", "Skipping ..\\..\\x.SCR: not a plain file name",
                                    "!TWO!", "Skipping -d.SCR: not a plain file name",
                                    "!THREE!", "Skipping *.SCR: not a plain file name",
                                    "!FOUR!", "Skipping a?[2J.SCR: not a plain file name",
                                }));
  EXPECT_TRUE(fake.children.calls.empty());
  // ONE.SCR is still erased although its new name is refused.
  EXPECT_TRUE(Listing(dir / "BOARD").empty()) << "the old screens still go, nothing new comes";
  EXPECT_TRUE(testing::Exists(dir / "x.SCR"));
  EXPECT_EQ(night.problems().front(), "..\\..\\x.SCR skipped: not a plain file name");
  // One problem is recorded per refused target.
  EXPECT_EQ(night.problems().size(), 4u);
}

// Spaces, semicolons, dollar signs, backticks, a lone ] and high bytes pass. Empty and dot names,
// separators, a drive colon, a leading dash, * ? and [ ], tab and DEL are refused.
TEST(IsPlainScreenName, RefusesPathsOptionsWildcardsAndControlCharacters) {
  for (const char* name : {"XMAS", "a b;rm", "NEW.YR", "x]", "caf\x82", "$HOME", "`id`"}) {
    EXPECT_TRUE(IsPlainScreenName(name)) << name;
  }
  for (const char* name : {"", ".", "..", "..\\..\\x", "a/b", "C:X", "-rf", "*", "x?", "[ab]", "tab\there", "del\x7f"}) {
    EXPECT_FALSE(IsPlainScreenName(name)) << name;
  }
}

// Whatever fails on the way to a new screen, the target keeps its old one, whole, and no
// temporary file stays beside it.
TEST_F(CopyScreensTest, AFailedCopyOrFinishingKeepsTheOldScreen) {
  struct Case {
    Op op;
    std::string name;
    int error;
    std::string line;
  };
  // Each case makes one step of the copy fail, with the console line that step prints: creating,
  // reading, writing, or committing the temporary file.
  const std::vector<Case> cases = {
      {Op::kCreateTemp, "WELCOME.SCR", 5, "Error #5 while creating BOARD\\WELCOME.SCR"},
      {Op::kRead, "XMAS.SCR", 100, "Problem reading from SCREENS\\XMAS.SCR"},
      {Op::kWrite, "WELCOME.SCR", 101, "Problem writing to BOARD\\WELCOME.SCR"},
      {Op::kCommitTemp, "WELCOME.SCR", 101, "Problem writing to BOARD\\WELCOME.SCR"},
  };
  ini.ClrScrType = 0;
  ini.ASCIIScreen.Assign("");
  ini.GraphicScreen.Assign("");
  Target(1, "WELCOME", "XMAS");
  Source("XMAS.SCR");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Board("WELCOME.SCR");
    testing::FakeDos local;
    local.files.FailNext(c.op, c.name, c.error);
    NightReport report;
    CopyScreens(local.dos, ini, swap, type_of_day, report);
    // Any of these failures marks the night incomplete.
    EXPECT_EQ(report.ExitCode(), kExitNightIncomplete);
    EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), "old WELCOME.SCR");
    // No temporary file is left beside the old screen.
    EXPECT_EQ(Listing(dir / "BOARD"), std::vector<std::string>{"WELCOME.SCR"});
    EXPECT_EQ(local.console.lines,
              (std::vector<std::string>{"!WELCOME!", "Processing XMAS.SCR", c.line,
                                        "Unable copy SCREENS\\XMAS.SCR to BOARD\\WELCOME.SCR", "One moment please...",
                                        "Adding Additional Info to XMAS.SCR", "You are missing your screen from",
                                        "HOLISCRN.ZIP or your screens subdirectory!"}));
  }
}

// A target whose screens cannot all be replaced is left exactly as it was, and the next
// target is still done.
TEST_F(CopyScreensTest, ATargetThatCannotBeReplacedIsLeftAsItWasAndTheNextIsDone) {
  // WELCOME has a read-only RIP, GOODBYE has a directory where its BBS would go, and LOGOFF points
  // into a folder that does not exist. Only NEWS can be replaced.
  Target(1, "WELCOME", "XMAS");
  Target(2, "NEWS", "XMAS");
  Target(3, "GOODBYE", "XMAS");
  Target(4, "LOGOFF", "XMAS");
  swap.Entry(4).TargetFilePath.Assign("GONE\\");
  Board("WELCOME.SCR");
  Board("WELCOME.RIP");
  // WELCOME.SCR alone could be replaced, yet the whole target is left as it was.
  testing::MakeReadOnly(dir / "BOARD/WELCOME.RIP");
  testing::MakeDirs(dir / "BOARD/GOODBYE.BBS");
  Source("XMAS.SCR");
  Run();
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), "old WELCOME.SCR");
  EXPECT_EQ(testing::ReadText(dir / "BOARD/NEWS.SCR"), "XMAS.SCR\r\n");
  EXPECT_FALSE(testing::Exists(dir / "BOARD/GOODBYE.SCR"));
  EXPECT_EQ(Listing(dir / "BOARD"), (std::vector<std::string>{"GOODBYE.BBS", "NEWS.SCR", "WELCOME.RIP", "WELCOME.SCR"}));
  // Failing targets print only their banner, so the checks happen before any kind is processed.
  EXPECT_EQ(fake.console.lines,
            (std::vector<std::string>{"!WELCOME!", "!NEWS!", "Processing XMAS.SCR", "Processing XMAS.BBS",
                                      "Processing XMAS.RIP", "!GOODBYE!", "!LOGOFF!"}));
  EXPECT_EQ(untouched, TargetSet("1101"));
  ASSERT_EQ(night.problems().size(), 3u);
  EXPECT_EQ(night.problems()[0], "WELCOME left as it was (BOARD\\WELCOME.RIP: no write permission, " +
                                     testing::ReadOnlyWords() + ")");
  EXPECT_EQ(night.problems()[1], "GOODBYE left as it was (BOARD\\GOODBYE.BBS: a directory is in its place)");
  EXPECT_EQ(night.problems()[2].rfind("LOGOFF left as it was (GONE\\LOGOFF.SCR: the folder ", 0), 0u) << night.problems()[2];
  // Each problem is also written at once to the error stream, prefixed with "dorvex: ".
  EXPECT_EQ(fake.console.errors[0], "dorvex: " + night.problems()[0]);
}

// Only files named .dorvex- followed by six letters or digits and .tmp, inside BOARD, count as
// leftovers. One held open stays, as do other names.
TEST_F(CopyScreensTest, TemporaryFilesOfAKilledRunAreRemovedThoseInUseAndOthersStay) {
  Target(1, "WELCOME", "XMAS");
  Source("XMAS.SCR");
  testing::WriteText(dir / "BOARD/.dorvex-a1B2c3.tmp", "left by a killed run");
  testing::WriteText(dir / "BOARD/.dorvex-Zz9Zz9.tmp", "being written");
  testing::WriteText(dir / "BOARD/.dorvex-notes.txt", "the sysop's");
  testing::WriteText(dir / "BOARD/dorvex-a1B2c3.tmp", "the sysop's");
  {
    // Keeps a handle open for the whole run so the file counts as in use.
    testing::HeldOpenFile live(dir / "BOARD/.dorvex-Zz9Zz9.tmp");
    ASSERT_TRUE(live.held());
    Run();
  }
  EXPECT_EQ(Listing(dir / "BOARD"), (std::vector<std::string>{".dorvex-Zz9Zz9.tmp", ".dorvex-notes.txt",
                                                              "WELCOME.SCR", "dorvex-a1B2c3.tmp"}));
}

}  // namespace
}  // namespace dorvex
