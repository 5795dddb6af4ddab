/*
 * Tests SelectTodays, which copies the switched-on holiday records whose resolved date is today
 * into a TodaysList and sets the count. Also tests FindToday, which loads DORVEX.DAT from the
 * current directory, resolves the dates and then selects. On builds a record already resolved to a
 * month and day, so SelectTodays can be tested without ComputeHolidayDates. FindToday reports a
 * load failure on the console and, when asked, through a reason string.
 */
#include "calendar/todays_holidays.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/holiday_rules.h"
#include "fakes/fake_services.h"
#include "fakes/scratch_dir.h"
#include "fakes/holiday_builders.h"

namespace dorvex {
namespace {

using testing::Holiday;

// A holiday already resolved to month/day.
HolidayStuff On(const std::string& code, uint16_t month, uint16_t day, uint8_t on = 1) {
  // Type 1 with the given month and day; the last argument is the switch, and in the tests below
  // only the value 1 counts as on.
  return Holiday(code, code, 1, month, day, 0, 0, on);
}

std::vector<std::string> Codes(const TodaysList& todays, int16_t count) {
  std::vector<std::string> codes;
  // Only the first count entries are read; slots past them are checked separately by the tests.
  for (int16_t i = 0; i < count; ++i) codes.push_back(todays[static_cast<size_t>(i)].HolidayCode.Text());
  return codes;
}

constexpr TodayDate kFriday13Oct1995{1995, 10, 13, 5};
constexpr TodayDate kChristmas1995{1995, 12, 25, 1};

TEST(SelectTodays, NothingTodayLeavesAnEmptyList) {
  TodaysList todays;
  // A stale entry and a count of 7 show that SelectTodays clears the whole list and resets the
  // count, not only the slots it fills.
  todays[3] = On("STALE", 1, 1);
  int16_t count = 7;
  SelectTodays(std::vector<HolidayStuff>{On("A", 12, 24), On("B", 11, 25), Holiday("D", "D", 0)}, kChristmas1995,
               todays, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(todays, TodaysList{});
}

TEST(SelectTodays, MatchesInFileOrderOnlyWhenSwitchedOn) {
  TodaysList todays;
  int16_t count = 0;
  std::vector<HolidayStuff> table = {On("OFF0", 12, 25, 0), On("FIRST", 12, 25), On("OFF2", 12, 25, 2),
                                     On("OTHER", 12, 26), On("SECOND", 12, 25)};
  SelectTodays(table, kChristmas1995, todays, count);
  EXPECT_EQ(Codes(todays, count), (std::vector<std::string>{"FIRST", "SECOND"}));
  EXPECT_EQ(todays[0], table[1]);  // the whole record, resolved date included
  EXPECT_EQ(todays[2], HolidayStuff{});
}

TEST(SelectTodays, TenOrdinaryMatchesAtMost) {
  std::vector<HolidayStuff> table;
  // Twelve records all fall on 25 December; only the first ten, H1 to H10, are kept.
  for (int i = 1; i <= 12; ++i) table.push_back(On("H" + std::to_string(i), 12, 25));
  TodaysList todays;
  int16_t count = 0;
  SelectTodays(table, kChristmas1995, todays, count);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(todays[9].HolidayCode.Text(), "H10");
}

TEST(SelectTodays, FridayThe13thGoesBeyondTenUpToTwenty) {
  std::vector<HolidayStuff> table;
  for (int i = 1; i <= 10; ++i) table.push_back(On("H" + std::to_string(i), 10, 13));
  // It comes after ten ordinary matches and is still taken as the eleventh, while the ordinary
  // LATE after it is not.
  table.push_back(Holiday("Friday 13th", "dv3074a", 3, 1, 13));  // resolved to January, taken anyway
  table.push_back(On("LATE", 10, 13));
  TodaysList todays;
  int16_t count = 0;
  SelectTodays(table, kFriday13Oct1995, todays, count);
  EXPECT_EQ(count, 11);
  EXPECT_EQ(todays[10].HolidayCode.Text(), "dv3074a");

  // The list and count from the first call are reused; 25 such records stop at 20.
  std::vector<HolidayStuff> many(25, Holiday("F", "DV3074", 0));
  SelectTodays(many, kFriday13Oct1995, todays, count);
  EXPECT_EQ(count, 20);
}

TEST(SelectTodays, FridayThe13thCodeNeedsTheDayTheWeekdayAndTheSwitch) {
  struct Case {
    TodayDate today;
    uint8_t on;
    int16_t want;
  };
  // The fourth TodayDate field is the weekday, 5 for Friday. A match needs day 13, weekday 5 and
  // switch 1, and the month plays no part, as the January case shows.
  const Case cases[] = {{kFriday13Oct1995, 1, 1},
                        {kFriday13Oct1995, 0, 0},
                        {{1995, 2, 13, 1}, 1, 0},  // a Monday the 13th
                        {{1995, 10, 20, 5}, 1, 0}, // a Friday not the 13th
                        {{1995, 1, 13, 5}, 1, 1}};
  for (const Case& c : cases) {
    std::vector<HolidayStuff> table = {Holiday("F", "DV3074", 3, 0, 0, 0, 0, c.on)};
    // Dates are resolved for the year before selecting, as FindToday does.
    ComputeHolidayDates(table, c.today.DYear);
    TodaysList todays;
    int16_t count = 0;
    SelectTodays(table, c.today, todays, count);
    EXPECT_EQ(count, c.want) << c.today.DMonth << "/" << c.today.DDay << " on=" << int{c.on};
  }
}

class FindTodayTest : public ::testing::Test {
 protected:
  // dir_ is declared before cd_, so it exists when cd_ is built from its path, and it is destroyed
  // after cd_.
  FindTodayTest() : cd_(dir_.path()) {}
  testing::ScratchDir dir_;
  testing::ChangeDir cd_;
  testing::FakeDos fake_;
};

TEST_F(FindTodayTest, LoadsResolvesAndSelects) {
  testing::WriteBytes(dir_ / "DORVEX.DAT",
                      testing::HolidayFileBytes({Holiday("Thanksgiving", "TURKEY", 2, 11, 4, 4),
                                                 Holiday("Christmas", "XMAS", 1, 12, 25),
                                                 Holiday("Day after", "TURKEY2", 2, 11, 4, 4, 1)}));
  TodaysList todays;
  int16_t count = 3;  // the holiday-enabled targets, replaced by today's holidays
  EXPECT_TRUE(FindToday(fake_.dos, {1995, 11, 24, 5}, todays, count));
  // Only TURKEY2 lands on 24 November 1995 (HData1 is the month, HData2 the day); TURKEY, the same
  // rule without the trailing 1, does not. The count goes from 3 to 1.
  EXPECT_EQ(Codes(todays, count), std::vector<std::string>{"TURKEY2"});
  EXPECT_EQ(todays[0].HData1, 11);
  EXPECT_EQ(todays[0].HData2, 24);
  EXPECT_TRUE(fake_.console.lines.empty());
}

TEST_F(FindTodayTest, AHolidayFileThatCannotBeLoadedIsSaidAndNamed) {
  TodaysList todays;
  int16_t count = 1;
  std::string why;
  // No DORVEX.DAT is written, so loading fails: FindToday returns false, prints both lines and
  // fills the reason.
  EXPECT_FALSE(FindToday(fake_.dos, kChristmas1995, todays, count, &why));
  EXPECT_EQ(fake_.console.lines, (std::vector<std::string>{"Unable to find DORVEX.DAT", "Unable load holiday array!"}));
  EXPECT_EQ(why, "DORVEX.DAT: not found");
}

}  // namespace
}  // namespace dorvex
