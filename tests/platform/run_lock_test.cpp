/*
 * Checks that a data directory's lock has one holder at a time. A second Take waits out its
 * timeout and gets a lock violation, then succeeds once the first releases. A missing directory
 * gives file not found, and a lock on one directory does not block another.
 */
#include "platform/files/run_lock.h"

#include <gtest/gtest.h>

#include "fakes/scratch_dir.h"
#include "platform/dos_error.h"

namespace dorvex {
namespace {

using std::chrono::milliseconds;

TEST(DataDirectoryLock, OneHolderAtATimeUntilItLetsGo) {
  testing::ScratchDir dir;
  DataDirectoryLock first, second;
  ASSERT_EQ(first.Take(dir.path(), milliseconds(0)), kDosOk);
  EXPECT_EQ(second.Take(dir.path(), milliseconds(250)), kDosLockViolation);
  first.Release();
  EXPECT_EQ(second.Take(dir.path(), milliseconds(0)), kDosOk);
  EXPECT_EQ(first.Take(dir / "missing", milliseconds(0)), kDosFileNotFound);

  testing::ScratchDir other;
  EXPECT_EQ(first.Take(other.path(), milliseconds(0)), kDosOk) << "another directory is another lock";
}

}  // namespace
}  // namespace dorvex
