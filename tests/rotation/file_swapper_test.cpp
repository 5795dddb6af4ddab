/*
 * Tests ChooseScreens, which gives every active swap target its choice for the night, and
 * FileSwapper, which also writes the swap list back to DORVEX.SWP. Holiday-enabled targets first
 * take today's holidays from the end of the list, decrementing the count. The rest move their
 * stored LastDone position, randomly or in sequence, and get a labelled swap choice. The last test
 * feeds random swap bytes, holidays and counts to check positions and lengths stay in range.
 */
#include "rotation/file_swapper.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "fakes/fake_services.h"
#include "fakes/scratch_dir.h"
#include "settings/swap_file.h"

namespace dorvex {
namespace {

constexpr uint8_t kRandom = 0;
constexpr uint8_t kSequential = 1;

// Fills entry i with target name Ti, the flags and mode, and names from position 1 upward.
SwapEntry& Target(SwapStuff& swap, int i, uint8_t mode, std::vector<std::string> names, uint8_t holiday = 0,
                  uint8_t on = 1) {
  SwapEntry& e = swap.Entry(i);
  e.TargetFile.Assign("T" + std::to_string(i));
  e.OnOffSwitch = on;
  e.HolidayFlag = holiday;
  e.SequenceType = mode;
  for (size_t k = 0; k < names.size(); ++k) e.Name(static_cast<int>(k + 1)).Assign(names[k]);
  return e;
}

HolidayStuff TodaysHoliday(const std::string& name, const std::string& code) {
  HolidayStuff h;
  h.HolidayName.Assign(name);
  h.HolidayCode.Assign(code);
  h.OnOffSwitch = 1;
  h.HData1 = 12;
  return h;
}

class ChooseScreensTest : public ::testing::Test {
 protected:
  // The count is reset every call because ChooseScreens lowers it as holidays are handed out.
  void Choose(int16_t holidays = 0) {
    count_ = holidays;
    ChooseScreens(swap_, todays_, count_, random_, choice_);
  }
  std::string Label(int i) const { return choice_[static_cast<size_t>(i - 1)].HolidayName.Text(); }
  std::string Code(int i) const { return choice_[static_cast<size_t>(i - 1)].HolidayCode.Text(); }

  SwapStuff swap_;
  TodaysList todays_{};
  int16_t count_ = 0;
  // A fixed seed makes the random choices repeat from run to run.
  RandomSource random_{1234};
  TypeOfDayList choice_{};
};

// An empty list still stores position 1 and leaves the code empty, for both modes.
TEST_F(ChooseScreensTest, EmptyListStillMovesToPositionOne) {
  Target(swap_, 1, kRandom, {}).LastDone = 7;
  Target(swap_, 2, kSequential, {}).LastDone = 7;
  Choose();
  for (int i : {1, 2}) {
    EXPECT_EQ(swap_.Entry(i).LastDone, 1);
    EXPECT_EQ(Code(i), "");
  }
  EXPECT_EQ(Label(1), "Random Swap");
  EXPECT_EQ(Label(2), "Sequential Swap");
}

TEST_F(ChooseScreensTest, OneNameIsChosenEveryRun) {
  Target(swap_, 1, kRandom, {"ONLY"}).LastDone = 1;
  Target(swap_, 2, kSequential, {"ONLY"}).LastDone = 1;
  for (int run = 0; run < 5; ++run) {
    Choose();
    EXPECT_EQ(Code(1), "ONLY");
    EXPECT_EQ(Code(2), "ONLY");
    EXPECT_EQ(swap_.Entry(1).LastDone, 1);
  }
}

// Random never repeats the last position, so two names must alternate.
TEST_F(ChooseScreensTest, RandomWithTwoNamesAlternates) {
  Target(swap_, 1, kRandom, {"A", "B"}).LastDone = 1;
  for (const char* want : {"B", "A", "B", "A", "B", "A"}) {
    Choose();
    EXPECT_EQ(Code(1), want);
  }
}

TEST_F(ChooseScreensTest, RandomNeverRepeatsAndReachesEveryName) {
  Target(swap_, 1, kRandom, {"A", "B", "C", "D"});
  std::set<int> seen;
  int last = 0;
  for (int run = 0; run < 400; ++run) {
    Choose();
    int p = swap_.Entry(1).LastDone;
    ASSERT_GE(p, 1);
    ASSERT_LE(p, 4);
    ASSERT_NE(p, last);
    EXPECT_EQ(Code(1), std::string(1, static_cast<char>('A' + p - 1)));
    seen.insert(p);
    last = p;
  }
  EXPECT_EQ(seen.size(), 4u);
  // A stored position beyond the list does not hold any name back.
  std::set<int> first_choices;
  // With LastDone at 200, beyond four names, seeds 1 to 200 must between them pick all four
  // positions first.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    swap_.Entry(1).LastDone = 200;
    random_ = RandomSource(seed);
    Choose();
    first_choices.insert(swap_.Entry(1).LastDone);
  }
  EXPECT_EQ(first_choices, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(ChooseScreensTest, SequentialAdvancesAndWraps) {
  Target(swap_, 1, kSequential, {"A", "B", "C"});
  for (const char* want : {"A", "B", "C", "A", "B"}) {
    Choose();
    EXPECT_EQ(Code(1), want);
  }
  // For three names, stored 3 wraps to 1, and any larger stored value also restarts at 1.
  for (int stored = 3; stored <= 255; ++stored) {
    swap_.Entry(1).LastDone = static_cast<uint8_t>(stored);
    Choose();
    ASSERT_EQ(swap_.Entry(1).LastDone, 1) << stored;
  }
}

// n counts the filled names: A, C and the blank one make 3. Positions then run 1 to 3, so from 2
// the next is 3, then 1, then the empty slot 2, and slot 4 is never reached.
TEST_F(ChooseScreensTest, AGapCountsOnlyTheNamesPresent) {
  SwapEntry& e = Target(swap_, 1, kSequential, {"A"});
  e.Name(3).Assign("C");
  e.Name(4).Assign(" ");  // a name of blanks counts
  e.LastDone = 2;
  Choose();  // n = 3: position 3
  EXPECT_EQ(Code(1), "C");
  Choose();  // back to 1
  Choose();  // the empty position 2
  EXPECT_EQ(swap_.Entry(1).LastDone, 2);
  EXPECT_EQ(Code(1), "");
}

TEST_F(ChooseScreensTest, HolidaysAreHandedOutFromTheEndOfTodays) {
  Target(swap_, 2, kSequential, {"A2", "B2"}, 1).LastDone = 1;
  Target(swap_, 4, kSequential, {"A4", "B4"}).LastDone = 1;
  Target(swap_, 5, kSequential, {"A5", "B5"}, 1).LastDone = 1;
  todays_[0] = TodaysHoliday("Christmas Day", "XMAS");
  todays_[1] = TodaysHoliday("Hanukkah", "HANUK");
  // Two holidays and two holiday-enabled targets: target 2 gets todays_[1], target 5 gets
  // todays_[0], and the count drops to 0. Their LastDone stays untouched, while target 4 moves
  // from 1 to 2.
  Choose(2);
  EXPECT_EQ(count_, 0);
  EXPECT_EQ(Label(2), "Hanukkah");
  EXPECT_EQ(Code(2), "HANUK");
  EXPECT_EQ(Code(4), "B4");
  EXPECT_EQ(Label(4), "Sequential Swap");
  EXPECT_EQ(Label(5), "Christmas Day");
  EXPECT_EQ(Code(5), "XMAS");
  // Only the label and the code are filled.
  HolidayStuff expected;
  expected.HolidayName.Assign("Christmas Day");
  expected.HolidayCode.Assign("XMAS");
  EXPECT_EQ(choice_[4], expected);
  EXPECT_EQ(swap_.Entry(2).LastDone, 1);
  EXPECT_EQ(swap_.Entry(5).LastDone, 1);
}

// Only one holiday: target 1 takes it and keeps LastDone 0. Targets 2 and 3 fall back to their
// sequence.
TEST_F(ChooseScreensTest, MoreHolidayTargetsThanHolidays) {
  for (int i : {1, 2, 3}) Target(swap_, i, kSequential, {"A", "B"}, 1);
  todays_[0] = TodaysHoliday("Easter", "EASTER");
  Choose(1);
  EXPECT_EQ(Code(1), "EASTER");
  EXPECT_EQ(swap_.Entry(1).LastDone, 0);
  EXPECT_EQ(Code(2), "A");
  EXPECT_EQ(Code(3), "A");
  EXPECT_EQ(swap_.Entry(3).LastDone, 1);
}

// Only a byte of exactly 1 counts as on or holiday-enabled. Inactive entries get an empty choice,
// clearing STALE, and the holiday stays unused.
TEST_F(ChooseScreensTest, InactiveAndOddFlagBytes) {
  Target(swap_, 1, kSequential, {"A", "B"}, 1, 0).LastDone = 1;  // switched off
  Target(swap_, 2, kSequential, {"A", "B"}, 1, 2).LastDone = 1;  // 2 is not on
  Target(swap_, 3, kSequential, {"A", "B"}, 2).LastDone = 1;     // 2 is not holiday-enabled
  swap_.Entry(3).TargetFile.Assign("");                          // still chosen for
  choice_[0].HolidayCode.Assign("STALE");
  todays_[0] = TodaysHoliday("Easter", "EASTER");
  Choose(1);
  EXPECT_EQ(choice_[0], HolidayStuff{});
  EXPECT_EQ(choice_[1], HolidayStuff{});
  EXPECT_EQ(swap_.Entry(1).LastDone, 1);
  EXPECT_EQ(swap_.Entry(2).LastDone, 1);
  EXPECT_EQ(Code(3), "B");
  EXPECT_EQ(count_, 1);
}

TEST(FileSwapper, WritesTheNewPositionsToTheSwapList) {
  testing::ScratchDir dir;
  testing::ChangeDir cd(dir.path());
  testing::FakeDos fake;
  SwapStuff swap;
  Target(swap, 3, kSequential, {"A", "B"}).LastDone = 1;
  TodaysList todays{};
  int16_t count = 0;
  RandomSource random(1);
  TypeOfDayList choice{};
  FileSwapper(fake.files, swap, todays, count, random, choice);
  // The file has the full swap size. Bytes 63 and 61 of an entry hold LastDone and OnOffSwitch.
  std::vector<uint8_t> bytes = testing::ReadBytes(dir / "DORVEX.SWP");
  ASSERT_EQ(bytes.size(), kSwapSize);
  EXPECT_EQ(bytes[2 * kSwapEntrySize + 63], 2);  // entry 3's LastDone
  EXPECT_EQ(bytes[2 * kSwapEntrySize + 61], 1);  // its OnOffSwitch, as it was

  fake.files.FailNext(testing::FaultyFileSystem::Op::kWrite, "DORVEX.SWP", 101);
  // A failed write ends the process with the error code 101.
  EXPECT_EXIT(FileSwapper(fake.files, swap, todays, count, random, choice), ::testing::ExitedWithCode(101),
              "");
}

// Garbage swap lists of many lengths (a short file leaves the rest zero), with garbage
// holidays and any count: nothing outside the lists is read and every position stays in 1..100.
TEST(MalformedSwapList, AnyBytesChooseWithinTheList) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 random(seed);
    auto image = std::make_unique<SwapImage>();
    image->fill(0);
    // Random lengths up to the full size; the last seed always fills every byte.
    size_t length = seed == 60 ? kSwapSize : random() % (kSwapSize + 1);
    for (size_t i = 0; i < length; ++i) (*image)[i] = static_cast<uint8_t>(random());
    for (size_t e = 0; e < SwapMax; ++e) {
      // Bytes 61 and 60 are forced to 1 on about half the entries, so the active and holiday paths
      // are reached despite random bytes.
      if (random() % 2 == 0) (*image)[e * kSwapEntrySize + 61] = 1;  // active
      if (random() % 2 == 0) (*image)[e * kSwapEntrySize + 60] = 1;  // holiday-enabled
    }
    SwapStuff swap = DecodeSwap(*image);
    TodaysList todays{};
    for (HolidayStuff& h : todays) {
      std::array<uint8_t, kHolidaySize> bytes;
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
      h = DecodeHoliday(bytes);
    }
    // Counts from -10 to 29, beyond the list's bounds on both sides.
    int16_t count = static_cast<int16_t>(static_cast<int>(random() % 40) - 10);
    RandomSource source(seed);
    TypeOfDayList choice{};
    ChooseScreens(swap, todays, count, source, choice);
    ASSERT_LE(count, TodaysMax);
    for (int i = 1; i <= SwapMax; ++i) {
      const SwapEntry& e = swap.Entry(i);
      // A label containing Swap marks a swap choice rather than a holiday, and only those must
      // hold a position from 1 to SwapListMax.
      if (e.OnOffSwitch == 1 && choice[static_cast<size_t>(i - 1)].HolidayName.Text().find("Swap") != std::string::npos) {
        ASSERT_GE(e.LastDone, 1);
        ASSERT_LE(e.LastDone, SwapListMax);
      }
      ASSERT_LE(choice[static_cast<size_t>(i - 1)].HolidayCode.length, 8);
      ASSERT_LE(choice[static_cast<size_t>(i - 1)].HolidayName.length, 30);
    }
  }
}

}  // namespace
}  // namespace dorvex
