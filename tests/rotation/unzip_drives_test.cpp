// The unzip program on mapped drives: it is given the host paths the DOS names map to.
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/fake_services.h"
#include "fakes/scratch_dir.h"
#include "platform/host_services.h"
#include "rotation/unzip.h"

namespace dorvex {
namespace {

// The host folders are spelt in mixed case while the DOS names are upper case, and the expected
// arguments keep the host spelling.
class UnzipDrivesTest : public ::testing::Test {
 protected:
  UnzipDrivesTest() {
    testing::MakeDirs(dir / "c/Bbs/Screens");
    testing::WriteText(dir / "c/Bbs/Screens/Holiscrn.Zip", "PK");
  }
  // host_dir is created first because std::filesystem::canonical fails for a path that does not
  // exist.
  static DriveMapping DriveC(const std::string& host_dir) {
    testing::MakeDirs(host_dir);
    std::string real = std::filesystem::canonical(host_dir).string();
    return DriveMapping{{Drive{'C', host_dir, real}}};
  }

  testing::ScratchDir dir;
  HostFileSystem files{DriveC(dir / "c")};
  testing::RecordingConsole console;
  testing::RecordingChildRunner children;
  testing::CountingSpeaker speaker;
  DosServices dos{files, console, children, speaker};
};

TEST_F(UnzipDrivesTest, TheArchiveAndTheFolderAreGivenAsHostPathsBelowTheDrive) {
  // The .. at the top of drive C stays at its root, so the folder resolves to c/Bbs/Screens/; -o,
  // -j and -C are unzip's overwrite, drop-folders and ignore-case options.
  ExtractScreen(dos, "C:\\BBS\\SCREENS\\HOLISCRN.ZIP", "XMAS.SCR", "C:\\..\\BBS\\SCREENS\\", {});
  ASSERT_EQ(children.calls.size(), 1u);
  EXPECT_EQ(children.calls[0].args,
            (std::vector<std::string>{"-o", "-j", "-C", dir / "c/Bbs/Screens/Holiscrn.Zip", "XMAS.SCR", "-d",
                                      dir / "c/Bbs/Screens/"}));
}

TEST_F(UnzipDrivesTest, NothingIsRunForANameOnNoDrive) {
  // E: has no mapping, so no child runs and error 15 is reported.
  ExtractScreen(dos, "C:\\BBS\\SCREENS\\HOLISCRN.ZIP", "XMAS.SCR", "E:\\SCREENS\\", {});
  EXPECT_TRUE(children.calls.empty());
  EXPECT_EQ(console.lines, (std::vector<std::string>{"Unable run unzip, error #15 (invalid drive)"}));
}

}  // namespace
}  // namespace dorvex
