#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "ctl_test_support.h"

// What check says of files the run may not write, in POSIX terms: permission bits, owners, and
// the chmod/chown that mends them.
namespace dorvex::testing {
namespace {

TEST(Check, ReadOnlyDataFilesAndMissingHolidayFile) {
  ScratchDir dir;
  BoardFixture::Good().Write(dir);
  ASSERT_EQ(chmod((dir / "DORVEX.SWP").c_str(), 0444), 0);
  ASSERT_EQ(unlink((dir / "DORVEX.DAT").c_str()), 0);
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.out.find("DORVEX.DAT: missing; a run with an active target stops"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("DORVEX.SWP: cannot be opened for reading and writing (no write permission, mode 0444); "
                            "every run ends with a runtime error before doing anything (hint: as the user who runs "
                            "dorvex: chmod u+w /"),
            std::string::npos)
      << result.out;
}

// What the run would stumble on, as the user who runs check: a board screen without write
// permission (also for root), with the command that mends it.
TEST(Check, ABoardScreenTheRunCannotReplaceIsNamedWithItsRemedy) {
  ScratchDir dir;
  std::filesystem::copy(DORVEX_SOURCE_DIR "/example/board", dir.path(), std::filesystem::copy_options::recursive);
  ASSERT_EQ(chmod((dir / "BOARD/NEWS.SCR").c_str(), 0444), 0);
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  std::string real = std::filesystem::canonical(dir.path()).string();
  EXPECT_EQ(result.out, "DORVEX.SWP entry 2 TargetFile: BOARD\\NEWS.SCR cannot be replaced by this user (no write "
                        "permission, mode 0444); the run leaves NEWS as it was (hint: chmod u+w " +
                            real + "/BOARD/NEWS.SCR)\n1 problem found.\n");
}

// Run as the nights' user: data files and screens that another user owns get a chown hint,
// not a chmod that would change nothing.
TEST(Check, FilesOfAnotherOwnerAreNamedWithChown) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  ScratchDir dir;
  std::filesystem::copy(DORVEX_SOURCE_DIR "/example/board", dir.path(), std::filesystem::copy_options::recursive);
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  RunResult result = RunProgram("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", DORVEXCTL_BINARY, "check"},
                                {.cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  std::string real = std::filesystem::canonical(dir.path()).string();
  EXPECT_NE(result.out.find("DORVEX.INI: cannot be opened for reading and writing (no permission to write (owner root, "
                            "this run is user nobody)); every run ends with a runtime error before doing anything (hint: "
                            "as the user who runs dorvex: chown nobody " + real + "/DORVEX.INI)"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("DORVEX.SWP entry 1 TargetFile: BOARD\\WELCOME.SCR cannot be replaced by this user (no "
                            "permission to write in the folder " + real + "/BOARD (owner root, this run is user nobody)); "
                            "the run leaves WELCOME as it was (hint: chown nobody " + real + "/BOARD)"),
            std::string::npos)
      << result.out;
}

}  // namespace
}  // namespace dorvex::testing
