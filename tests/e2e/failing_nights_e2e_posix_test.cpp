// Failing nights that only a POSIX host has: a run as another user than the board's owner.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchDir;

const std::string kExample = DORVEX_SOURCE_DIR "/example/board";

// A run as another user than the board's: the runtime error is followed by the file, its
// owner and the run's user, and nothing is changed.
TEST(FailingNights, ARunAsTheWrongUserNamesTheOwnerAndItself) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  ScratchDir dir;
  fs::copy(kExample, dir.path(), fs::copy_options::recursive);
  chmod(dir.path().c_str(), 0755);
  std::vector<uint8_t> swap = ReadBytes(dir / "DORVEX.SWP");
  testing::RunResult r = testing::RunProgram("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", DORVEX_BINARY},
                                             {.cwd = dir.path()});
  EXPECT_EQ(r.exit_code, 5) << r.out << r.err;
  EXPECT_EQ(r.out, "Runtime error 005 at LoadINIData.\n");
  EXPECT_EQ(r.err, "dorvex: DORVEX.INI: no permission to write (owner root, this run is user nobody)\n");
  EXPECT_EQ(ReadBytes(dir / "DORVEX.SWP"), swap);
}

}  // namespace
}  // namespace dorvex
