/*
 * Checks how host errno values become DOS error numbers, chosen by the operation that failed and,
 * for a missing entry, by whether the name's directory exists. Also checks that a fatal I/O error
 * prints a runtime-error line, runs the registered exit procedures and exits with its DOS number.
 */
#include "platform/dos_error.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "fakes/scratch_dir.h"
#include "platform/halt.h"

namespace dorvex {
namespace {

TEST(DosErrorFromErrno, MapsByTheTable) {
  testing::ScratchDir dir;
  struct Case {
    int err;
    DosOperation op;
    int dos;
  } cases[] = {
      {ENOTDIR, DosOperation::kOpen, 3}, {ENAMETOOLONG, DosOperation::kOpen, 3}, {EMFILE, DosOperation::kOpen, 4},
      {ENFILE, DosOperation::kOpen, 4},  {EACCES, DosOperation::kOpen, 5},       {EPERM, DosOperation::kWrite, 5},
      {EROFS, DosOperation::kWrite, 5},  {EISDIR, DosOperation::kOpen, 5},       {ETXTBSY, DosOperation::kOpen, 5},
      {EBUSY, DosOperation::kOpen, 5},   {EBADF, DosOperation::kRead, 6},        {ENOMEM, DosOperation::kOpen, 8},
      {EIO, DosOperation::kRead, 100},   {ENOSPC, DosOperation::kWrite, 101},    {EPIPE, DosOperation::kWrite, 101},
      {EDQUOT, DosOperation::kWrite, 101}, {EFBIG, DosOperation::kWrite, 101},   {EIO, DosOperation::kOpen, 5},
  };
  // The same errno can give different numbers by operation: EIO is 100 for a read but 5 for an
  // open, so each case names its operation.
  for (const Case& c : cases) EXPECT_EQ(DosErrorFromErrno(c.err, c.op, dir / "x"), c.dos) << c.err;
  // ENOENT alone does not settle the number, so the path is looked at: 2 when the directory
  // exists, 3 when it does not.
  EXPECT_EQ(DosErrorFromErrno(ENOENT, DosOperation::kOpen, dir / "missing.txt"), 2);
  EXPECT_EQ(DosErrorFromErrno(ENOENT, DosOperation::kOpen, dir / "nodir/missing.txt"), 3);
}

TEST(FatalIoError, PrintsTheLineRunsExitProcsAndExitsWithTheNumber) {
  EXPECT_EXIT(
      {
        AddExitProc([] { std::fputs("[exit proc]\n", stdout); });
        FatalIoError(5, "SaveSwapData");
      },
      ::testing::ExitedWithCode(5), "");
  testing::ScratchDir dir;
  std::string out = dir / "out";
  // The second run sends stdout to a file so the text can be read after the death-test child
  // exits; the expected text shows the error line comes before the exit procedure's output.
  EXPECT_EXIT(
      {
        std::freopen(out.c_str(), "w", stdout);
        AddExitProc([] { std::fputs("[exit proc]\n", stdout); });
        FatalIoError(101, "CopyScreens");
      },
      ::testing::ExitedWithCode(101), "");
  EXPECT_EQ(testing::ReadText(out), "Runtime error 101 at CopyScreens.\n[exit proc]\n");
}

}  // namespace
}  // namespace dorvex
