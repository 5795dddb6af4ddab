// Copies from sources only Linux has: a FIFO (never waited at) and a symbolic link.
#include "support/copy_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "fakes/fake_services.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// One line after a beep, False, the old screen as it was, nothing read and nothing left beside it.
TEST(CopyFileFromSpecialFiles, AFifoOrALinkIsRefusedWithoutBeingRead) {
  testing::ScratchDir dir;
  testing::ChangeDir cd(dir.path());
  ASSERT_EQ(mkfifo((dir / "FIFO.SCR").c_str(), 0644), 0);
  ASSERT_EQ(symlink("FIFO.SCR", (dir / "LINK.SCR").c_str()), 0);
  struct Case {
    const char* source;
    bool regular_only;
    std::string line;
  } cases[] = {
      {"FIFO.SCR", false, "Problem reading from FIFO.SCR: not a regular file"},
      {"FIFO.SCR", true, "Problem reading from FIFO.SCR: not a regular file"},
      {"LINK.SCR", false, "Problem reading from LINK.SCR: not a regular file"},
  };
  testing::WriteText(dir / "DEST.SCR", "the old screen");
  std::vector<std::string> listing = Listing(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    testing::FakeDos local;
    EXPECT_FALSE(CopyFile(local.dos, c.source, "DEST.SCR", {.regular_only = c.regular_only}));
    EXPECT_EQ(local.console.lines, std::vector<std::string>{c.line});
    EXPECT_EQ(local.speaker.beeps, 1);
    EXPECT_EQ(std::count(local.files.calls().begin(), local.files.calls().end(), "Read " + std::string(c.source)), 0);
    EXPECT_EQ(testing::ReadText(dir / "DEST.SCR"), "the old screen");
    EXPECT_EQ(Listing(dir.path()), listing);
  }
}

}  // namespace
}  // namespace dorvex
