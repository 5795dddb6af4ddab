#pragma once

#include <string>

#include "calendar/holiday_record.h"

namespace dorvex::ctl {

/// True for the code of the first Friday the 13th ("DV3074...", any letter case).
bool IsFridayThe13thCode(const HolidayStuff& h);
/// True for the code of the Wednesday of the last full week of April ("DV3225...").
bool IsAprilWednesdayCode(const HolidayStuff& h);

/// A record's rule in words, from its stored (unresolved) rule data: "December 25",
/// "last Monday of May, +1 day", "first Friday the 13th", "no date".
std::string RuleInWords(const HolidayStuff& h);

}  // namespace dorvex::ctl
