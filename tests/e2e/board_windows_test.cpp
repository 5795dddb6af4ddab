// The Windows build run on a copy of the example board (under Wine in CI), with the bundled
// unzip.exe beside it: a holiday installed, a folder with blanks handed to unzip, a second
// run waiting for the first, what a killed run leaves, output that is not a console.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "platform/dos_error.h"
#include "platform/files/run_lock.h"

namespace dorvex {
namespace {

using testing::Exists;
using testing::ReadText;
using testing::RunDorvex;
using testing::RunResult;
using testing::ScratchDir;
using testing::WriteText;

/// A copy of the example board in `dir`.
void CopyBoard(const std::string& dir) {
  std::filesystem::copy(std::string(DORVEX_SOURCE_DIR) + "/example/board", dir,
                        std::filesystem::copy_options::recursive);
}

bool UnzipBesideDorvex() {
  return Exists((std::filesystem::path(DORVEX_BINARY).parent_path() / "unzip.exe").string());
}

class WindowsBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UnzipBesideDorvex()) GTEST_SKIP() << "no unzip.exe beside dorvex.exe (test-windows.sh puts it there)";
  }
};

TEST_F(WindowsBoard, ChristmasInstallsXmasForWelcomeInAFolderWithBlanks) {
  ScratchDir scratch;
  std::string board = scratch / "My Board Folder";
  CopyBoard(board);
  RunResult run = RunDorvex({}, {board, "2026-12-25 12:00:00"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("Processing XMAS.SCR"), std::string::npos) << run.out;
  EXPECT_NE(ReadText(board + "/BOARD/WELCOME.SCR").find("Happy Christmas!"), std::string::npos);
  EXPECT_NE(ReadText(board + "/BOARD/GOODBYE.SCR").find("Happy Winter!"), std::string::npos);
  // Output that is no console is plain lines: no control sequences.
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
  EXPECT_NE(run.out.find("Processing XMAS.SCR\n"), std::string::npos);
  // The screens unpacked for the run are gone again.
  EXPECT_FALSE(Exists(board + "/SCREENS/XMAS.SCR"));
}

TEST_F(WindowsBoard, ASecondRunWaitsForTheFirstThenStopsWith33) {
  ScratchDir scratch;
  std::string board = scratch / "board";
  CopyBoard(board);
  std::string before = ReadText(board + "/BOARD/WELCOME.SCR");
  DataDirectoryLock first;
  ASSERT_EQ(first.Take(board), kDosOk);
  auto start = std::chrono::steady_clock::now();
  RunResult run = RunDorvex({}, {board, "2026-12-25 12:00:00"});
  EXPECT_EQ(run.exit_code, kDosLockViolation) << run.out << run.err;
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(ReadText(board + "/BOARD/WELCOME.SCR"), before);
  first.Release();
  run = RunDorvex({}, {board, "2026-12-25 12:00:00"});
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
}

TEST_F(WindowsBoard, TheNextRunClearsWhatAKilledRunLeft) {
  ScratchDir scratch;
  std::string board = scratch / "board";
  CopyBoard(board);
  // A run ended half way through replacing WELCOME.SCR: its temporary file is left.
  WriteText(board + "/BOARD/.dorvex-k1lled.tmp", "half a scr");
  std::string before = ReadText(board + "/BOARD/WELCOME.SCR");
  RunResult run = RunDorvex({}, {board, "2026-12-25 12:00:00"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_FALSE(Exists(board + "/BOARD/.dorvex-k1lled.tmp"));
  EXPECT_NE(ReadText(board + "/BOARD/WELCOME.SCR"), before);
}

// As on Linux with mode 0444: the target is left as it was, the others get their screens, and
// the night ends with 99 naming the attribute.
TEST_F(WindowsBoard, AReadOnlyScreenLeavesItsTargetAsItWasAndTheNightEndsWith99) {
  ScratchDir scratch;
  std::string board = scratch / "board";
  CopyBoard(board);
  std::string welcome = board + "/BOARD/WELCOME.SCR";
  std::string before = ReadText(welcome);
  ASSERT_TRUE(SetFileAttributesA(welcome.c_str(), FILE_ATTRIBUTE_READONLY));
  RunResult run = RunDorvex({}, {board, "2026-12-25 12:00:00"});
  EXPECT_EQ(run.exit_code, 99) << run.out << run.err;
  EXPECT_NE(run.err.find("WELCOME left as it was (BOARD\\WELCOME.SCR: no write permission, read-only attribute)"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadText(welcome), before);
  EXPECT_NE(ReadText(board + "/BOARD/GOODBYE.SCR").find("Happy Winter!"), std::string::npos);
}

}  // namespace
}  // namespace dorvex
