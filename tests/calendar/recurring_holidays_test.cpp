/*
 * Tests Range and Weekly holiday records. RecurringFallsOn decides a day from its month, day and
 * weekday alone. HasValidRecurringData and IsRecurringKind classify records. SelectTodays takes
 * recurring records into the day's list alongside dated ones once ComputeHolidayDates has run.
 * Range keeps the first month/day in HData1/HData2, the last month in HData3 and the last day in
 * the signed HData4. Weekly keeps a month (0 for every month) in HData1 and a weekday in HData2.
 */
#include "calendar/recurring_holidays.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/date_math.h"
#include "calendar/holiday_rules.h"
#include "calendar/todays_holidays.h"
#include "fakes/holiday_builders.h"

namespace dorvex {
namespace {

using testing::Holiday;

HolidayStuff Range(uint16_t m1, uint16_t d1, uint16_t m2, int8_t d2) {
  return Holiday("Range", "RANGE", kHolidayRange, m1, d1, m2, d2);
}
// HData3 and HData4 are set to 9 to show that Weekly ignores them.
HolidayStuff Weekly(uint16_t month, uint16_t dow) { return Holiday("Weekly", "WEEKLY", kHolidayWeekly, month, dow, 9, 9); }

TodayDate Day(uint16_t year, uint16_t month, uint16_t day) {
  // The weekday comes from GetDOW, so month, day and weekday always agree. The year matters only
  // through that weekday.
  return {year, month, day, GetDOW(DateTime{year, month, day, 0, 0, 0})};
}

TEST(RecurringHolidays, RuleTable) {
  struct Case {
    HolidayStuff record;
    TodayDate day;
    bool falls;
  };
  // The cases require a range over the year's end to take in every day from 11/15 on and every day
  // up to 2/1, and nothing between.
  const HolidayStuff winter = Range(11, 15, 2, 1);
  const Case cases[] = {
      // A range over the year's end takes in both of its ends and nothing outside them.
      {winter, Day(2026, 11, 14), false},
      {winter, Day(2026, 11, 15), true},
      {winter, Day(2026, 12, 31), true},
      {winter, Day(2027, 1, 1), true},
      {winter, Day(2027, 2, 1), true},
      {winter, Day(2027, 2, 2), false},
      {winter, Day(2027, 7, 10), false},
      // Within one year, first to last; a one-day range; the whole year.
      {Range(6, 1, 8, 31), Day(2026, 5, 31), false},
      {Range(6, 1, 8, 31), Day(2026, 6, 1), true},
      {Range(6, 1, 8, 31), Day(2026, 8, 31), true},
      {Range(6, 1, 8, 31), Day(2026, 9, 1), false},
      {Range(7, 4, 7, 4), Day(2026, 7, 4), true},
      {Range(7, 4, 7, 4), Day(2026, 7, 5), false},
      {Range(1, 1, 12, 31), Day(2026, 12, 31), true},
      // A day past the month's end compares as that pair: 02/30 is after every day of February.
      {Range(2, 30, 3, 2), Day(2028, 2, 29), false},
      {Range(2, 30, 3, 2), Day(2028, 3, 1), true},
      {Range(1, 31, 2, 30), Day(2027, 2, 28), true},
      {Range(2, 30, 2, 30), Day(2027, 2, 28), false},
      // Impossible data never fall; HData4 is signed, so 255 is -1.
      {Range(13, 1, 2, 1), Day(2027, 1, 13), false},
      {Range(0, 1, 12, 31), Day(2027, 1, 13), false},
      {Range(1, 0, 12, 31), Day(2027, 1, 13), false},
      {Range(1, 32, 12, 31), Day(2027, 1, 13), false},
      {Range(1, 1, 12, 0), Day(2027, 1, 13), false},
      {Range(1, 1, 12, 32), Day(2027, 1, 13), false},
      {Range(1, 1, 12, static_cast<int8_t>(255)), Day(2027, 1, 13), false},
      {Range(1, 1, 13, 1), Day(2027, 1, 13), false},
      // Weekly: every month, or one month; the weekday counts from Sunday = 0.
      {Weekly(0, 5), Day(2026, 11, 20), true},
      {Weekly(0, 5), Day(2027, 1, 1), true},
      {Weekly(0, 5), Day(2026, 11, 21), false},
      {Weekly(7, 6), Day(2027, 7, 10), true},
      {Weekly(7, 6), Day(2027, 7, 31), true},
      {Weekly(7, 6), Day(2027, 8, 14), false},
      {Weekly(7, 6), Day(2027, 7, 9), false},
      {Weekly(0, 0), Day(2026, 11, 15), true},
      {Weekly(0, 7), Day(2026, 11, 15), false},
      {Weekly(13, 0), Day(2026, 11, 15), false},
      // Other kinds are not recurring, whatever their data.
      {Holiday("C", "C", kHolidayConstant, 0, 5), Day(2026, 11, 20), false},
      {Holiday("U", "U", 6, 11, 15, 2, 1), Day(2026, 12, 1), false},
  };
  for (const Case& c : cases) {
    const HolidayStuff& h = c.record;
    // HData4 and the kind are printed through int, so a one-byte value shows as a number rather
    // than a character.
    EXPECT_EQ(RecurringFallsOn(h, c.day.DMonth, c.day.DDay, c.day.DDOW), c.falls)
        << "kind " << int{h.HolidayType} << " " << h.HData1 << "/" << h.HData2 << " " << h.HData3 << "/"
        << int{h.HData4} << " on " << c.day.DYear << "-" << c.day.DMonth << "-" << c.day.DDay;
  }
}

TEST(RecurringHolidays, ValidData) {
  // Day numbers are only held to 1..31, so 2/31 is valid data. A last day of −1, a month of 13 and
  // a weekday of 7 are not.
  EXPECT_TRUE(HasValidRecurringData(Range(11, 15, 2, 1)));
  EXPECT_TRUE(HasValidRecurringData(Range(2, 31, 2, 31)));
  EXPECT_FALSE(HasValidRecurringData(Range(13, 1, 2, 1)));
  EXPECT_FALSE(HasValidRecurringData(Range(1, 1, 2, -1)));
  EXPECT_TRUE(HasValidRecurringData(Weekly(0, 6)));
  EXPECT_TRUE(HasValidRecurringData(Weekly(12, 0)));
  EXPECT_FALSE(HasValidRecurringData(Weekly(0, 7)));
  EXPECT_FALSE(HasValidRecurringData(Holiday("C", "C", kHolidayConstant, 12, 25)));
  EXPECT_TRUE(IsRecurringKind(kHolidayRange) && IsRecurringKind(kHolidayWeekly));
  EXPECT_FALSE(IsRecurringKind(kHolidayInternal) || IsRecurringKind(6));
}

std::vector<std::string> TodaysCodes(std::vector<HolidayStuff> table, const TodayDate& today) {
  // Dates are computed for the year before selection, in the same compute-then-select order as for
  // a real day.
  ComputeHolidayDates(table, today.DYear);
  TodaysList todays;
  int16_t count = 0;
  SelectTodays(table, today, todays, count);
  std::vector<std::string> codes;
  // count is an int16_t, so the index is cast to size_t for the list.
  for (int16_t i = 0; i < count; ++i) codes.push_back(todays[static_cast<size_t>(i)].HolidayCode.Text());
  return codes;
}

TEST(RecurringHolidays, TakenLikeOtherHolidaysInFileOrderWhenSwitchedOn) {
  std::vector<HolidayStuff> table = {Holiday("Winter", "WINTER", kHolidayRange, 11, 15, 2, 1),
                                     Holiday("Fridays", "FRIDAYS", kHolidayWeekly, 0, 5),
                                     Holiday("Off season", "OFF", kHolidayRange, 1, 1, 12, 31, 0),
                                     Holiday("Off weekly", "OFFW", kHolidayWeekly, 0, 5, 0, 0, 2),
                                     Holiday("Christmas", "XMAS", kHolidayConstant, 12, 25)};
  // 12/25/2026 is a Friday: the winter range, the every-month Fridays and Christmas all fall, in
  // table order. The two records named Off are not taken. On 3/5/2027, a Friday outside winter,
  // only FRIDAYS remains.
  EXPECT_EQ(TodaysCodes(table, Day(2026, 12, 25)), (std::vector<std::string>{"WINTER", "FRIDAYS", "XMAS"}));
  EXPECT_EQ(TodaysCodes(table, Day(2026, 12, 24)), std::vector<std::string>{"WINTER"});
  EXPECT_EQ(TodaysCodes(table, Day(2027, 3, 5)), std::vector<std::string>{"FRIDAYS"});
  // The record is copied whole, with its rule data.
  TodaysList todays;
  int16_t count = 0;
  SelectTodays(table, Day(2026, 12, 24), todays, count);
  // The selected entry equals the table record whole, HData fields included, so recurring records
  // are not rewritten when selected.
  EXPECT_EQ(todays[0], table[0]);
}

TEST(RecurringHolidays, CountTowardsTheTenOfADayAndLeaveTheFridayThe13thTestAlone) {
  std::vector<HolidayStuff> table;
  // 11/13/2026 is a Friday. Nine constants and SEASON fill ten places, so LATE is left out. The
  // dv3074 record still comes eleventh, though its Weekly rule (Tuesdays of March) does not fall
  // that day.
  for (int i = 1; i <= 9; ++i) table.push_back(Holiday("C", "C" + std::to_string(i), kHolidayConstant, 11, 13));
  table.push_back(Holiday("Season", "SEASON", kHolidayRange, 11, 1, 11, 30));
  table.push_back(Holiday("Late season", "LATE", kHolidayRange, 11, 1, 11, 30));
  table.push_back(Holiday("Fri 13", "dv3074", kHolidayWeekly, 3, 2));  // the code wins on a Friday the 13th
  std::vector<std::string> codes = TodaysCodes(table, Day(2026, 11, 13));
  ASSERT_EQ(codes.size(), 11u);
  EXPECT_EQ(codes[9], "SEASON");
  EXPECT_EQ(codes[10], "dv3074");
  // On other days the same code is an ordinary Weekly: Tuesdays of March.
  EXPECT_EQ(TodaysCodes({table.back()}, Day(2027, 3, 2)), std::vector<std::string>{"dv3074"});
  EXPECT_EQ(TodaysCodes({table.back()}, Day(2027, 3, 3)), std::vector<std::string>{});
}

}  // namespace
}  // namespace dorvex
