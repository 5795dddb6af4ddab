/*
 * Runs the built program with its output redirected, as from cron or into a log file, and checks
 * that only plain lines come out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/host_files.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

using testing::RunDorvex;
using testing::RunOptions;
using testing::ScratchDir;
using testing::WriteBytes;

// From cron or into a log file: the lines and nothing else.
TEST(RedirectedOutput, HoldsOnlyTheProgressAndErrorLines) {
  ScratchDir dir;
  // A read-only swap file of zeros makes LoadSwapData fail, giving exit code 5 and its one error
  // line.
  WriteBytes(dir / "DORVEX.SWP", std::vector<uint8_t>(20280, 0));
  testing::MakeReadOnly(dir / "DORVEX.SWP");
  testing::RunResult failed = RunDorvex({}, RunOptions{dir.path(), "", {"TERM=xterm"}});
  EXPECT_EQ(failed.exit_code, 5);
  EXPECT_EQ(failed.out, "Runtime error 005 at LoadSwapData.\n");

  ScratchDir fresh;
  testing::RunResult normal = RunDorvex({}, RunOptions{fresh.path(), "", {"TERM=xterm"}});
  EXPECT_EQ(normal.exit_code, 0);
  // Even with TERM=xterm, a successful redirected run writes no escape sequences, no bell and no
  // banner.
  EXPECT_EQ(normal.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(normal.out.find('\a'), std::string::npos);
  EXPECT_EQ(normal.out.find("Dorvex v"), std::string::npos);
}

}  // namespace
}  // namespace dorvex
