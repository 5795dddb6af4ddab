// Whole runs of the built binary with what only a POSIX host has among the screens: a symbolic
// link stored in the archive, a hard link to a private file, a FIFO.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "settings/ini_record.h"

namespace dorvex {
namespace {

const std::string kExample = DORVEX_SOURCE_DIR "/example/board";

class PosixSafeInstallation : public ::testing::Test {
 protected:
  PosixSafeInstallation() { std::filesystem::copy(kExample, dir.path(), std::filesystem::copy_options::recursive); }
  testing::ScratchDir dir;
};

// An archive whose Christmas ANSI screen is stored as a link to a file outside the board: the
// run skips that kind and no byte of the file reaches the board or the screens folder.
TEST_F(PosixSafeInstallation, AScreenStoredAsALinkInTheArchiveIsNeverRead) {
  testing::ScratchDir outside;
  const std::string secret = "root:$6$not-for-callers";
  testing::WriteText(outside / "shadow", secret);
  const std::string stage = outside / "stage";
  testing::MakeDirs(stage);
  ASSERT_EQ(testing::RunProgram("unzip", {"-q", dir / "SCREENS/HOLISCRN.ZIP", "-d", stage}, {}).exit_code, 0);
  std::filesystem::remove(stage + "/XMAS.SCR");
  ASSERT_EQ(symlink((outside / "shadow").c_str(), (stage + "/XMAS.SCR").c_str()), 0);
  std::filesystem::remove(dir / "SCREENS/HOLISCRN.ZIP");
  std::vector<std::string> members;
  for (const auto& e : std::filesystem::directory_iterator(stage)) members.push_back(e.path().filename());
  std::vector<std::string> zip_args = {"-q", "--symlinks", dir / "SCREENS/HOLISCRN.ZIP"};
  zip_args.insert(zip_args.end(), members.begin(), members.end());
  ASSERT_EQ(testing::RunProgram("zip", zip_args, {.cwd = stage}).exit_code, 0);

  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = "2026-12-25 03:00:00"});
  EXPECT_EQ(r.exit_code, 99) << r.out;
  EXPECT_NE(r.out.find("Skipping XMAS.SCR: not a regular file\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "dorvex: XMAS.SCR skipped: not a regular file\n");
  EXPECT_NE(testing::ReadText(dir / "BOARD/WELCOME.BBS").find("Happy Christmas!"), std::string::npos);
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
    EXPECT_FALSE(e.is_symlink()) << e.path();
    if (e.is_regular_file()) {
      EXPECT_EQ(testing::ReadText(e.path()).find("root:"), std::string::npos) << e.path();
    }
  }
}

/// Runs dorvex in `cwd` on `date`, killed (exit code 124) should it wait at anything for a minute.
testing::RunResult RunWithin60Seconds(const std::string& cwd, const std::string& date) {
  return testing::RunDorvex({}, {.cwd = cwd, .fake_time = date, .time_limit_seconds = 60});
}

// Beside the screens, a second name of a private file (a hard link) where the archive has no
// such member: the run takes it for no screen and publishes nothing of the file.
TEST_F(PosixSafeInstallation, AHardLinkPlantedBesideTheScreensIsNotPublished) {
  ASSERT_EQ(testing::RunProgram("zip", {"-q", "-d", dir / "SCREENS/HOLISCRN.ZIP", "XMAS.SCR"}, {}).exit_code, 0);
  testing::WriteText(dir / "private", "root:$6$not-for-callers");
  ASSERT_EQ(chmod((dir / "private").c_str(), 0600), 0);
  ASSERT_EQ(link((dir / "private").c_str(), (dir / "SCREENS/XMAS.SCR").c_str()), 0);

  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = "2026-12-25 03:00:00"});
  EXPECT_NE(r.out.find("Skipping XMAS.SCR: not a regular file\n"), std::string::npos) << r.out;
  EXPECT_NE(testing::ReadText(dir / "BOARD/WELCOME.BBS").find("Happy Christmas!"), std::string::npos);
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "BOARD")) {
    EXPECT_EQ(testing::ReadText(e.path()).find("root:"), std::string::npos) << e.path();
  }
  EXPECT_FALSE(testing::Exists(dir / "SCREENS/XMAS.SCR"));
  EXPECT_EQ(testing::ReadText(dir / "private"), "root:$6$not-for-callers") << "the file itself is the sysop's";
}

// A FIFO among the screens, with the archive (no such member) and without one (the sysop's
// own screens): the run never waits at it, and, holding the directory's lock, ends.
TEST_F(PosixSafeInstallation, AFifoAmongTheScreensNeverHoldsTheRun) {
  ASSERT_EQ(testing::RunProgram("zip", {"-q", "-d", dir / "SCREENS/HOLISCRN.ZIP", "XMAS.SCR"}, {}).exit_code, 0);
  ASSERT_EQ(mkfifo((dir / "SCREENS/XMAS.SCR").c_str(), 0644), 0);
  testing::RunResult r = RunWithin60Seconds(dir.path(), "2026-12-25 03:00:00");
  ASSERT_NE(r.exit_code, 124) << "the run waited at the FIFO";
  EXPECT_NE(r.out.find("Skipping XMAS.SCR: not a regular file\n"), std::string::npos) << r.out;
  EXPECT_NE(testing::ReadText(dir / "BOARD/WELCOME.BBS").find("Happy Christmas!"), std::string::npos);

  // Without an archive: the screens lie unpacked in SCREENS\, the ANSI one a FIFO. A failed
  // copy: the board keeps its old ANSI screen.
  ASSERT_EQ(testing::RunProgram("unzip", {"-q", "-o", dir / "SCREENS/HOLISCRN.ZIP", "-d", dir / "SCREENS"}, {}).exit_code, 0);
  std::vector<uint8_t> ini_bytes = testing::ReadBytes(dir / "DORVEX.INI");
  INIImage image{};
  std::copy_n(ini_bytes.begin(), image.size(), image.begin());
  INIStuff ini = DecodeINI(image);
  ini.ArchiveFile.Assign("");
  image = EncodeINI(ini);
  testing::WriteBytes(dir / "DORVEX.INI", {image.begin(), image.end()});
  ASSERT_EQ(mkfifo((dir / "SCREENS/XMAS.SCR").c_str(), 0644), 0);
  const std::string old_screen = "the old welcome\r\n";
  testing::WriteText(dir / "BOARD/WELCOME.SCR", old_screen);
  r = RunWithin60Seconds(dir.path(), "2026-12-25 03:00:00");
  ASSERT_NE(r.exit_code, 124) << "the run waited at the FIFO";
  EXPECT_NE(r.out.find("Problem reading from SCREENS\\XMAS.SCR: not a regular file\n"), std::string::npos) << r.out;
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), old_screen);
  EXPECT_NE(testing::ReadText(dir / "BOARD/WELCOME.BBS").find("Happy Christmas!"), std::string::npos);
}

}  // namespace
}  // namespace dorvex
