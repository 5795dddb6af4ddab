/*
 * Checks FileExists on a real scratch directory through FaultyFileSystem: a folder and a read-only
 * file count as present, letter case does not matter, a missing file or missing parent folder
 * gives false, and of the two injected attribute errors only the one on the drive gives false.
 */
#include "support/file_exists.h"

#include <gtest/gtest.h>

#include "fakes/fake_services.h"
#include "fakes/host_files.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

TEST(FileExists, FalseOnlyForMissingFilesPathsAndDrives) {
  testing::ScratchDir dir;
  testing::ChangeDir cd(dir.path());
  testing::MakeDirs(dir / "SUB");
  testing::WriteText(dir / "SUB/RO.TXT", "x");
  testing::MakeReadOnly(dir / "SUB/RO.TXT");
  testing::FaultyFileSystem files;
  EXPECT_TRUE(FileExists(files, "SUB"));
  EXPECT_TRUE(FileExists(files, "sub\\ro.txt"));
  EXPECT_FALSE(FileExists(files, "SUB\\NONE.TXT"));
  EXPECT_FALSE(FileExists(files, "NONE\\NONE.TXT"));
  files.FailNext(testing::FaultyFileSystem::Op::kGetAttributes, "LOCKED", 5);
  EXPECT_TRUE(FileExists(files, "LOCKED.TXT")) << "any other error counts as present";
  files.FailNext(testing::FaultyFileSystem::Op::kGetAttributes, "E:", 15);
  EXPECT_FALSE(FileExists(files, "E:\\SUB")) << "a drive that is not mapped holds no file";
}

}  // namespace
}  // namespace dorvex
