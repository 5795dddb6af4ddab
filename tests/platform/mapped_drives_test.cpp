// The file services on mapped drives, against a real mixed-case folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "fakes/scratch_dir.h"
#include "platform/dos_error.h"
#include "platform/host_services.h"

namespace dorvex {
namespace {

// Builds a mixed-case tree under dir/c, holding Bbs/Screens/Welcome.Scr and an empty Bbs/display,
// plus a board folder that becomes the working directory for the test.
class MappedDrivesTest : public ::testing::Test {
 protected:
  MappedDrivesTest() {
    testing::MakeDirs(dir / "c/Bbs/Screens");
    testing::MakeDirs(dir / "c/Bbs/display");
    testing::MakeDirs(dir / "board");
    testing::WriteText(dir / "c/Bbs/Screens/Welcome.Scr", "w");
    cd.emplace(dir / "board");
  }
  DriveMapping Drives() {
    DriveMapping mapping;
    std::string problem;
    // A parse failure marks the test failed with the parser's message, but the mapping is still
    // returned.
    EXPECT_TRUE(ParseDriveMapping("C=" + dir.path() + "/c", ProbeOnHost, &mapping, &problem)) << problem;
    return mapping;
  }
  // A path that is not a directory gives an empty DirectoryProbe. A directory gives its kind and
  // canonical path, so the mapping sees the real, resolved folder.
  static DirectoryProbe ProbeOnHost(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(path, ignored)) return {};
    return {DirectoryProbe::kDirectory, std::filesystem::canonical(path).string()};
  }

  testing::ScratchDir dir;
  // The working directory change is optional so it can be made after the folders exist. Being
  // declared after dir, it is destroyed before the scratch folder.
  std::optional<testing::ChangeDir> cd;
};

// Upper-case names, a name with a leading backslash but no letter, and ".." above the root all
// resolve to the real spelling below C, and a trailing backslash is kept. A bare relative name
// stays relative to the board folder.
TEST_F(MappedDrivesTest, NamesAreLookedUpBelowTheirDriveWithoutRegardToCase) {
  HostFileSystem files(Drives());
  EXPECT_EQ(files.HostPath("C:\\BBS\\SCREENS\\WELCOME.SCR"), dir.path() + "/c/Bbs/Screens/Welcome.Scr");
  EXPECT_EQ(files.HostPath("\\Bbs\\Display\\"), dir.path() + "/c/Bbs/display/");
  EXPECT_EQ(files.HostPath("c:\\..\\..\\bbs\\screens\\welcome.scr"), dir.path() + "/c/Bbs/Screens/Welcome.Scr");
  EXPECT_EQ(files.HostPath("DORVEX.INI"), "DORVEX.INI");  // the board's own directory
  EXPECT_EQ(files.GetAttributes("C:\\BBS\\SCREENS\\WELCOME.SCR"), kDosOk);

  // A file created through ".." that would leave the drive lands at the drive's root.
  FileHandle f;
  // Three ".." from C's root cannot climb out, so the file lands in dir/c itself.
  ASSERT_EQ(files.Create("C:\\..\\..\\..\\ESCAPE.TXT", &f), kDosOk);
  EXPECT_EQ(files.Close(f), kDosOk);
  EXPECT_TRUE(testing::Exists(dir / "c/ESCAPE.TXT"));
  ASSERT_EQ(files.CreateTemp("C:\\..\\BBS\\DISPLAY\\NEW.SCR", &f), kDosOk);
  EXPECT_EQ(files.CommitTemp(f, "C:\\..\\BBS\\DISPLAY\\NEW.SCR"), kDosOk);
  EXPECT_TRUE(testing::Exists(dir / "c/Bbs/display/NEW.SCR"));
}

// E is not mapped, so HostPath is empty and every service gives an invalid drive. The out handle
// is reset to kNoFile even though it held 7 before.
TEST_F(MappedDrivesTest, ALetterNotMappedNamesNoDrive) {
  HostFileSystem files(Drives());
  const std::string name = "E:\\BBS\\SCREENS\\WELCOME.SCR";
  FileHandle f = 7;
  EXPECT_EQ(files.HostPath(name), "");
  EXPECT_EQ(files.GetAttributes(name), kDosInvalidDrive);
  EXPECT_EQ(files.Open(name, OpenMode::kRead, &f), kDosInvalidDrive);
  EXPECT_EQ(f, kNoFile);
  EXPECT_EQ(files.Open(name, OpenMode::kReadWrite, &f), kDosInvalidDrive);
  EXPECT_EQ(files.Create(name, &f), kDosInvalidDrive);
  EXPECT_EQ(files.Erase(name), kDosInvalidDrive);
  EXPECT_EQ(files.CreateTemp(name, &f), kDosInvalidDrive);
  EXPECT_EQ(f, kNoFile);

  // A temporary file made for a mapped name cannot be put in place on a drive that is not.
  ASSERT_EQ(files.CreateTemp("C:\\BBS\\DISPLAY\\X.SCR", &f), kDosOk);
  // The display folder is empty afterwards, so the failed commit leaves neither the screen nor its
  // temporary there.
  EXPECT_EQ(files.CommitTemp(f, name), kDosInvalidDrive);
  EXPECT_TRUE(std::filesystem::is_empty(dir / "c/Bbs/display"));
}

}  // namespace
}  // namespace dorvex
