#include <gtest/gtest.h>
#include <unistd.h>

#include "fakes/scratch_dir.h"
#include "platform/dos_error.h"
#include "platform/files/file_system_posix.h"

namespace dorvex {
namespace {

std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 13 + i / 509);
  return bytes;
}

class CopyRangeTest : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
  testing::ChangeDir cd{dir.path()};
  PosixFileSystem files;
};

// The copy starts and ends at the files' positions, and stops early only at the end of the
// source.
TEST_F(CopyRangeTest, CopiesFromPositionToPositionUpToTheEndOfTheSource) {
  const std::vector<uint8_t> bytes = Pattern(3 * 1024 * 1024 + 5);
  testing::WriteBytes(dir / "SOURCE.RIP", bytes);
  FileHandle in, out;
  ASSERT_EQ(files.Open("source.rip", OpenMode::kRead, &in), kDosOk);
  ASSERT_EQ(files.CreateTemp("COPY.RIP", &out), kDosOk);
  ASSERT_EQ(files.Write(out, "head", 4), kDosOk);
  ASSERT_EQ(files.Seek(in, 5), kDosOk);

  uint64_t copied = 0;
  ASSERT_EQ(files.CopyRange(in, out, 1000, &copied), kDosOk);
  EXPECT_EQ(copied, 1000u);
  ASSERT_EQ(files.CopyRange(in, out, bytes.size(), &copied), kDosOk);
  EXPECT_EQ(copied, bytes.size() - 1005) << "the rest of the source, no more";
  // Nothing to copy looks the same as a file system that copies nothing: reading tells.
  EXPECT_EQ(files.CopyRange(in, out, 10, &copied), kDosInvalidFunction);
  EXPECT_EQ(copied, 0u);
  EXPECT_EQ(files.Close(in), kDosOk);
  ASSERT_EQ(files.CommitTemp(out, "COPY.RIP"), kDosOk);

  std::vector<uint8_t> expected = {'h', 'e', 'a', 'd'};
  expected.insert(expected.end(), bytes.begin() + 5, bytes.end());
  EXPECT_EQ(testing::ReadBytes(dir / "COPY.RIP"), expected);
}

// A source the kernel cannot copy from (here a pipe) is answered with 1 and nothing copied,
// so that the caller reads and writes instead.
TEST_F(CopyRangeTest, WhatTheKernelCannotCopyIsError1WithNothingCopied) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  ASSERT_EQ(write(pipe_ends[1], "bytes", 5), 5);
  FileHandle out;
  ASSERT_EQ(files.CreateTemp("COPY.RIP", &out), kDosOk);
  uint64_t copied = 99;
  EXPECT_EQ(files.CopyRange(pipe_ends[0], out, 5, &copied), kDosInvalidFunction);
  EXPECT_EQ(copied, 0u);
  char back[5];
  EXPECT_EQ(read(pipe_ends[0], back, 5), 5) << "the bytes are still there to be read";
  files.DiscardTemp(out);
  close(pipe_ends[0]);
  close(pipe_ends[1]);
}

}  // namespace
}  // namespace dorvex
