#pragma once

#include <vector>

#include "fakes/holiday_builders.h"

namespace dorvex::testing {

/// A season over the year's end, a weekly screen for every month and one for July only, a
/// season with an impossible month, and Christmas last, so that it wins over Winter on 12/25.
inline std::vector<HolidayStuff> SeasonHolidays() {
  return {Holiday("Winter", "WINTER", kHolidayRange, 11, 15, 2, 1),
          Holiday("Fridays", "FRIDAYS", kHolidayWeekly, 0, 5),
          Holiday("July Saturdays", "JULYSAT", kHolidayWeekly, 7, 6),
          Holiday("Month thirteen", "MONTH13", kHolidayRange, 13, 1, 13, 31),
          Holiday("Christmas", "XMAS", kHolidayConstant, 12, 25)};
}

}  // namespace dorvex::testing
