// unzip through the real binary: archives that cannot be unpacked whole, a member far beyond
// any screen. Runs killed while unzip works, a full or read-only screens folder, two nodes
// sharing one screens folder through a link: unpacking_e2e_posix_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "fakes/host_files.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchDir;

const std::string kExample = DORVEX_SOURCE_DIR "/example/board";

// Archives that cannot give their screen whole (tests/data/e2e/README.md says how they were
// made): the kind keeps its old screen and the night says so. Encrypted members are never asked
// a password for.
TEST(Unpacking, EncryptedMembersAndAScreenBeyond64MiBKeepTheOldScreens) {
  if (std::string why = testing::UnzipUnbounded(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    std::string archive;  // in tests/data/e2e, put in the place of SCREENS/HOLISCRN.ZIP
    std::string reason;
  };
  const Case kCases[] = {
      {"XMAS-ENCRYPTED.ZIP", "not unpacked (unzip ended with exit status"},
      {"XMAS-300MB.ZIP", "not unpacked (unzip was ended: the screen is larger than 64 MiB)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.archive);
    ScratchDir dir;
    fs::copy(kExample, dir.path(), fs::copy_options::recursive);
    fs::copy_file(DORVEX_SOURCE_DIR "/tests/data/e2e/" + c.archive, dir / "SCREENS/HOLISCRN.ZIP",
                  fs::copy_options::overwrite_existing);
    std::vector<uint8_t> old = ReadBytes(dir / "BOARD/WELCOME.SCR");
    testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = "2026-12-25 03:00:00",
                                                   .time_limit_seconds = 120});
    ASSERT_NE(r.exit_code, 124) << "the run waited (for a password?)";
    EXPECT_EQ(r.exit_code, 99) << r.out << r.err;
    EXPECT_NE(r.err.find("XMAS.SCR " + c.reason), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(dir / "BOARD/WELCOME.SCR"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "SCREENS"), {}), 1) << "only the archive stays";
  }
}

}  // namespace
}  // namespace dorvex
