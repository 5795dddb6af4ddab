/*
 * Tests PosixChildRunner against shell scripts in a scratch directory placed first on PATH. The
 * tests cover finding a name in any letter case, with or without a DOS extension; arguments
 * reaching the child without a shell; how the child ended; reuse of a program once found; and the
 * codes for a missing or non-executable program. Each script writes its own name and arguments to
 * OUT.txt, so a test can see which file ran and with what.
 */
#include "platform/child_runner_posix.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

/// PATH pointing at a scratch directory of programs for the lifetime of the object.
class ProgramDir {
 public:
  // The scratch directory comes before /usr/bin and /bin, so test scripts hide system programs of
  // the same name while sh is still found.
  ProgramDir() {
    const char* old = std::getenv("PATH");
    old_path_ = old != nullptr ? old : "";
    setenv("PATH", (dir_.path() + ":/usr/bin:/bin").c_str(), 1);
  }
  // Restores the saved PATH; the scratch directory is removed afterwards, when dir_ is destroyed.
  ~ProgramDir() { setenv("PATH", old_path_.c_str(), 1); }

  /// A shell script that writes its name and arguments, one a line, to OUT.txt.
  void Add(const std::string& name, int mode = 0755, int exit_code = 0) {
    // The script has its name written into it rather than taken from $0, so the output names the
    // file that actually ran; `>` makes each run replace the earlier output.
    testing::WriteText(dir_ / name, "#!/bin/sh\nprintf '%s\\n' \"" + name + "\" \"$@\" > \"$(dirname \"$0\")/OUT.txt\"\nexit " +
                                        std::to_string(exit_code) + "\n");
    // Mode 0644 leaves a script without execute permission.
    chmod((dir_ / name).c_str(), static_cast<mode_t>(mode));
  }
  // Empty when no script has run yet.
  std::string Output() const { return testing::Exists(dir_ / "OUT.txt") ? testing::ReadText(dir_ / "OUT.txt") : ""; }

 private:
  testing::ScratchDir dir_;
  std::string old_path_;
};

TEST(PosixChildRunner, FindsProgramsInAnyLetterCaseWithOrWithoutADosExtension) {
  ProgramDir programs;
  programs.Add("Extract.EXE");
  programs.Add("tool");
  programs.Add("TOOL");
  programs.Add("fails", 0755, 3);
  PosixChildRunner runner;
  struct Case {
    std::string asked;
    std::string ran;
  };
  // The exact case wins when that file exists ("tool" runs tool). "Tool" and "tool.bat" are
  // expected to run TOOL, and every case or DOS extension of extract runs Extract.EXE.
  const std::vector<Case> cases = {
      {"extract", "Extract.EXE"}, {"EXTRACT.exe", "Extract.EXE"}, {"Extract.com", "Extract.EXE"},
      {"TOOL", "TOOL"},           {"tool", "tool"},               {"Tool", "TOOL"},
      {"tool.bat", "TOOL"},
  };
  for (const Case& c : cases) {
    // printf writes each argument on its own line, so the space, the semicolon and the empty
    // argument arriving unchanged give "name\n-o\na b;rm\n\n".
    EXPECT_EQ(runner.Run(c.asked, {"-o", "a b;rm", ""}, nullptr), 0) << c.asked;
    EXPECT_EQ(programs.Output(), c.ran + "\n-o\na b;rm\n\n") << c.asked << ": arguments arrive intact";
  }
}

TEST(PosixChildRunner, TellsHowTheChildEnded) {
  ProgramDir programs;
  programs.Add("fails", 0755, 11);
  PosixChildRunner runner;
  ChildExit exit;
  EXPECT_EQ(runner.Run("fails", {}, &exit), 0) << "it ran";
  EXPECT_TRUE(exit.exited);
  EXPECT_EQ(exit.code, 11);
  // The shell kills itself with SIGTERM. Run still returns 0 because the program started, and the
  // exit is reported as not exited, with the signal number as the code.
  EXPECT_EQ(runner.Run("sh", {"-c", "kill -TERM $$"}, &exit), 0);
  EXPECT_FALSE(exit.exited);
  EXPECT_EQ(exit.code, SIGTERM);
}

// A program found is used again for that name; one not found is looked for again.
TEST(PosixChildRunner, RunsTheProgramFoundFirstEveryTime) {
  ProgramDir programs;
  programs.Add("Unpack.EXE");
  PosixChildRunner runner;
  EXPECT_EQ(runner.Run("unpack", {"1"}, nullptr), 0);
  // A failed lookup returns 2 and is not remembered, so the name is found once its script exists.
  EXPECT_EQ(runner.Run("no-such-unpacker", {}, nullptr), 2);
  programs.Add("unpack");
  programs.Add("no-such-unpacker");
  EXPECT_EQ(runner.Run("unpack", {"2"}, nullptr), 0);
  // Only the second run's output is left. It names Unpack.EXE even though an exact "unpack" was
  // added, because the first lookup's result is reused.
  EXPECT_EQ(programs.Output(), "Unpack.EXE\n2\n");
  EXPECT_EQ(runner.Run("no-such-unpacker", {}, nullptr), 0) << "installed since the last try";
}

TEST(PosixChildRunner, MissingAndUnrunnableProgramsGiveTheirDosErrors) {
  ProgramDir programs;
  programs.Add("noexec", 0644);
  PosixChildRunner runner;
  EXPECT_EQ(runner.Run("no-such-program-anywhere", {}, nullptr), 2);
  // A file that is found but not executable gives 5, and the empty output shows it never ran.
  EXPECT_EQ(runner.Run("noexec", {}, nullptr), 5);
  EXPECT_EQ(programs.Output(), "");
  EXPECT_EQ(runner.Run("sh", {"-c", "exit 0"}, nullptr), 0) << "found along PATH";
}

}  // namespace
}  // namespace dorvex
