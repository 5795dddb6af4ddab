/*
 * Finds today's holidays. It loads the holiday table, overwrites each record's date fields with
 * its day in today's year, then walks the records in file order and copies the matching,
 * switched-on ones into the fixed Todays list. The order matters: SelectTodays reads the HData
 * fields that ComputeHolidayDates has just rewritten, so selecting before resolving would compare
 * stale rule data.
 */
#include "calendar/todays_holidays.h"

#include <vector>

#include "calendar/holiday_rules.h"
#include "calendar/holiday_table.h"
#include "calendar/recurring_holidays.h"
#include "platform/halt.h"

namespace dorvex {

namespace {

bool IsFridayThe13th(const HolidayStuff& h, const TodayDate& today) {
  return HasCodePrefix(h, FridayThe13thCode) && h.OnOffSwitch == 1 && today.DDay == 13 && today.DDOW == 5;
}

}  // namespace

bool FallsOnDate(const HolidayStuff& h, const TodayDate& today) {
  if (IsRecurringKind(h.HolidayType)) return RecurringFallsOn(h, today.DMonth, today.DDay, today.DDOW);
  return h.HData1 == today.DMonth && h.HData2 == today.DDay;
}

void SelectTodays(std::span<const HolidayStuff> resolved, const TodayDate& today, TodaysList& todays,
                  int16_t& HolidayCount) {
  HolidayCount = 0;
  todays.fill(HolidayStuff{});
  for (const HolidayStuff& h : resolved) {
    bool take = false;
    // The Friday-the-13th test comes first and has the higher cap. Once 10 ordinary matches are
    // taken, other records stop matching, but a DV3074 record can still be added until 20 entries
    // are filled.
    if (IsFridayThe13th(h, today) && HolidayCount < TodaysMax) {
      take = true;
    } else if (FallsOnDate(h, today) && h.OnOffSwitch == 1 && HolidayCount < OrdinaryHolidayLimit) {
      take = true;
    }
    // HolidayCount is 0-based while counting, so after n matches it holds n and entry n sits at
    // todays[n - 1].
    if (take) todays[static_cast<size_t>(HolidayCount++)] = h;
  }
}

bool FindToday(DosServices& dos, const TodayDate& today, TodaysList& todays, int16_t& HolidayCount,
               std::string* why) {
  std::vector<HolidayStuff> table;
  if (!LoadHolidayArray(dos, table, why)) {
    CheckIo(dos.console.WriteLine("Unable load holiday array!"), "FindToday");
    return false;
  }
  ComputeHolidayDates(table, today.DYear);
  SelectTodays(table, today, todays, HolidayCount);
  // The table lives only for this stage.
  table.clear();
  table.shrink_to_fit();
  return true;
}

}  // namespace dorvex
