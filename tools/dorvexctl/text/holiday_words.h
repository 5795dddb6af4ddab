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
/// "last Monday of May, +1 day", "first Friday the 13th", "no date". `internal_place` is
/// the record's place among the ordinary Internal records (1-based), 0 when not known.
std::string RuleInWords(const HolidayStuff& h, int internal_place = 0);

/// The place of each record among the ordinary Internal records (1-based; 0 for others).
std::vector<int> InternalPlaces(const std::vector<HolidayStuff>& records);

}  // namespace dorvex::ctl
