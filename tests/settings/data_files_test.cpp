/*
 * Tests loading and saving the 300-byte settings file DORVEX.INI and the 20280-byte swap list
 * DORVEX.SWP, which holds 20 entries of 1014 bytes. Both go through a FaultyFileSystem that can
 * fail the next create-temp, write, commit or read of a named file. A missing file is made with
 * defaults through a temporary file put in place. Files of other sizes are read as far as they go.
 * Each failure ends the process with an exit code the tests check.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "fakes/fake_services.h"
#include "fakes/host_files.h"
#include "fakes/scratch_dir.h"
#include "settings/ini_file.h"
#include "settings/swap_file.h"

namespace dorvex {
namespace {

using Op = testing::FaultyFileSystem::Op;

class DataFilesTest : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
  testing::ChangeDir cd{dir.path()};
  testing::FaultyFileSystem files;
};

TEST_F(DataFilesTest, ANewSettingsFileHoldsTheDefaults) {
  INIStuff ini = LoadINIData(files);
  std::vector<uint8_t> bytes = testing::ReadBytes(dir / "DORVEX.INI");
  ASSERT_EQ(bytes.size(), 300u);
  INIImage expected = EncodeINI(DefaultINIData());
  EXPECT_EQ(bytes, std::vector<uint8_t>(expected.begin(), expected.end()));
  EXPECT_EQ(ini, DefaultINIData());
  EXPECT_EQ(ini.SourcePath.Text(), "C:\\WILDCAT\\DORVEX\\SCREENS\\");
  // Offset 185 is the length byte of the ANSI screen extension, and 186 to 188 hold its
  // characters.
  EXPECT_EQ(bytes[185], 3);
  EXPECT_EQ(std::string(bytes.begin() + 186, bytes.begin() + 189), "SCR");
}

TEST_F(DataFilesTest, ShortAndLongSettingsFilesAreTakenAndNeverChanged) {
  for (size_t size : {0u, 150u, 400u}) {
    std::vector<uint8_t> bytes(size);
    // i * 7 + 1 gives neighbouring offsets different values, so a field read from the wrong place
    // would show.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    testing::WriteBytes(dir / "DORVEX.INI", bytes);
    INIStuff ini = LoadINIData(files);
    INIImage image = EncodeINI(ini);
    // Bytes past the end of a short file decode as zero, and a 400-byte file gives its first 300.
    for (size_t i = 0; i < 300; ++i) {
      ASSERT_EQ(image[i], i < size ? bytes[i] : 0) << "size " << size << " offset " << i;
    }
    EXPECT_EQ(testing::ReadBytes(dir / "DORVEX.INI"), bytes);
  }
}

TEST_F(DataFilesTest, SwapListIsCreatedLoadedAndSavedInPlace) {
  SwapStuff swap;
  LoadSwapData(files, swap);
  EXPECT_EQ(testing::ReadBytes(dir / "DORVEX.SWP"), std::vector<uint8_t>(20280, 0));

  // A list of one entry is taken as far as it goes and grows to the whole block when saved.
  std::vector<uint8_t> one(1014, 0);
  // Offsets 61 and 63 of an entry are OnOffSwitch and LastDone.
  one[61] = 1;
  one[63] = 4;
  testing::WriteBytes(dir / "DORVEX.SWP", one);
  LoadSwapData(files, swap);
  EXPECT_EQ(swap.Entry(1).OnOffSwitch, 1);
  EXPECT_EQ(swap.Entry(1).LastDone, 4);
  swap.Entry(1).LastDone = 5;
  SaveSwapData(files, swap);
  std::vector<uint8_t> saved = testing::ReadBytes(dir / "DORVEX.SWP");
  ASSERT_EQ(saved.size(), 20280u);
  EXPECT_EQ(saved[63], 5);

  // A longer file keeps the bytes beyond the list.
  std::vector<uint8_t> longer(30000, 0x5A);
  testing::WriteBytes(dir / "DORVEX.SWP", longer);
  LoadSwapData(files, swap);
  // Entry 20's last byte is file offset 20279, still inside the 30000 bytes of 0x5A.
  EXPECT_EQ(swap.Entry(20).Filler0[49], 0x5A);
  swap.Entry(3).LastDone = 1;
  SaveSwapData(files, swap);
  saved = testing::ReadBytes(dir / "DORVEX.SWP");
  ASSERT_EQ(saved.size(), 30000u);
  // Entry 3 starts at 2 * 1014 = 2028, so its LastDone is byte 2091; every other byte is
  // unchanged, including the 9720 beyond the list.
  EXPECT_EQ(saved[2 * 1014 + 63], 1);
  longer[2 * 1014 + 63] = 1;
  EXPECT_EQ(saved, longer);
}

TEST_F(DataFilesTest, FailuresOfTheDataFilesEndTheRun) {
  // Each exit code is the error number the failure was given: 101 here and 3 for the INI's temp
  // file below; a read-only existing list makes loading end with 5.
  EXPECT_EXIT(
      {
        files.FailNext(Op::kWrite, "DORVEX.SWP", 101);
        SwapStuff swap;
        SaveSwapData(files, swap);
      },
      ::testing::ExitedWithCode(101), "");
  EXPECT_EXIT(
      {
        std::remove("DORVEX.SWP");  // a new list is written and put in place
        files.FailNext(Op::kCommitTemp, "DORVEX.SWP", 101);
        SwapStuff swap;
        LoadSwapData(files, swap);
      },
      ::testing::ExitedWithCode(101), "");
  EXPECT_EXIT(
      {
        files.FailNext(Op::kCreateTemp, "DORVEX.INI", 3);
        LoadINIData(files);
      },
      ::testing::ExitedWithCode(3), "");
  testing::WriteBytes(dir / "DORVEX.SWP", std::vector<uint8_t>(20280, 0));
  testing::MakeReadOnly(dir / "DORVEX.SWP");
  EXPECT_EXIT(
      {
        SwapStuff swap;
        LoadSwapData(files, swap);
      },
      ::testing::ExitedWithCode(5), "");
}

// An empty or short settings file would be taken as all-zero settings night after night, and
// an empty swap list as no targets: a new one is made whole or not at all.
TEST_F(DataFilesTest, ANewDataFileThatCannotBeWrittenWholeIsNotLeftBehind) {
  for (const char* name : {"DORVEX.INI", "DORVEX.SWP"}) {
    for (Op op : {Op::kCreateTemp, Op::kWrite, Op::kCommitTemp}) {
      EXPECT_EXIT(
          {
            files.FailNext(op, name, 101);
            if (std::string(name) == "DORVEX.INI") {
              LoadINIData(files);
            } else {
              SwapStuff swap;
              LoadSwapData(files, swap);
            }
          },
          ::testing::ExitedWithCode(101), "")
          << name << " " << static_cast<int>(op);
      // Empty means neither the data file nor a temporary file is left.
      EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << name << " " << static_cast<int>(op);
    }
  }
  EXPECT_EQ(LoadINIData(files), DefaultINIData()) << "the next run writes the defaults";
  SwapStuff swap;
  LoadSwapData(files, swap);
  EXPECT_EQ(testing::ReadBytes(dir / "DORVEX.SWP"), std::vector<uint8_t>(20280, 0));
}

// A read that fails (a bad disk, not a short file) ends the run before any file changes,
// whatever error the disk gave.
TEST_F(DataFilesTest, AFailedReadEndsTheRunWithAReadFault) {
  testing::WriteBytes(dir / "DORVEX.INI", std::vector<uint8_t>(300, 9));
  testing::WriteBytes(dir / "DORVEX.SWP", std::vector<uint8_t>(20280, 7));
  for (int error : {100, 5, 6}) {
    EXPECT_EXIT(
        {
          files.FailNext(Op::kRead, "DORVEX.INI", error);
          LoadINIData(files);
        },
        ::testing::ExitedWithCode(100), "")
        << error;
    EXPECT_EXIT(
        {
          files.FailNext(Op::kRead, "DORVEX.SWP", error);
          SwapStuff swap;
          LoadSwapData(files, swap);
        },
        ::testing::ExitedWithCode(100), "");
  }
  // Both files still hold their 9s and 7s, so nothing was written before the exit.
  EXPECT_EQ(testing::ReadBytes(dir / "DORVEX.INI"), std::vector<uint8_t>(300, 9));
  EXPECT_EQ(testing::ReadBytes(dir / "DORVEX.SWP"), std::vector<uint8_t>(20280, 7));
}

}  // namespace
}  // namespace dorvex
