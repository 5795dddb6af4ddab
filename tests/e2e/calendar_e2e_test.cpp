// The run's holiday stage and swap selection, end to end: the built binary under faketime in
// a scratch directory with hand-built DORVEX.SWP and DORVEX.DAT.
#include <gtest/gtest.h>

#include <sstream>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calendar/holiday_record.h"
#include "fakes/holiday_builders.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"

namespace dorvex {
namespace {

using testing::ReadBytes;
using testing::RunDorvex;
using testing::RunResult;
using testing::ScratchDir;
using testing::WriteBytes;

constexpr uint8_t kSequential = 1;

// Byte builders over the record encoders.
struct SwapBuilder {
  SwapStuff swap;
  /// An active target with names A<i>, B<i>, ... and the given holiday flag.
  SwapBuilder& Target(int i, int names, uint8_t holiday, uint8_t last_done = 1) {
    SwapEntry& e = swap.Entry(i);
    e.TargetFile.Assign("SCREEN" + std::to_string(i));
    e.OnOffSwitch = 1;
    e.HolidayFlag = holiday;
    e.SequenceType = kSequential;
    e.LastDone = last_done;
    for (int k = 1; k <= names; ++k) e.Name(k).Assign(std::string(1, static_cast<char>('A' + k - 1)) + std::to_string(i));
    return *this;
  }
  std::vector<uint8_t> Bytes() const {
    auto image = std::make_unique<SwapImage>(EncodeSwap(swap));
    return std::vector<uint8_t>(image->begin(), image->end());
  }
};

HolidayStuff Holiday(const std::string& code, uint8_t kind, uint16_t d1 = 0, uint16_t d2 = 0, uint16_t d3 = 0,
                     uint8_t on = 1) {
  return testing::Holiday(code + " day", code, kind, d1, d2, d3, 0, on);
}

std::vector<uint8_t> HolidayFile(const std::vector<HolidayStuff>& holidays) { return testing::HolidayFileBytes(holidays); }

// LastDone of entry i (1-based) sits at byte 63 of the entry's 1014.
int LastDone(const std::vector<uint8_t>& swap_file, int i) {
  return swap_file.at(static_cast<size_t>(i - 1) * kSwapEntrySize + 63);
}

class CalendarRun : public ::testing::Test {
 protected:
  void Setup(const SwapBuilder& swap, const std::vector<HolidayStuff>& holidays) {
    WriteBytes(dir_ / "DORVEX.SWP", swap.Bytes());
    if (!holidays.empty()) WriteBytes(dir_ / "DORVEX.DAT", HolidayFile(holidays));
  }
  RunResult Run(const std::string& day) {
    RunResult r = RunDorvex({}, {dir_.path(), day + " 12:00:00", {}});
    EXPECT_EQ(r.exit_code, 0) << day << "\n" << r.out << r.err;
    EXPECT_EQ(r.out.find("Unable"), std::string::npos) << r.out;
    return r;
  }
  /// LastDone of entries `entries` after a run on `day`.
  std::vector<int> RunAndRead(const std::string& day, const std::vector<int>& entries) {
    Run(day);
    std::vector<uint8_t> bytes = ReadBytes(dir_ / "DORVEX.SWP");
    std::vector<int> result;
    for (int i : entries) result.push_back(LastDone(bytes, i));
    return result;
  }

  ScratchDir dir_;
};

TEST_F(CalendarRun, VariableHolidayOnItsDay) {
  // Thanksgiving: the 4th Thursday of November, 23 November 1995.
  Setup(SwapBuilder().Target(1, 3, 1).Target(2, 3, 0), {Holiday("TURKEY", 2, 11, 4, 4)});
  EXPECT_EQ(RunAndRead("1995-11-23", {1, 2}), (std::vector<int>{1, 2}));
  EXPECT_EQ(RunAndRead("1995-11-24", {1, 2}), (std::vector<int>{2, 3}));
}

TEST_F(CalendarRun, FridayThe13th) {
  // 13 October 1995 is the year's second Friday the 13th; the code's letter case does not matter.
  Setup(SwapBuilder().Target(1, 3, 1).Target(2, 3, 0).Target(3, 3, 1), {Holiday("dv3074", 3)});
  EXPECT_EQ(RunAndRead("1995-10-13", {1, 2, 3}), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(RunAndRead("1995-10-14", {1, 2, 3}), (std::vector<int>{2, 3, 3}));
}

TEST_F(CalendarRun, TwoHolidaysForThreeTargets) {
  // Entries 2 and 5 take the two holidays, entry 4 is rotated; inactive entry 7 keeps its place.
  SwapBuilder swap;
  swap.Target(2, 3, 1).Target(4, 3, 0).Target(5, 3, 1).Target(7, 3, 1);
  swap.swap.Entry(7).OnOffSwitch = 0;
  Setup(swap, {Holiday("XMAS", 1, 12, 25), Holiday("NOEL", 1, 12, 25), Holiday("BOXING", 1, 12, 26)});
  EXPECT_EQ(RunAndRead("1995-12-25", {2, 4, 5, 7}), (std::vector<int>{1, 2, 1, 1}));
  // One holiday the next day: entry 2 takes it, entry 5 is rotated.
  EXPECT_EQ(RunAndRead("1995-12-26", {2, 4, 5, 7}), (std::vector<int>{1, 3, 2, 1}));
}

TEST_F(CalendarRun, MissingHolidayFileStopsTheRunBeforeTheSwapList) {
  Setup(SwapBuilder().Target(1, 3, 1).Target(2, 3, 0), {});
  std::vector<uint8_t> before = ReadBytes(dir_ / "DORVEX.SWP");
  RunResult r = RunDorvex({}, {dir_.path(), "1995-12-25 12:00:00", {}});
  EXPECT_EQ(r.exit_code, 99) << "a night that did nothing is no success";
  EXPECT_EQ(r.out,
            "Unable to find DORVEX.DAT\nUnable load holiday array!\n"
            "dorvex: 0 targets, 0 screens installed; 1 problem: DORVEX.DAT: not found; no screen was chosen or "
            "installed\n");
  EXPECT_NE(r.err.find("dorvex: DORVEX.DAT: not found; no screen was chosen or installed\n"), std::string::npos) << r.err;
  EXPECT_EQ(ReadBytes(dir_ / "DORVEX.SWP"), before);
}

TEST_F(CalendarRun, EmptyHolidayFileStopsTheRunToo) {
  // The only holiday-enabled entry is switched off, yet the holiday file is loaded.
  SwapBuilder swap;
  swap.Target(1, 3, 0).Target(9, 3, 1);
  swap.swap.Entry(9).OnOffSwitch = 0;
  Setup(swap, {});
  WriteBytes(dir_ / "DORVEX.DAT", std::vector<uint8_t>(63, 0));
  std::vector<uint8_t> before = ReadBytes(dir_ / "DORVEX.SWP");
  RunResult r = RunDorvex({}, {dir_.path(), "1995-12-25 12:00:00", {}});
  EXPECT_EQ(r.exit_code, 99);
  EXPECT_EQ(r.out,
            "Unable to find any holidays!\nUnable load holiday array!\n"
            "dorvex: 0 targets, 0 screens installed; 1 problem: DORVEX.DAT: holds no whole holiday record (63 bytes); "
            "no screen was chosen or installed\n");
  EXPECT_EQ(ReadBytes(dir_ / "DORVEX.SWP"), before);
}

TEST_F(CalendarRun, SequentialEntryWrapsOverSeveralNights) {
  // No holiday-enabled entry: the holiday file is never needed.
  Setup(SwapBuilder().Target(4, 3, 0, 0), {});
  std::vector<int> seen;
  for (const char* night : {"1995-12-01", "1995-12-02", "1995-12-03", "1995-12-04", "1995-12-05"}) {
    seen.push_back(RunAndRead(night, {4})[0]);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2}));
}

// Internal holidays after 2000 take the moveable feasts: the 7th is Easter Sunday, the 12th
// Rosh Hashanah.
TEST_F(CalendarRun, EasterAndRoshHashanah2026) {
  struct Case {
    int record;
    const char* feast_day;
    const char* day_before;
  };
  for (const Case& c : {Case{7, "2026-04-05", "2026-04-04"}, Case{12, "2026-09-12", "2026-09-11"}}) {
    std::vector<HolidayStuff> holidays;
    for (int k = 1; k <= c.record; ++k) holidays.push_back(Holiday("FEAST" + std::to_string(k), 3, 0, 0, 0, k == c.record));
    Setup(SwapBuilder().Target(1, 3, 0).Target(2, 3, 1).Target(3, 3, 1), holidays);
    // The feast's screen lies in the source directory; no board codes are added to it.
    INIStuff ini;
    ini.SourcePath.Assign("SRC\\");
    ini.ANSIScreen.Assign("SCR");
    ini.ClrScrType = 1;
    INIImage ini_image = EncodeINI(ini);
    WriteBytes(dir_ / "DORVEX.INI", std::vector<uint8_t>(ini_image.begin(), ini_image.end()));
    testing::MakeDirs(dir_ / "SRC");
    std::string feast = "FEAST" + std::to_string(c.record);
    testing::WriteText(dir_ / ("SRC/" + feast + ".SCR"), "the feast's own screen\r\n");
    EXPECT_EQ(RunAndRead(c.feast_day, {1, 2, 3}), (std::vector<int>{2, 1, 2})) << c.record;
    EXPECT_EQ(testing::ReadText(dir_ / "SCREEN2.SCR"), "the feast's own screen\r\n") << c.record;
    EXPECT_EQ(RunAndRead(c.day_before, {1, 2, 3}), (std::vector<int>{3, 2, 3})) << c.record;
  }
}

// Garbage data files (fixed seeds) run to their normal end under the sanitizer build.
// Garbage names screens and folders that are not there: the run says so and ends with 0 or
// the code of an unfinished night, never with a crash or a runtime error.
TEST_F(CalendarRun, GarbageDataFilesEndNormally) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> swap(random() % (kSwapSize + 100));
    for (uint8_t& b : swap) b = static_cast<uint8_t>(random());
    for (size_t e = 0; e * kSwapEntrySize + 61 < swap.size(); ++e) {
      swap[e * kSwapEntrySize + 60] = static_cast<uint8_t>(random() % 2);
      swap[e * kSwapEntrySize + 61] = static_cast<uint8_t>(random() % 2);
    }
    std::vector<uint8_t> dat(64 + random() % 4000);
    for (uint8_t& b : dat) b = static_cast<uint8_t>(random());
    for (size_t r = 0; r + 64 <= dat.size(); r += 64) dat[r + 46] = static_cast<uint8_t>(random() % 5);
    WriteBytes(dir_ / "DORVEX.SWP", swap);
    WriteBytes(dir_ / "DORVEX.DAT", dat);
    RunResult r = RunDorvex({}, {dir_.path(), seed % 2 ? "1995-10-13 12:00:00" : "2026-04-05 12:00:00", {}});
    EXPECT_TRUE(r.exit_code == 0 || r.exit_code == 99) << "seed " << seed << "\n" << r.out << r.err;
    size_t last = r.out.rfind('\n', r.out.size() >= 2 ? r.out.size() - 2 : 0);
    last = last == std::string::npos ? 0 : last + 1;
    EXPECT_EQ(r.out.compare(last, 8, "dorvex: "), 0) << "seed " << seed << ": the closing line comes last\n" << r.out;
    std::istringstream errors(r.err);
    for (std::string line; std::getline(errors, line);) EXPECT_EQ(line.rfind("dorvex: ", 0), 0u) << line;
  }
}

}  // namespace
}  // namespace dorvex
