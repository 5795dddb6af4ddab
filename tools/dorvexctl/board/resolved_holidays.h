#pragma once

#include <cstdint>
#include <vector>

#include "calendar/holiday_record.h"

namespace dorvex::ctl {

/// One holiday placed on a day of a year, as the run resolves it.
struct DatedHoliday {
  size_t record = 0;          // 1-based, file order
  HolidayStuff holiday;       // with its resolved HData1 (month) and HData2 (day)
  bool has_date = false;      // false: the rules give it no day of the year
  bool every_friday = false;  // a further Friday the 13th on which the run takes it
};

/// Every record the run reads (the first 700), resolved for `year` by the run's own rules,
/// plus a line for each further Friday the 13th of a "DV3074" holiday; in date order, the
/// holidays without a date last.
std::vector<DatedHoliday> ResolveYear(const std::vector<uint8_t>& dat_bytes, uint16_t year);

/// True when month/day is a day of the year (29 February only in a leap year).
bool IsDayOfYear(uint16_t year, uint16_t month, uint16_t day);

}  // namespace dorvex::ctl
