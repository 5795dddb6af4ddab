/*
 * Tests the holiday rules: the "MM/DD" text helpers, ComputeHolidayDates (which replaces each
 * record's HData1/HData2 with its resolved month and day for a year) and the per-year helpers
 * working on HolidayRuleState. Compute and One run ComputeHolidayDates on a copy and return only
 * the resolved pairs, where {0,0} means no date. Internal records (kind 3) draw their dates pair
 * by pair, in file order, from a per-year list tracked by the InterPos cursor.
 */
#include "calendar/holiday_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "fakes/holiday_builders.h"

namespace dorvex {
namespace {

using testing::Holiday;

struct Resolved {
  uint16_t month;
  uint16_t day;
  friend bool operator==(const Resolved&, const Resolved&) = default;
};

std::ostream& operator<<(std::ostream& out, const Resolved& r) { return out << r.month << "/" << r.day; }

// The table is taken by value, so the records a caller built stay unchanged. The result lists
// HData1/HData2 in table order.
std::vector<Resolved> Compute(std::vector<HolidayStuff> table, uint16_t year) {
  ComputeHolidayDates(table, year);
  std::vector<Resolved> out;
  for (const HolidayStuff& h : table) out.push_back({h.HData1, h.HData2});
  return out;
}

// Resolving a record on its own means an Internal record always takes the first pair of its year.
Resolved One(const HolidayStuff& h, uint16_t year) { return Compute({h}, year)[0]; }

TEST(HolidayRules, MonthDayTextRoundTrip) {
  EXPECT_EQ(MonthDayText(2, 2), "02/02");
  EXPECT_EQ(MonthDayText(12, 25), "12/25");
  EXPECT_EQ(MonthDayText(0, 0), "00/00");
  struct Case {
    const char* text;
    Resolved read;
  };
  // Leading spaces inside a field are accepted (" 5/ 7" reads as 5/7), a stray non-digit leaves
  // both values at 0, and "04" sets only the month. Each case starts r at {99,99}, which shows
  // that both outputs are written even when reading fails.
  const Case cases[] = {{"12/25", {12, 25}}, {"00/00", {0, 0}}, {"     ", {0, 0}}, {" 5/ 7", {5, 7}},
                        {"1 /2x", {0, 0}},   {"", {0, 0}},      {"04", {4, 0}}};
  for (const Case& c : cases) {
    Resolved r{99, 99};
    ReadMonthDayText(c.text, r.month, r.day);
    EXPECT_EQ(r, c.read) << '"' << c.text << '"';
  }
}

TEST(HolidayRules, Constant) {
  EXPECT_EQ(One(Holiday("X", "C", 1, 12, 25), 1995), (Resolved{12, 25}));
  // HData4 is a day offset added to the fixed date. An offset that crosses the year's end keeps
  // only month and day: 12/25 + 7 gives 01/01, and 01/01 − 128 gives 08/26.
  EXPECT_EQ(One(Holiday("X", "C", 1, 12, 25, 0, 7), 1995), (Resolved{1, 1}));
  EXPECT_EQ(One(Holiday("X", "C", 1, 3, 1, 0, -1), 1996), (Resolved{2, 29}));
  EXPECT_EQ(One(Holiday("X", "C", 1, 3, 1, 0, -1), 1995), (Resolved{2, 28}));
  EXPECT_EQ(One(Holiday("X", "C", 1, 1, 1, 0, -128), 1995), (Resolved{8, 26}));
}

TEST(HolidayRules, Variable) {
  struct Case {
    uint16_t year, month, dow, week;
    int8_t offset;
    Resolved want;
  };
  // Fields are month, weekday (Sunday 0), week number (5 for the last) and offset. For example,
  // the fourth Thursday of November 1995 is the 23rd, and offset 1 moves it to the 24th.
  const Case cases[] = {
      {1995, 11, 4, 4, 0, {11, 23}},  // Thanksgiving
      {1995, 11, 4, 4, 1, {11, 24}},
      {1995, 5, 1, 5, 0, {5, 29}},    // last Monday of May
      {1995, 9, 1, 1, 0, {9, 4}},
      {1996, 2, 4, 5, 0, {2, 22}},    // 29 February 1996 is a Thursday, but never chosen
      {1995, 7, 4, 0, 0, {7, 4}},     // week 0: the weekday field is the day
      {1995, 7, 4, 9, 0, {7, 4}},
      {1995, 12, 0, 5, -7, {12, 24}},
      {1995, 1, 12, 2, 0, {1, 13}},   // weekday 12 counts as 12 mod 7 = Friday
  };
  for (const Case& c : cases) {
    // A fresh state for each case keeps one rule's TempDate from leaking into the next. The same
    // rule run through ComputeHolidayDates as kind 2 must give the same date as the text form.
    HolidayRuleState state(c.year);
    std::string text = GetVaryHolidayStr(state, c.month, c.dow, c.week, c.offset);
    EXPECT_EQ(text, MonthDayText(c.want.month, c.want.day));
    EXPECT_EQ(state.TempDate.Year, c.year);
    EXPECT_EQ(One(Holiday("X", "V", 2, c.month, c.dow, c.week, c.offset), c.year), c.want)
        << c.year << " " << c.month << " " << c.dow << " " << c.week << " " << int{c.offset};
  }
}

TEST(HolidayRules, MonthOutsideTheYearNeverFallsOnADay) {
  for (uint16_t month : {0, 13, 255, 65535}) {
    // A month outside 1..12 gives {0,0} for both Constant and Variable rules, whatever the offset
    // or week.
    EXPECT_EQ(One(Holiday("X", "C", 1, month, 10, 0, 5), 1995), (Resolved{0, 0})) << month;
    EXPECT_EQ(One(Holiday("X", "V", 2, month, 1, 5, -5), 1995), (Resolved{0, 0})) << month;
    EXPECT_EQ(One(Holiday("X", "V", 2, month, 1, 1, 0), 1995), (Resolved{0, 0})) << month;
  }
}

TEST(HolidayRules, DefaultAndUnknownKinds) {
  for (uint8_t kind : {0, 6, 200, 255}) {
    // Kinds 0, 6, 200 and 255 resolve to no date, even with the Friday-the-13th code.
    EXPECT_EQ(One(Holiday("X", "DV3074", kind, 12, 25), 1995), (Resolved{0, 0})) << int{kind};
  }
}

TEST(HolidayRules, RangeAndWeeklyKeepTheirRuleDataAndLeaveTheInternalCursor) {
  std::vector<HolidayStuff> table = {Holiday("Winter", "WINTER", kHolidayRange, 11, 15, 2, 1),
                                     Holiday("Fridays", "FRI", kHolidayWeekly, 0, 5, 77, -3),
                                     Holiday("Bad range", "DV3074", kHolidayRange, 13, 1, 2, -1),
                                     Holiday("Internal one", "INT1", kHolidayInternal)};
  std::vector<HolidayStuff> resolved = table;
  ComputeHolidayDates(resolved, 1996);
  // The Range and Weekly records, the invalid month-13 range among them, come back unchanged. The
  // Internal record after them still gets pair 1, so those records do not move the cursor.
  for (size_t r = 0; r < 3; ++r) EXPECT_EQ(resolved[r], table[r]) << "record " << r + 1;
  EXPECT_EQ(resolved[3].HData1, 2);  // the first Internal date of 1996, 02/20
  EXPECT_EQ(resolved[3].HData2, 20);
}

// The stored dates of 1993..2000, transcribed row by row.
const char* const kInternalRows[8][14] = {
    {"02/23", "02/24", "04/04", "04/06", "04/08", "04/09", "04/11", "05/16", "05/27", "06/06", "06/06", "09/16", "09/25", "12/09"},
    {"02/15", "02/16", "03/27", "03/27", "03/31", "04/01", "04/03", "05/08", "05/12", "05/22", "05/29", "09/06", "09/15", "11/28"},
    {"02/28", "03/01", "04/09", "04/15", "04/13", "04/14", "04/16", "05/21", "05/25", "06/04", "06/11", "09/25", "10/04", "10/18"},
    {"02/20", "02/21", "03/31", "04/04", "04/04", "04/05", "04/07", "05/12", "05/16", "05/26", "06/02", "09/14", "09/23", "12/06"},
    {"02/11", "02/12", "03/23", "00/00", "03/27", "03/28", "03/30", "05/04", "05/09", "05/18", "05/25", "00/00", "00/00", "00/00"},
    {"02/24", "02/25", "04/05", "00/00", "04/09", "04/10", "04/12", "05/17", "05/21", "05/31", "06/07", "00/00", "00/00", "00/00"},
    {"02/16", "02/17", "03/28", "00/00", "04/01", "04/02", "04/04", "05/09", "05/13", "05/23", "05/30", "00/00", "00/00", "00/00"},
    {"03/07", "03/08", "04/16", "00/00", "04/20", "04/21", "04/23", "05/28", "06/02", "06/11", "06/18", "00/00", "00/00", "00/00"},
};

TEST(HolidayRules, InternalListIsHandedOutPairByPair) {
  for (uint16_t year = 1993; year <= 2000; ++year) {
    HolidayRuleState state(year);
    for (int k = 0; k < 14; ++k) {
      // Rows run from 1993 to 2000. A "00/00" entry is a pair with no date that year, and the
      // cursor still steps past it.
      EXPECT_EQ(GetInternalHolidayStr(state), kInternalRows[year - 1993][k]) << year << " pair " << k + 1;
      EXPECT_EQ(state.InterPos, 2 * (k + 1));
    }
    // The fifteenth and later get no date, and the cursor stays in the row.
    EXPECT_EQ(GetInternalHolidayStr(state), "     ");
    EXPECT_EQ(state.InterPos, 28);
  }
}

TEST(HolidayRules, InternalRecordsTakePairsInFileOrderSwitchedOffOrNot) {
  std::vector<HolidayStuff> table = {
      Holiday("Mardi Gras", "MARDI", 3),       Holiday("Fri 13", "dv3074", 3),
      Holiday("Ash Wed", "ASH", 3, 0, 0, 0, 0, 0),  // switched off, still takes pair 2
      Holiday("Secretaries", "DV3225xx", 3),  Holiday("Palm", "PALM", 3),
      Holiday("Christmas", "XMAS", 1, 12, 25),
  };
  // In 1996, Mardi Gras takes pair 1 (02/20). The dv3074 record takes the year's first Friday the
  // 13th (09/13) instead of a pair. Ash Wed takes pair 2 (02/21). DV3225xx takes the Wednesday of
  // April's last full week (04/24). Palm takes pair 3 (03/31).
  EXPECT_EQ(Compute(table, 1996),
            (std::vector<Resolved>{{2, 20}, {9, 13}, {2, 21}, {4, 24}, {3, 31}, {12, 25}}));
  // 1997: the fourth ordinary record has no date.
  table.insert(table.begin(), Holiday("Filler", "F", 3));
  // With Filler first, Filler, Mardi Gras and Ash Wed take pairs 1 to 3, so Palm at index 5 takes
  // pair 4, which is 00/00 in 1997.
  EXPECT_EQ(Compute(table, 1997)[5], (Resolved{0, 0}));
}

TEST(HolidayRules, FifteenthAndLaterInternalRecordsGetNoDate) {
  for (uint16_t year : {1995, 2026}) {
    // 700 records, the file limit, all Internal: records 0..13 take the 14 pairs. Year 2026 checks
    // the same limit for dates that come from MoveableFeasts rather than the stored rows.
    std::vector<HolidayStuff> table(700, Holiday("I", "I", 3));
    std::vector<Resolved> got = Compute(table, year);
    EXPECT_NE(got[13], (Resolved{0, 0})) << year;
    for (size_t i = 14; i < got.size(); ++i) ASSERT_EQ(got[i], (Resolved{0, 0})) << year << " record " << i + 1;
  }
}

TEST(HolidayRules, YearsBeyondTheListTakeTheMoveableFeasts) {
  std::vector<HolidayStuff> table(14, Holiday("I", "I", 3));
  std::vector<Resolved> got2026 = Compute(table, 2026);
  // Easter 2026 is 5 April, Rosh Hashanah 12 September.
  EXPECT_EQ(got2026[6], (Resolved{4, 5}));
  EXPECT_EQ(got2026[11], (Resolved{9, 12}));
  std::array<MonthDay, MoveableFeastCount> feasts = MoveableFeasts(1992);
  std::vector<Resolved> got1992 = Compute(table, 1992);
  for (int k = 0; k < MoveableFeastCount; ++k) EXPECT_EQ(got1992[k], (Resolved{feasts[k].Month, feasts[k].Day}));
  // Before the Gregorian reform and past 9999 there are none.
  for (uint16_t year : {1582, 10000}) {
    for (const Resolved& r : Compute(table, year)) EXPECT_EQ(r, (Resolved{0, 0})) << year;
  }
}

TEST(HolidayRules, FridayThe13th) {
  HolidayRuleState state(1995);
  // The record is kind 0 and switched off, yet its code still makes GetFTInfo collect the year's
  // Friday-the-13th dates into FTStr and count them in FTNum.
  GetFTInfo(state, std::vector<HolidayStuff>{Holiday("F", "Dv3074", 0, 0, 0, 0, 0, 0)});
  EXPECT_EQ(state.FTNum, 2);
  EXPECT_EQ(state.FTStr[0], "01/13");
  EXPECT_EQ(state.FTStr[1], "10/13");
  EXPECT_EQ(One(Holiday("F", "DV3074", 3), 1995), (Resolved{1, 13}));
  EXPECT_EQ(One(Holiday("F", "DV3074", 3), 1998), (Resolved{2, 13}));
  HolidayRuleState y1998(1998);
  GetFTInfo(y1998, std::vector<HolidayStuff>{Holiday("F", "DV3074", 3)});
  EXPECT_EQ(y1998.FTNum, 3);
  EXPECT_EQ(y1998.FTStr[2], "11/13");
  // Without a "DV3074" record nothing is looked for.
  HolidayRuleState none(1995);
  // The whole code is needed: DV307 does not match.
  GetFTInfo(none, std::vector<HolidayStuff>{Holiday("F", "DV307", 3)});
  EXPECT_EQ(none.FTNum, 0);
}

TEST(HolidayRules, WednesdayOfAprilsLastFullWeek) {
  // The week runs Sunday to Saturday. 30 April 1995 is a Sunday, so the last full week is 23..29
  // and its Wednesday is the 26th. In 1996, 30 April is a Tuesday, so the week is 21..27 and the
  // Wednesday is the 24th.
  const std::pair<uint16_t, uint16_t> cases[] = {{1993, 21}, {1994, 27}, {1995, 26}, {1996, 24}};
  for (auto [year, day] : cases) {
    HolidayRuleState state(year);
    EXPECT_EQ(GetSecDStr(state), MonthDayText(4, day)) << year;
    EXPECT_EQ(state.TempDate.Day, day);
    EXPECT_EQ(One(Holiday("S", "dv3225", 3), year), (Resolved{4, day}));
  }
}

}  // namespace
}  // namespace dorvex
