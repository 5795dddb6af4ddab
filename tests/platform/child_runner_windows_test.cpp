// The bounds on a child program under Windows: its time, the size of the files it writes, and
// its end with the run, through a real child (tests/platform/helpers/child_program_windows.cpp).
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

#include "fakes/scratch_dir.h"
#include "platform/child_runner_windows.h"
#include "platform/win32_text.h"

namespace dorvex {
namespace {

using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

constexpr const char* kChild = DORVEX_CHILD_PROGRAM;

/// The process whose id a child wrote to `pidfile`, once it has (waiting up to half a minute);
/// nullptr when it never did.
HANDLE ProcessNamedIn(const std::string& pidfile) {
  for (int i = 0; i < 300 && !testing::Exists(pidfile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (!testing::Exists(pidfile)) return nullptr;
  DWORD id = static_cast<DWORD>(std::stoul(testing::ReadText(pidfile)));
  return OpenProcess(SYNCHRONIZE, FALSE, id);
}

/// True when the process has ended within a few seconds; a process that is already gone has
/// ended too.
bool EndsSoon(HANDLE process) {
  if (process == nullptr) return true;
  bool ended = WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

TEST(WindowsChildLimits, AChildPastItsTimeIsEndedWithWhatItStarted) {
  testing::ScratchDir dir;
  const std::string pidfile = dir / "grandchild.pid";
  WindowsChildRunner children(ChildLimits{.time = seconds(5)});
  ChildExit exit;
  const Clock::time_point start = Clock::now();
  // The child starts a grandchild that would sleep a minute.
  ASSERT_EQ(children.Run(kChild, {"parent", pidfile}, &exit), 0);
  EXPECT_LT(Clock::now() - start, seconds(40)) << "it was not left to run its minute";
  EXPECT_TRUE(exit.timed_out);
  EXPECT_FALSE(exit.too_large);
  EXPECT_FALSE(exit.exited);
  EXPECT_EQ(exit.code, static_cast<int>(ERROR_TIMEOUT));
  ASSERT_TRUE(testing::Exists(pidfile)) << "the grandchild did not start within the time";
  EXPECT_TRUE(EndsSoon(ProcessNamedIn(pidfile))) << "the grandchild outlived the child's time";

  // A child that ends in time is not touched.
  ASSERT_EQ(children.Run(kChild, {"write", dir.path(), "SMALL.SCR", "10", "end"}, &exit), 0);
  EXPECT_TRUE(exit.exited);
  EXPECT_FALSE(exit.timed_out);
  EXPECT_EQ(exit.code, 0);
}

// The run is a process that runs a child that runs a grandchild; the run is killed from outside.
TEST(WindowsChildLimits, AChildIsGoneOnceTheRunThatStartedItEnds) {
  testing::ScratchDir dir;
  const std::string pidfile = dir / "child.pid";
  std::wstring line = L"\"" + WideFromUtf8(kChild) + L"\" parent \"" + WideFromUtf8(pidfile) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION run{};
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &run));
  CloseHandle(run.hThread);
  HANDLE child = ProcessNamedIn(pidfile);
  ASSERT_NE(child, nullptr) << "the run's child never started";
  EXPECT_EQ(WaitForSingleObject(child, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the child runs while the run does";
  TerminateProcess(run.hProcess, 1);
  WaitForSingleObject(run.hProcess, INFINITE);
  CloseHandle(run.hProcess);
  EXPECT_TRUE(EndsSoon(child)) << "the child outlived the run";
}

TEST(WindowsChildLimits, AFilePastTheSizeBoundEndsTheChild) {
  constexpr uint64_t kBound = 1 << 20;
  struct Case {
    const char* what;
    uint64_t bytes;
    const char* then;
    bool large_file_before;
    bool too_large;
  };
  const Case cases[] = {
      {"past the bound, still writing", kBound + 1, "stay", false, true},
      {"past the bound, ended before a look", 2 * kBound, "end", false, true},
      {"exactly the bound", kBound, "end", false, false},
      {"small, beside a large file already there", 100, "end", true, false},
      {"past the bound, beside a large file already there", kBound + 1, "stay", true, true},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    if (c.large_file_before) testing::WriteText(dir / "OLD.ZIP", std::string(2 * kBound, 'z'));
    WindowsChildRunner children(ChildLimits{.file_size = kBound, .time = seconds(50)});
    ChildExit exit;
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(children.Run(kChild, {"write", dir.path(), "SCREEN.SCR", std::to_string(c.bytes), c.then}, &exit), 0)
        << c.what;
    EXPECT_EQ(exit.too_large, c.too_large) << c.what;
    EXPECT_FALSE(exit.timed_out) << c.what << ": ended for size, not for time";
    EXPECT_LT(Clock::now() - start, seconds(30)) << c.what;
    if (c.too_large) {
      EXPECT_FALSE(exit.exited) << c.what;
      if (std::string(c.then) == "stay") {
        EXPECT_EQ(exit.code, static_cast<int>(ERROR_FILE_TOO_LARGE)) << c.what;
      }
    } else {
      EXPECT_TRUE(exit.exited) << c.what;
      EXPECT_EQ(exit.code, 0) << c.what;
    }
  }
}

}  // namespace
}  // namespace dorvex
