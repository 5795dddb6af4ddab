#include "support/copy_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fakes/fake_services.h"
#include "fakes/host_files.h"
#include "fakes/scratch_dir.h"

// The host services bring in Windows' headers there, and with them a CopyFile macro of their own.
#undef CopyFile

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

constexpr size_t kMiB = size_t{1} << 20;

// An unchanged copy goes from file to file inside the host in one call; where the host cannot,
// it is read and written in pieces of 1 MiB. Either way the copy is whole and has the source's
// date and time.
TEST_F(CopyFileTest, AnUnchangedCopyGoesThroughTheHostOrIn1MiBPieces) {
  struct Case {
    size_t size;
    bool in_host;
    int copy_ranges, reads, writes;
  };
  const std::vector<Case> cases = {
      {0, true, 0, 1, 0},              // nothing to copy: one read of nothing, as ever
      {1, true, 1, 0, 0},              //
      {5 * kMiB / 2, true, 1, 0, 0},   //
      {0, false, 0, 1, 0},             //
      {1, false, 1, 1, 1},             // the host says no: then read and write
      {kMiB - 1, false, 1, 1, 1},      //
      {kMiB, false, 1, 1, 1},          //
      {kMiB + 1, false, 1, 2, 2},      //
      {5 * kMiB / 2, false, 1, 3, 3},  // 1 MiB + 1 MiB + 0.5 MiB
  };
  testing::MakeDirs(dir / "SRC");
  testing::MakeDirs(dir / "BOARD");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + (c.in_host ? " in the host" : " read and written"));
    std::vector<uint8_t> bytes = Pattern(c.size);
    testing::WriteBytes(dir / "SRC/XMAS.SCR", bytes);
    testing::SetModifiedTime(dir / "SRC/XMAS.SCR", 811000000);
    testing::FakeDos local;
    if (!c.in_host) local.files.FailNext(Op::kCopyRange, "XMAS.SCR", 1);

    EXPECT_TRUE(CopyFile(local.dos, "SRC\\XMAS.SCR", "BOARD\\WELCOME.SCR"));
    EXPECT_EQ(testing::ReadBytes(dir / "BOARD/WELCOME.SCR"), bytes);
    EXPECT_EQ(CountCalls(local.files, "CopyRange SRC\\XMAS.SCR to BOARD\\WELCOME.SCR"), c.copy_ranges);
    EXPECT_EQ(CountCalls(local.files, "Read SRC\\XMAS.SCR"), c.reads);
    EXPECT_EQ(CountCalls(local.files, "Write BOARD\\WELCOME.SCR"), c.writes);
    EXPECT_EQ(testing::ModifiedTime(dir / "BOARD/WELCOME.SCR"), 811000000);
    EXPECT_TRUE(local.console.lines.empty());
    EXPECT_EQ(local.speaker.beeps, 0);
    EXPECT_EQ(Listing(dir / "BOARD"), std::vector<std::string>{"WELCOME.SCR"});
  }
}

/// Hands on every byte it is fed, one call per line of at most 80 bytes, and a last line.
class LineByLine : public CopyFilter {
 public:
  void Feed(std::string_view piece, const Write& write) override {
    for (size_t at = 0; at < piece.size(); at += 80) write(piece.substr(at, 80));
  }
  void Finish(const Write& write) override { write("the end\r\n"); }
};

// Finishing reads the source and writes the copy in pieces of 1 MiB, however small the pieces
// the filter hands on.
TEST_F(CopyFileTest, AFilteredCopyIsReadAndWrittenIn1MiBPieces) {
  std::vector<uint8_t> bytes = Pattern(5 * kMiB / 2);
  testing::WriteBytes(dir / "SRC.SCR", bytes);
  LineByLine filter;
  EXPECT_TRUE(CopyFile(fake.dos, "SRC.SCR", "DEST.SCR", {.filter = &filter}));
  std::vector<uint8_t> expected = bytes;
  for (char c : std::string("the end\r\n")) expected.push_back(static_cast<uint8_t>(c));
  EXPECT_EQ(testing::ReadBytes(dir / "DEST.SCR"), expected);
  EXPECT_EQ(CountCalls(fake.files, "Read SRC.SCR"), 3);
  EXPECT_EQ(CountCalls(fake.files, "Write DEST.SCR"), 3);
  EXPECT_EQ(CountCalls(fake.files, "CopyRange SRC.SCR to DEST.SCR"), 0);

  // A small screen is one read and one write.
  testing::WriteText(dir / "SMALL.SCR", "hello\r\n");
  EXPECT_TRUE(CopyFile(fake.dos, "SMALL.SCR", "SMALL.BBS", {.filter = &filter}));
  EXPECT_EQ(testing::ReadText(dir / "SMALL.BBS"), "hello\r\nthe end\r\n");
  EXPECT_EQ(CountCalls(fake.files, "Read SMALL.SCR"), 1);
  EXPECT_EQ(CountCalls(fake.files, "Write SMALL.BBS"), 1);
}

TEST_F(CopyFileTest, AReplacedFileKeepsItsSpelling) {
  testing::WriteBytes(dir / "EMPTY", {});
  testing::WriteText(dir / "welcome.scr", "old screen, longer than the new one");
  EXPECT_TRUE(CopyFile(fake.dos, "EMPTY", "WELCOME.SCR"));
  EXPECT_EQ(testing::ReadText(dir / "welcome.scr"), "");
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"EMPTY", "welcome.scr"}));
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
    int error;
    bool in_host;  // false: the host cannot copy inside itself, so the copy is read and written
    std::string line;
  };
  const std::vector<Case> cases = {
      {Op::kCreateTemp, "DEST.SCR", 5, true, "Error #5 while creating DEST.SCR"},
      {Op::kCopyRange, "SRC.SCR", 100, true, "Problem reading from SRC.SCR"},  // half way
      {Op::kCopyRange, "SRC.SCR", 5, true, "Problem reading from SRC.SCR"},
      {Op::kCopyRange, "DEST.SCR", 101, true, "Problem writing to DEST.SCR"},  // half way
      {Op::kRead, "SRC.SCR", 5, false, "Problem reading from SRC.SCR"},
      {Op::kWrite, "DEST.SCR", 5, false, "Problem writing to DEST.SCR"},
      {Op::kCommitTemp, "DEST.SCR", 5, true, "Problem writing to DEST.SCR"},
  };
  testing::WriteBytes(dir / "SRC.SCR", Pattern(100000));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    testing::WriteText(dir / "DEST.SCR", "the old screen");
    testing::FakeDos local;
    if (!c.in_host) local.files.FailNext(Op::kCopyRange, "SRC.SCR", 1);
    local.files.FailNext(c.op, c.name, c.error);
    EXPECT_FALSE(CopyFile(local.dos, "SRC.SCR", "DEST.SCR"));
    EXPECT_EQ(local.console.lines, std::vector<std::string>{c.line});
    EXPECT_EQ(local.speaker.beeps, 1);
    EXPECT_EQ(testing::ReadText(dir / "DEST.SCR"), "the old screen");
    EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"DEST.SCR", "SRC.SCR"}));
    EXPECT_EQ(CountCalls(local.files, "Close SRC.SCR"), 1);
  }
}

TEST_F(CopyFileTest, AWriteFailureInTheSecondPieceKeepsThePartialCopyOffTheBoard) {
  testing::WriteBytes(dir / "SRC.SCR", Pattern(5 * kMiB / 2));
  testing::WriteText(dir / "DEST.SCR", "the old screen");
  // The first write goes through (a failure of error 0 lets it pass); the second fails, as on a
  // disk that fills up.
  fake.files.FailNext(Op::kCopyRange, "SRC.SCR", 1);
  fake.files.FailNext(Op::kWrite, "DEST.SCR", 0, 1);
  fake.files.FailNext(Op::kWrite, "DEST.SCR", 101, 1);
  EXPECT_FALSE(CopyFile(fake.dos, "SRC.SCR", "DEST.SCR"));
  EXPECT_EQ(CountCalls(fake.files, "Write DEST.SCR"), 2);
  EXPECT_EQ(fake.console.lines, std::vector<std::string>{"Problem writing to DEST.SCR"});
  EXPECT_EQ(testing::ReadText(dir / "DEST.SCR"), "the old screen");
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"DEST.SCR", "SRC.SCR"}));
}

// Sources that are no screen: a directory, and a file larger than any screen. One line after
// a beep, False, the old screen as it was, nothing read and nothing left beside it.
TEST_F(CopyFileTest, SourcesThatAreNoScreenAreRefusedWithoutBeingRead) {
  testing::MakeDirs(dir / "DIR.SCR");
  testing::WriteBytes(dir / "BIG.SCR", {});
  std::filesystem::resize_file(dir / "BIG.SCR", kLargestScreen + 1);  // sparse where the disk can
  struct Case {
    const char* source;
    bool regular_only;
    std::string line;
  } cases[] = {
      {"DIR.SCR", false, "Problem reading from DIR.SCR: not a regular file"},
      {"DIR.SCR", true, "Problem reading from DIR.SCR: not a regular file"},
      {"BIG.SCR", false, "Problem reading from BIG.SCR: larger than 64 MiB"},
      {"BIG.SCR", true, "Problem reading from BIG.SCR: larger than 64 MiB"},
  };
  testing::WriteText(dir / "DEST.SCR", "the old screen");
  std::vector<std::string> listing = Listing(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    testing::FakeDos local;
    EXPECT_FALSE(CopyFile(local.dos, c.source, "DEST.SCR", {.regular_only = c.regular_only}));
    EXPECT_EQ(local.console.lines, std::vector<std::string>{c.line});
    EXPECT_EQ(local.speaker.beeps, 1);
    EXPECT_EQ(CountCalls(local.files, "Read " + std::string(c.source)), 0);
    EXPECT_EQ(testing::ReadText(dir / "DEST.SCR"), "the old screen");
    EXPECT_EQ(Listing(dir.path()), listing);
  }
  // The largest screen itself is copied.
  std::filesystem::resize_file(dir / "BIG.SCR", kLargestScreen);
  EXPECT_TRUE(CopyFile(fake.dos, "BIG.SCR", "DEST.SCR"));
  EXPECT_EQ(std::filesystem::file_size(dir / "DEST.SCR"), kLargestScreen);
}

}  // namespace
}  // namespace dorvex
