#pragma once

#include <array>
#include <string>
#include <vector>

#include "calendar/holiday_record.h"

namespace dorvex::ctl {

/// What HData1..HData4 hold for one kind of holiday. show, export, the editor's help and the
/// tables in the README and the man page come from this one table.
struct HDataMeaning {
  uint8_t kind;
  std::array<const char*, 4> fields;
};

inline constexpr std::array<HDataMeaning, 6> kHDataMeanings = {{
    {0, {"not read: a Default record never falls on a day", "not read", "not read", "not read"}},
    {1, {"month, 1 to 12", "day of the month", "not read", "offset in days added to the date, -128 to 127"}},
    {2,
     {"month, 1 to 12", "weekday, 0 = Sunday to 6 = Saturday",
      "week: 1 to 4 = 1st to 4th, 5 = last; any other reads HData2 as a day of the month",
      "offset in days added to the date, -128 to 127"}},
    {3,
     {"not read: the date is the Nth of the 14 Internal dates, N the record's place among the "
      "Internal records (HolidayCode DV3074: Friday the 13th, DV3225: Wednesday of April's last "
      "full week)",
      "not read", "not read", "not read"}},
    {4, {"first month, 1 to 12", "first day", "last month, 1 to 12", "last day"}},
    {5, {"month, 1 to 12, or 0 for every month", "weekday, 0 = Sunday to 6 = Saturday", "not read", "not read"}},
}};


/// True for the code of the first Friday the 13th ("DV3074...", any letter case).
bool IsFridayThe13thCode(const HolidayStuff& h);
/// True for the code of the Wednesday of the last full week of April ("DV3225...").
bool IsAprilWednesdayCode(const HolidayStuff& h);

/// A record's rule in words, from its stored (unresolved) rule data: "December 25",
/// "last Monday of May, +1 day", "first Friday the 13th", "every day from 11/15 to 02/01",
/// "every Friday", "every Saturday of July", "no date". `internal_place` is
/// the record's place among the ordinary Internal records (1-based), 0 when not known.
std::string RuleInWords(const HolidayStuff& h, int internal_place = 0);

/// A Range's span as month/day texts, "11/15-02/01".
std::string RangeSpan(const HolidayStuff& h);

/// A Weekly's rule in few words, for lists: "every Fri", "every Sat in Jul".
std::string WeeklyShort(const HolidayStuff& h);

/// For a Range or Weekly record, its span or weekday rule for lists (RangeSpan, WeeklyShort);
/// empty for the other kinds.
std::string RecurringShort(const HolidayStuff& h);

/// For a Range or Weekly record, its kind and rule: "Range: every day from 11/15 to 02/01",
/// "Weekly: every Saturday of July"; empty for the other kinds.
std::string RecurringRule(const HolidayStuff& h);

/// Today's holidays as preview lists them: "Name (CODE)" each, a season or weekly record with
/// the rule that brings it today, separated by ", "; "none" when there are none.
std::string TodaysHolidaysText(const HolidayStuff* todays, int count);

/// What rule data field `field` (1..4, HData1..HData4) holds for the record's kind, with a
/// month or weekday value read: "first month, 1 to 12: November", "not read".
std::string RuleDataNote(const HolidayStuff& h, int field);

/// The place of each record among the ordinary Internal records (1-based; 0 for others).
std::vector<int> InternalPlaces(const std::vector<HolidayStuff>& records);

}  // namespace dorvex::ctl
