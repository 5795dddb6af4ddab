// Whole runs of the built binary where the night is not quiet: another run at the same time, a
// run killed half way, drawn ANSI art with its SAUCE record. Links and FIFOs among the screens:
// safe_installation_e2e_posix_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fakes/lock_holder.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"
#include "rotation/screen_art.h"

namespace dorvex {
namespace {

const std::string kExample = DORVEX_SOURCE_DIR "/example/board";

/// Every file under `dir` with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    files[std::filesystem::relative(e.path(), dir).generic_string()] = testing::ReadText(e.path().string());
  }
  return files;
}

class SafeInstallation : public ::testing::Test {
 protected:
  SafeInstallation() { std::filesystem::copy(kExample, dir.path(), std::filesystem::copy_options::recursive); }
  testing::ScratchDir dir;
};

TEST_F(SafeInstallation, ASecondRunWaitsForTheFirstAndThenWorks) {
  const std::string released = dir / "RELEASED";
  testing::LockHolder holder(dir.path(), 2, released);
  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = "2026-12-25 03:00:00"});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_TRUE(testing::Exists(released)) << "the run went ahead only after the other had let go";
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.BBS").find("Happy Christmas!"), 9u + 40 + 2 + 2);
}

// After 30 seconds of waiting (sped up here by the fake clock on Linux) the second run gives up
// and leaves everything as it was.
TEST_F(SafeInstallation, ASecondRunThatWaitsInVainChangesNothingAndEndsWith33) {
  testing::LockHolder holder(dir.path(), 60);
  // Taken once the lock is held: on Windows the holder's lock is a file in the directory.
  std::map<std::string, std::string> before = Snapshot(dir.path());
  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = "2026-12-25 03:00:00 x200"});
  EXPECT_EQ(r.exit_code, 33);
  EXPECT_EQ(r.out, "Another Dorvex run is working in this directory.\n");
  const std::string held = ": another run held its lock for 30 seconds; nothing was changed\n";
  const size_t at = r.err.find(held);
  ASSERT_NE(at, std::string::npos) << r.err;
  EXPECT_EQ(r.err.rfind("dorvex: ", 0), 0u) << r.err;
  EXPECT_TRUE(std::filesystem::path(r.err.substr(8, at - 8)).is_absolute()) << "the directory's full path: " << r.err;
  EXPECT_TRUE(holder.Running());
  EXPECT_EQ(Snapshot(dir.path()), before);
}

TEST_F(SafeInstallation, TheNextRunRemovesWhatAKilledRunLeft) {
  testing::WriteText(dir / "BOARD/.dorvex-Ab12Cd.tmp", "half a screen");
  testing::WriteText(dir / ".dorvex-Xy34Zw.tmp", "half a swap list");
  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = "2026-12-14 03:00:00"});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_FALSE(testing::Exists(dir / "BOARD/.dorvex-Ab12Cd.tmp"));
  EXPECT_FALSE(testing::Exists(dir / ".dorvex-Xy34Zw.tmp"));
}

// A published-style drawing: rows of several hundred bytes, a Ctrl-Z and a SAUCE record. The
// installed ANSI screen is the codes, the drawing's text and its tail, nothing cut.
TEST(InstalledArt, AnAnsiScreenIsTheCodesTheSourcesTextAndItsTail) {
  testing::ScratchDir dir;
  INIStuff ini;
  ini.SourcePath.Assign("SCREENS\\");
  ini.ANSIScreen.Assign("SCR");
  ini.ASCIIScreen.Assign("BBS");
  ini.GraphicScreen.Assign("RIP");
  INIImage ini_image = EncodeINI(ini);
  testing::WriteBytes(dir / "DORVEX.INI", {ini_image.begin(), ini_image.end()});
  SwapStuff swap;
  SwapEntry& e = swap.Entry(1);
  e.TargetFile.Assign("WELCOME");
  e.TargetFilePath.Assign("BOARD\\");
  e.OnOffSwitch = 1;
  e.SequenceType = 1;
  e.Name(1).Assign("HARBOUR");
  SwapImage swap_image = EncodeSwap(swap);
  testing::WriteBytes(dir / "DORVEX.SWP", {swap_image.begin(), swap_image.end()});
  testing::MakeDirs(dir / "SCREENS");
  testing::MakeDirs(dir / "BOARD");
  const std::string art = testing::AnsiArtwork(60) + "last row without a line end";
  const std::string tail = "\x1a" + testing::SauceRecord();
  testing::WriteText(dir / "SCREENS/HARBOUR.SCR", art + tail);
  testing::WriteText(dir / "SCREENS/HARBOUR.BBS", art + tail);

  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = "2026-12-14 03:00:00"});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), "@CLS@\x1b[0;1m" + art + "\r\n" + tail);
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.BBS"), "@CLS@" + art + "\r\n" + tail);
}

}  // namespace
}  // namespace dorvex
