/*
 * Places each holiday record on the days of one year using the run's own calendar code.
 * ResolveYear decodes the file and lets ComputeHolidayDates resolve the dates for the year. A
 * Range or Weekly record is tested against every day from DaysOfYear. Any other record is checked
 * through its resolved month and day with IsDayOfYear. Friday the 13th holidays get extra lines,
 * and a stable sort sets the final order.
 */
#include "board/resolved_holidays.h"

#include <algorithm>

#include "calendar/date_math.h"
#include "calendar/holiday_rules.h"
#include "calendar/holiday_table.h"
#include "calendar/recurring_holidays.h"
#include "text/holiday_words.h"

namespace dorvex::ctl {

bool IsDayOfYear(uint16_t year, uint16_t month, uint16_t day) {
  if (!IsValidMonth(month) || day < 1) return false;
  // February gains a day only in a leap year: 29 February is a day of 2024 but not of 2023.
  unsigned days = MonthInfo[month].mDays + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day <= days;
}

std::vector<TodayDate> DaysOfYear(uint16_t year) {
  std::vector<TodayDate> days;
  for (uint16_t month = 1; month <= 12; ++month) {
    // Each month's loop stops at the first day past that month's length.
    for (uint16_t day = 1; IsDayOfYear(year, month, day); ++day) {
      days.push_back({year, month, day, GetDOW(DateTime{year, month, day, 0, 0, 0})});
    }
  }
  return days;
}

std::vector<DatedHoliday> ResolveYear(const std::vector<uint8_t>& dat_bytes, uint16_t year) {
  std::vector<HolidayStuff> table = DecodeHolidayFile(dat_bytes);
  ComputeHolidayDates(table, year);
  std::vector<DatedHoliday> dated;
  const std::vector<TodayDate> days = DaysOfYear(year);
  for (size_t r = 0; r < table.size(); ++r) {
    const HolidayStuff& h = table[r];
    bool recurring = IsRecurringKind(h.HolidayType);
    if (recurring) {
      bool falls = false;
      // A recurring record gets a date when it falls on at least one day. The `||` stops calling
      // RecurringFallsOn after the first hit.
      for (const TodayDate& day : days) falls = falls || RecurringFallsOn(h, day.DMonth, day.DDay, day.DDOW);
      dated.push_back({r + 1, h, falls, false, true});
    } else {
      // The record number is 1-based. A record whose resolved month or day is not a real day of
      // the year has no date.
      dated.push_back({r + 1, h, IsDayOfYear(year, h.HData1, h.HData2), false});
    }
    if (!IsFridayThe13thCode(h)) continue;
    // The run takes such a holiday on every Friday the 13th, not only on its resolved date.
    for (uint16_t month = 1; month <= 12; ++month) {
      // The month already covered by the record's own resolved 13th is skipped, so that Friday is
      // not listed twice.
      bool resolved_date = !recurring && month == h.HData1 && h.HData2 == 13;
      if (GetDOW(DateTime{year, month, 13, 0, 0, 0}) != 5 || resolved_date) continue;
      HolidayStuff extra = h;
      extra.HData1 = month;
      extra.HData2 = 13;
      // The extra lines are dated and marked every_friday, never recurring.
      dated.push_back({r + 1, extra, true, true});
    }
  }
  std::stable_sort(dated.begin(), dated.end(), [](const DatedHoliday& a, const DatedHoliday& b) {
    // Dated lines come before undated ones, and undated ones follow file order. Among dated lines,
    // recurring ones come first in file order, then the others by month, day and record. For
    // example, records 3 and 1 both on 1 March list as 1, then 3.
    if (a.has_date != b.has_date) return a.has_date;
    if (!a.has_date) return a.record < b.record;
    if (a.recurring != b.recurring) return a.recurring;
    if (a.recurring) return a.record < b.record;
    if (a.holiday.HData1 != b.holiday.HData1) return a.holiday.HData1 < b.holiday.HData1;
    if (a.holiday.HData2 != b.holiday.HData2) return a.holiday.HData2 < b.holiday.HData2;
    return a.record < b.record;
  });
  return dated;
}

}  // namespace dorvex::ctl
