// dorvexctl on a board whose settings name drive letters, mapped with DORVEX_DRIVES.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/drives.h"
#include "ctl_test_support.h"

namespace dorvex::testing {
namespace {

// Passes DORVEX_DRIVES as the program's only extra environment entry and no fake time, where
// RunCtl passes none.
RunResult RunCtlWithDrives(const std::vector<std::string>& args, const std::string& cwd, const std::string& drives) {
  return RunProgram(DORVEXCTL_BINARY, args, {cwd, "", {"DORVEX_DRIVES=" + drives}});
}

/// The Good board with its folders named from drive C:, which is the board's own folder, and
/// a second active entry on drive E:.
BoardFixture OnDriveC() {
  // Entry 1's "\Board\" has no letter, so it resolves on the current drive. Entry 2 is active on
  // E:, which no test here maps.
  BoardFixture board = BoardFixture::Good();
  board.ini.SourcePath.Assign("C:\\screens\\");
  board.swap.Entry(1).TargetFilePath.Assign("\\Board\\");
  SwapEntry& e = board.swap.Entry(2);
  e.TargetFile.Assign("NEWS");
  e.TargetFilePath.Assign("E:\\X\\");
  e.OnOffSwitch = 1;
  e.Name(1).Assign("MAIN1");
  return board;
}

TEST(Drives, ShowSettingsListsTheDrivesAndWhereEachDirectoryLands) {
  // Skipped where "/" is not an absolute host directory, since the expected host paths are Linux
  // ones.
  if (!IsAbsoluteHostDir("/")) GTEST_SKIP() << "the drive folders and host paths of these cases are Linux ones";
  ScratchDir dir;
  ScratchDir d;
  OnDriveC().Write(dir);
  // C: maps to the board's own folder, so it is the current drive. The lowercase "d" and trailing
  // slash expect to be listed as "D:" with the path shown without the slash.
  RunResult result = RunCtlWithDrives({"show", "settings"}, dir.path(), "C=" + dir.path() + ";d=" + d.path() + "/");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  std::string::size_type drives = result.out.find("Drives");
  ASSERT_NE(drives, std::string::npos) << result.out;
  // Compares everything from "Drives" on, so the drive and directory sections must end the output
  // exactly as written.
  EXPECT_EQ(result.out.substr(drives),
            "Drives (DORVEX_DRIVES)\n"
            "  C:             " + dir.path() + " (the current drive)\n"
            "  D:             " + d.path() + "\n"
            "The directory settings on this host\n"
            "  SourcePath     \"C:\\screens\\\" -> " + dir.path() + "/SCREENS/\n"
            "  TargetPath     \"\" -> the board's directory (not used by the run)\n"
            "  TargetFilePath \"\\Board\\\" -> " + dir.path() + "/BOARD/ (entry 1)\n"
            "  TargetFilePath \"E:\\X\\\" -> no drive: E: is not in DORVEX_DRIVES (entry 2)\n");
}

TEST(Drives, CheckAndPreviewFindTheScreensOnTheMappedDrive) {
  if (!IsAbsoluteHostDir("/")) GTEST_SKIP() << "the drive folders and host paths of these cases are Linux ones";
  ScratchDir dir;
  OnDriveC().Write(dir);
  // Only C: is mapped, so entry 2's E: must be the one problem. SourcePath "C:\screens\" has to
  // find the SCREENS folder that Write created, or a second problem would appear.
  RunResult check = RunCtlWithDrives({"check"}, dir.path(), "C=" + dir.path());
  EXPECT_EQ(check.exit_code, 1);
  EXPECT_EQ(check.out,
            "DORVEX.SWP entry 2 TargetFilePath: the directory \"E:\\X\\\" does not exist (no drive E: in DORVEX_DRIVES); "
            "no screen can be installed (hint: correct it to the board's screens directory)\n"
            "1 problem found.\n");

  // On 25 December, holiday-enabled entry 1 is expected to take the XMAS screen, named by its
  // settings path rather than the host one.
  RunResult preview = RunCtlWithDrives({"preview", "1995-12-25"}, dir.path(), "C=" + dir.path());
  EXPECT_EQ(preview.exit_code, 0) << preview.err;
  EXPECT_NE(preview.out.find("    ANSI    XMAS.SCR      from C:\\screens\\XMAS.SCR\n"), std::string::npos) << preview.out;

  // Without the mapping the letter is dropped and C:\screens\ is /screens/.
  RunResult unmapped = RunCtl({"check"}, dir.path());
  // With no mapping, the letter is dropped and the path lands at the host root.
  EXPECT_NE(unmapped.out.find("the directory \"C:\\screens\\\" does not exist (/screens/)"), std::string::npos)
      << unmapped.out;
}

TEST(Drives, AMalformedMappingStopsEveryCommandBeforeAnyFile) {
  if (!IsAbsoluteHostDir("/")) GTEST_SKIP() << "the drive folders and host paths of these cases are Linux ones";
  ScratchDir dir;
  OnDriveC().Write(dir);
  // DORVEX.INI is removed so that any file access would surface as a different error than the
  // mapping one.
  std::filesystem::remove(dir / "DORVEX.INI");
  const std::string malformed = "C=screens";
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"show"}, {"check"}, {"preview", "1995-12-25"}, {"export", "out.toml"}, {"import", "in.toml"}}) {
    // Every command, including import and export, must fail with code 2 and print only the mapping
    // error.
    RunResult result = RunCtlWithDrives(args, dir.path(), malformed);
    EXPECT_EQ(result.exit_code, 2) << args[0];
    EXPECT_EQ(result.out, "") << args[0];
    EXPECT_EQ(result.err,
              "dorvexctl: DORVEX_DRIVES: \"C=screens\": the host directory \"screens\" is not an absolute path "
              "(it must start with /)\n")
        << args[0];
  }
  // Checks that import wrote no DORVEX.INI and export wrote no out.toml.
  EXPECT_FALSE(Exists(dir / "DORVEX.INI"));
  EXPECT_FALSE(Exists(dir / "out.toml"));
  // --version still exits 0 under the same malformed mapping.
  EXPECT_EQ(RunCtlWithDrives({"--version"}, dir.path(), malformed).exit_code, 0);
}

}  // namespace
}  // namespace dorvex::testing
