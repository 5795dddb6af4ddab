/*
 * Tests the holiday file's 64-byte record layout through DecodeHolidayFile, which splits bytes
 * into at most 700 whole records. It also tests LoadHolidayArray, which reads DORVEX.DAT from the
 * current directory through the fake DOS services, fills the table, and reports failures on the
 * fake console or through an optional reason string. The fixture changes into a fresh scratch
 * directory, so every lookup happens there.
 */
#include "calendar/holiday_table.h"

#include <gtest/gtest.h>

#include "fakes/fake_services.h"
#include "fakes/host_files.h"
#include "fakes/scratch_dir.h"
#include "fakes/holiday_builders.h"

namespace dorvex {
namespace {

using testing::FakeDos;
using testing::ScratchDir;
using testing::WriteBytes;

// One record spelled out byte by byte, so every field's offset is checked.
std::vector<uint8_t> HandBuiltRecord() {
  // The name is a length byte plus 30 bytes, and the code is a length byte at 31 plus 8 bytes.
  // Code length 6 leaves "zz" out of the text. The 16-bit fields are little-endian (0x34, 0x12
  // gives 0x1234), and HData4 is signed (0xF9 is −7).
  std::vector<uint8_t> r(64, 0);
  r[0] = 9;  // HolidayName, length 9, at 0
  const char name[] = "Christmas";
  for (int i = 0; i < 9; ++i) r[1 + i] = static_cast<uint8_t>(name[i]);
  r[31] = 6;  // HolidayCode, length 6, at 31; two stray bytes after it
  const char code[] = "XMAS01zz";
  for (int i = 0; i < 8; ++i) r[32 + i] = static_cast<uint8_t>(code[i]);
  r[40] = 0xA1;  // Filler0
  r[44] = 7;     // AuthorLock
  r[45] = 1;     // OnOffSwitch
  r[46] = 1;     // HolidayType: Constant
  r[47] = 12;    // HData1 = 12
  r[49] = 25;    // HData2 = 25
  r[51] = 0x34;  // HData3 = 0x1234
  r[52] = 0x12;
  r[53] = 0xF9;  // HData4 = -7
  r[54] = 0xB2;  // Filler
  return r;
}

TEST(HolidayTable, DecodesEveryFieldAtItsOffset) {
  std::vector<HolidayStuff> table = DecodeHolidayFile(HandBuiltRecord());
  ASSERT_EQ(table.size(), 1u);
  const HolidayStuff& h = table[0];
  EXPECT_EQ(h.HolidayName.Text(), "Christmas");
  EXPECT_EQ(h.HolidayCode.Text(), "XMAS01");
  EXPECT_EQ(h.Filler0[0], 0xA1);
  EXPECT_EQ(h.AuthorLock, 7);
  EXPECT_EQ(h.OnOffSwitch, 1);
  EXPECT_EQ(h.HolidayType, 1);
  EXPECT_EQ(h.HData1, 12);
  EXPECT_EQ(h.HData2, 25);
  EXPECT_EQ(h.HData3, 0x1234);
  EXPECT_EQ(h.HData4, -7);
  EXPECT_EQ(h.Filler[0], 0xB2);
}

TEST(HolidayTable, CountsWholeRecordsUpToTheLimit) {
  struct Case {
    size_t bytes;
    size_t records;
  };
  // Only whole 64-byte records count, and the tail is dropped. 44800 bytes is exactly 700 × 64,
  // and larger files are cut to 700 records.
  const Case cases[] = {{0, 0}, {63, 0}, {64, 1}, {100, 1}, {127, 1}, {128, 2}, {44800, 700}, {44864, 700}, {64000, 700}};
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes(c.bytes, 0x55);
    EXPECT_EQ(DecodeHolidayFile(bytes).size(), c.records) << c.bytes;
  }
  // The 700 kept are the first ones.
  std::vector<uint8_t> bytes(701 * 64, 0);
  // Marking record 700 with 1 and record 701 with 2 shows that the 700 records kept are the first
  // ones.
  bytes[699 * 64 + 45] = 1;
  bytes[700 * 64 + 45] = 2;
  std::vector<HolidayStuff> table = DecodeHolidayFile(bytes);
  EXPECT_EQ(table.back().OnOffSwitch, 1);
}

class LoadHolidayArrayTest : public ::testing::Test {
 protected:
  // dir_ is declared before cd_, so the scratch directory exists before ChangeDir enters it.
  LoadHolidayArrayTest() : cd_(dir_.path()) {}
  bool Load() { return LoadHolidayArray(fake_.dos, table_); }

  ScratchDir dir_;
  testing::ChangeDir cd_;
  FakeDos fake_;
  std::vector<HolidayStuff> table_;
};

TEST_F(LoadHolidayArrayTest, MissingFile) {
  EXPECT_FALSE(Load());
  EXPECT_EQ(fake_.console.lines, std::vector<std::string>{"Unable to find DORVEX.DAT"});
}

TEST_F(LoadHolidayArrayTest, FilesWithoutAWholeRecord) {
  // An empty file and a file one byte short of a record both give the same message and leave the
  // table empty.
  for (size_t size : {0, 63}) {
    fake_.console.lines.clear();
    WriteBytes(dir_ / "DORVEX.DAT", std::vector<uint8_t>(size, 1));
    EXPECT_FALSE(Load()) << size;
    EXPECT_TRUE(table_.empty());
    EXPECT_EQ(fake_.console.lines, std::vector<std::string>{"Unable to find any holidays!"});
  }
}

TEST_F(LoadHolidayArrayTest, ReadsWholeRecordsOfAnyCaseOfName) {
  std::vector<uint8_t> bytes = testing::HolidayFileBytes(
      {testing::Holiday("New Year", "NEWYEAR", 1, 1, 1), testing::Holiday("Easter", "EASTER", 3)});
  bytes.resize(bytes.size() + 36, 0xEE);  // trailing bytes that make no record
  // The lower-case name on disk is still found. The 36 trailing bytes are too few for a third
  // record.
  WriteBytes(dir_ / "dorvex.dat", bytes);
  ASSERT_TRUE(Load());
  ASSERT_EQ(table_.size(), 2u);
  EXPECT_EQ(table_[1].HolidayCode.Text(), "EASTER");
  EXPECT_TRUE(fake_.console.lines.empty());
}

TEST_F(LoadHolidayArrayTest, FailuresWithoutAMessageOfTheirOwn) {
  WriteBytes(dir_ / "DORVEX.DAT", std::vector<uint8_t>(128, 0));
  // A failed read makes the load fail and leaves the table empty.
  fake_.files.FailNext(testing::FaultyFileSystem::Op::kRead, "DORVEX.DAT", 100);
  EXPECT_FALSE(Load());
  EXPECT_TRUE(table_.empty());
  // Read-only: the open asks for writing too.
  testing::MakeReadOnly(dir_ / "DORVEX.DAT");
  std::string why;
  EXPECT_FALSE(LoadHolidayArray(fake_.dos, table_, &why));
  EXPECT_EQ(why, "DORVEX.DAT: no write permission, " + testing::ReadOnlyWords());
  EXPECT_TRUE(fake_.console.lines.empty());
}

TEST_F(LoadHolidayArrayTest, AFailedConsoleLineEndsTheRun) {
  // When the console write fails with code 5, the whole process exits with that code, so the call
  // must run under EXPECT_EXIT.
  fake_.console.fail_with = 5;
  EXPECT_EXIT(Load(), ::testing::ExitedWithCode(5), "");
}

}  // namespace
}  // namespace dorvex
