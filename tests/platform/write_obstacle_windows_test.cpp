// What stands in the way of writing a file on Windows, and what a sysop does about it.
#include <gtest/gtest.h>

#include "fakes/host_files.h"
#include "fakes/scratch_dir.h"
#include "platform/files/file_system_windows.h"

namespace dorvex {
namespace {

// FindWriteObstacle names what would stop writing a name in a given way, without writing anything.
// It reports a read-only attribute for both ways, a directory standing in the file's place, or a
// missing parent folder. An existing plain file, or a new name in an existing folder, gives none.
TEST(WindowsWriteObstacle, NamesTheAttributeTheDirectoryAndTheMissingFolder) {
  testing::ScratchDir dir;
  testing::WriteText(dir / "LOCKED.SCR", "old");
  testing::MakeReadOnly(dir / "LOCKED.SCR");
  testing::MakeDirs(dir / "DIR.SCR");
  testing::WriteText(dir / "PLAIN.SCR", "old");
  WindowsFileSystem files;
  using Kind = WriteObstacle::Kind;
  struct Case {
    std::string name;
    WriteWay way;
    Kind kind;
  } cases[] = {
      {dir / "LOCKED.SCR", WriteWay::kInPlace, Kind::kReadOnly},
      {dir / "LOCKED.SCR", WriteWay::kReplace, Kind::kReadOnly},
      {dir / "DIR.SCR", WriteWay::kReplace, Kind::kDirectory},
      {dir / "GONE/NEW.SCR", WriteWay::kReplace, Kind::kNoFolder},
      {dir / "PLAIN.SCR", WriteWay::kReplace, Kind::kNone},
      {dir / "NEW.SCR", WriteWay::kReplace, Kind::kNone},
  };
  // The name streamed on failure tells which case did not match.
  for (const Case& c : cases) EXPECT_EQ(files.FindWriteObstacle(c.name, c.way).kind, c.kind) << c.name;

  // For the read-only case the attribute flag is set and the text is fixed. The remedy begins with
  // an "attrib -r" command whose quoted path ends in LOCKED.SCR.
  WriteObstacle locked = files.FindWriteObstacle(dir / "LOCKED.SCR", WriteWay::kReplace);
  EXPECT_TRUE(locked.attribute);
  EXPECT_EQ(locked.Text(), "no write permission, read-only attribute");
  EXPECT_EQ(locked.Remedy().rfind("attrib -r \"", 0), 0u) << locked.Remedy();
  EXPECT_NE(locked.Remedy().find("LOCKED.SCR\""), std::string::npos) << locked.Remedy();
  // The missing-folder text names the folder that is missing, GONE.
  WriteObstacle gone = files.FindWriteObstacle(dir / "GONE/NEW.SCR", WriteWay::kReplace);
  EXPECT_NE(gone.Text().find("GONE"), std::string::npos) << gone.Text();

  // With only C mapped, a name on E gets kNoDrive, a kind of its own, rather than a missing
  // folder.
  DriveMapping drives;
  drives.drives.push_back(Drive{'C', dir.path(), dir.path()});
  WindowsFileSystem mapped(drives);
  EXPECT_EQ(mapped.FindWriteObstacle("E:\\NEW.SCR", WriteWay::kReplace).kind, Kind::kNoDrive);
}

}  // namespace
}  // namespace dorvex
