#pragma once

#include <string>
#include <vector>

#include "calendar/holiday_record.h"

namespace dorvex::ctl {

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

/// What rule data field `field` (1..4, HData1..HData4) means in a Range or Weekly record, with
/// its value read: "first month: November", "not read"; empty for the other kinds.
std::string RuleDataNote(const HolidayStuff& h, int field);

/// The place of each record among the ordinary Internal records (1-based; 0 for others).
std::vector<int> InternalPlaces(const std::vector<HolidayStuff>& records);

}  // namespace dorvex::ctl
