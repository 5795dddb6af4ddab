#include "support/copy_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <filesystem>

#include "fakes/fake_services.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

using Op = testing::FaultyFileSystem::Op;

std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
  return bytes;
}

/// The names in the directory, sorted: shows a temporary file left behind.
std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int CountCalls(const testing::FaultyFileSystem& files, const std::string& call) {
  return static_cast<int>(std::count(files.calls().begin(), files.calls().end(), call));
}

class CopyFileTest : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
  testing::ChangeDir cd{dir.path()};
  testing::FakeDos fake;
};

TEST_F(CopyFileTest, CopiesInBlocksOf65520WithTheSourcesTime) {
  testing::MakeDirs(dir / "SRC");
  testing::MakeDirs(dir / "BOARD");
  std::vector<uint8_t> bytes = Pattern(131041);
  testing::WriteBytes(dir / "SRC/XMAS.SCR", bytes);
  struct timeval stamp[2] = {{800000000, 0}, {811000000, 0}};
  utimes((dir / "SRC/XMAS.SCR").c_str(), stamp);

  EXPECT_TRUE(CopyFile(fake.dos, "SRC\\XMAS.SCR", "BOARD\\WELCOME.SCR"));
  EXPECT_EQ(testing::ReadBytes(dir / "BOARD/WELCOME.SCR"), bytes);
  EXPECT_EQ(CountCalls(fake.files, "Read SRC\\XMAS.SCR"), 3) << "65,520 + 65,520 + 1";
  EXPECT_EQ(CountCalls(fake.files, "Write BOARD\\WELCOME.SCR"), 3);
  struct stat st;
  stat((dir / "BOARD/WELCOME.SCR").c_str(), &st);
  EXPECT_EQ(st.st_mtime, 811000000);
  EXPECT_TRUE(fake.console.lines.empty());
  EXPECT_EQ(fake.speaker.beeps, 0);
  EXPECT_EQ(Listing(dir / "BOARD"), std::vector<std::string>{"WELCOME.SCR"});
}

TEST_F(CopyFileTest, EmptyAndExactBlockSourcesAndAReplacedFileKeepsItsSpelling) {
  testing::WriteBytes(dir / "EMPTY", {});
  testing::WriteBytes(dir / "BLOCK", Pattern(65520));
  testing::WriteText(dir / "welcome.scr", "old screen, longer than the new one");

  EXPECT_TRUE(CopyFile(fake.dos, "EMPTY", "WELCOME.SCR"));
  EXPECT_EQ(testing::ReadText(dir / "welcome.scr"), "");
  EXPECT_EQ(CountCalls(fake.files, "Read EMPTY"), 1) << "one pass with a block of 0 bytes";
  EXPECT_TRUE(CopyFile(fake.dos, "BLOCK", "COPY"));
  EXPECT_EQ(CountCalls(fake.files, "Read BLOCK"), 1);
  EXPECT_EQ(testing::ReadBytes(dir / "COPY"), Pattern(65520));
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"BLOCK", "COPY", "EMPTY", "welcome.scr"}));
}

TEST_F(CopyFileTest, AMissingSourceGivesFalseSilentlyAndCreatesNothing) {
  EXPECT_FALSE(CopyFile(fake.dos, "NONE.SCR", "DEST.SCR"));
  EXPECT_FALSE(CopyFile(fake.dos, "NODIR\\NONE.SCR", "DEST.SCR"));
  EXPECT_TRUE(fake.console.lines.empty());
  EXPECT_EQ(fake.speaker.beeps, 0);
  EXPECT_TRUE(Listing(dir.path()).empty());
}

TEST_F(CopyFileTest, NamesAreCutTo80Characters) {
  std::string long_source = std::string(80, 'S');
  std::string long_dest = std::string(80, 'D');
  testing::WriteText(dir / long_source, "screen");
  EXPECT_TRUE(CopyFile(fake.dos, long_source + "IGNORED", long_dest + "IGNORED"));
  EXPECT_EQ(testing::ReadText(dir / long_dest), "screen");

  fake.files.FailNext(Op::kCreateTemp, long_dest, 5);
  EXPECT_FALSE(CopyFile(fake.dos, long_source + "X", long_dest + "X"));
  EXPECT_EQ(fake.console.lines, std::vector<std::string>{"Error #5 while creating " + long_dest});
}

TEST_F(CopyFileTest, ASourceThatWillNotOpenIsTriedThreeTimes) {
  testing::WriteText(dir / "SRC.SCR", "new");
  fake.files.FailNext(Op::kOpen, "SRC.SCR", 5, 2);
  EXPECT_TRUE(CopyFile(fake.dos, "SRC.SCR", "DEST.SCR"));
  EXPECT_EQ(fake.console.lines, std::vector<std::string>(2, "Error #5 while resetting SRC.SCR"));
  EXPECT_EQ(fake.speaker.beeps, 2);

  fake.console.lines.clear();
  fake.files.FailNext(Op::kOpen, "SRC.SCR", 4, 3);
  EXPECT_FALSE(CopyFile(fake.dos, "SRC.SCR", "OTHER.SCR"));
  EXPECT_EQ(fake.console.lines, std::vector<std::string>(3, "Error #4 while resetting SRC.SCR"));
  EXPECT_EQ(fake.speaker.beeps, 5);
  EXPECT_FALSE(testing::Exists(dir / "OTHER.SCR"));
}

// Each failure after the source is open: its line after a beep, False, the old destination
// untouched, no temporary file left, the source closed.
TEST_F(CopyFileTest, FailuresLeaveAnExistingDestinationAsItWas) {
  struct Case {
    Op op;
    std::string name;
    int times;
    std::string line;
  };
  const std::vector<Case> cases = {
      {Op::kCreateTemp, "DEST.SCR", 1, "Error #5 while creating DEST.SCR"},
      {Op::kRead, "SRC.SCR", 1, "Problem reading from SRC.SCR"},
      {Op::kWrite, "DEST.SCR", 1, "Problem writing to DEST.SCR"},
      {Op::kCommitTemp, "DEST.SCR", 1, "Problem writing to DEST.SCR"},
  };
  testing::WriteBytes(dir / "SRC.SCR", Pattern(100000));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    testing::WriteText(dir / "DEST.SCR", "the old screen");
    testing::FakeDos local;
    local.files.FailNext(c.op, c.name, 5, c.times);
    EXPECT_FALSE(CopyFile(local.dos, "SRC.SCR", "DEST.SCR"));
    EXPECT_EQ(local.console.lines, std::vector<std::string>{c.line});
    EXPECT_EQ(local.speaker.beeps, 1);
    EXPECT_EQ(testing::ReadText(dir / "DEST.SCR"), "the old screen");
    EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"DEST.SCR", "SRC.SCR"}));
    EXPECT_EQ(CountCalls(local.files, "Close SRC.SCR"), 1);
  }
}

TEST_F(CopyFileTest, AWriteFailureInTheSecondBlockKeepsThePartialCopyOffTheBoard) {
  testing::WriteBytes(dir / "SRC.SCR", Pattern(131041));
  testing::WriteText(dir / "DEST.SCR", "the old screen");
  // The first write goes through (a failure of error 0 lets it pass); the second fails, as on a
  // disk that fills up.
  fake.files.FailNext(Op::kWrite, "DEST.SCR", 0, 1);
  fake.files.FailNext(Op::kWrite, "DEST.SCR", 101, 1);
  EXPECT_FALSE(CopyFile(fake.dos, "SRC.SCR", "DEST.SCR"));
  EXPECT_EQ(CountCalls(fake.files, "Write DEST.SCR"), 2);
  EXPECT_EQ(fake.console.lines, std::vector<std::string>{"Problem writing to DEST.SCR"});
  EXPECT_EQ(testing::ReadText(dir / "DEST.SCR"), "the old screen");
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"DEST.SCR", "SRC.SCR"}));
}

}  // namespace
}  // namespace dorvex
