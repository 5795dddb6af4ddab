#pragma once

#include <cstdint>

#include "calendar/holiday_record.h"

namespace dorvex {

// A Range falls on every day from its first (HData1 month, HData2 day) to its last (HData3
// month, HData4 day) date, both included, compared as (month, day) pairs; a last date before
// the first runs over the year's end. A Weekly falls on every HData2 weekday (0 = Sunday) of
// month HData1, or of every month when HData1 is 0. Both keep their rule data through the
// holiday rules, since no single day stands for them.

/// True for the kinds that fall on many days: Range and Weekly.
bool IsRecurringKind(uint8_t kind);

/// True when a Range's or Weekly's rule data lie within their ranges (Range: months 1..12,
/// days 1..31; Weekly: month 0..12, weekday 0..6). False for every other kind.
bool HasValidRecurringData(const HolidayStuff& h);

/// True when a Range or Weekly record with valid data falls on month/day, a day with weekday
/// `dow`. False for every other kind and for impossible data.
bool RecurringFallsOn(const HolidayStuff& h, uint16_t month, uint16_t day, uint16_t dow);

}  // namespace dorvex
