#pragma once

#include <cstdint>
#include <vector>

#include "calendar/holiday_record.h"
#include "calendar/today.h"

namespace dorvex::ctl {

/// One holiday placed on a day of a year, as the run resolves it.
struct DatedHoliday {
  size_t record = 0;          // 1-based, file order
  HolidayStuff holiday;       // with its resolved HData1 (month) and HData2 (day)
  bool has_date = false;      // false: the rules give it no day of the year
  bool every_friday = false;  // a further Friday the 13th on which the run takes it
  bool recurring = false;     // a Range or Weekly record, listed once with its rule data
};

/// Every record the run reads (the first 700), resolved for `year` by the run's own rules,
/// plus a line for each further Friday the 13th of a "DV3074" holiday. The Range and Weekly
/// records that fall on some day of the year come first, in file order, with their rule
/// data; then the others in date order; the holidays without a date last.
std::vector<DatedHoliday> ResolveYear(const std::vector<uint8_t>& dat_bytes, uint16_t year);

/// Every day of `year` in order, with its weekday.
std::vector<TodayDate> DaysOfYear(uint16_t year);

/// True when month/day is a day of the year (29 February only in a leap year).
bool IsDayOfYear(uint16_t year, uint16_t month, uint16_t day);

}  // namespace dorvex::ctl
