#pragma once

#include <array>

#include "calendar/holiday_record.h"
#include "settings/swap_record.h"

namespace dorvex {

/// Today's choice per swap entry, entry i (1-based) at [i - 1]: HolidayName holds the label,
/// HolidayCode the base name of the chosen screen (empty: nothing to install). An inactive
/// entry stays all zero.
using TypeOfDayList = std::array<HolidayStuff, SwapMax>;

}  // namespace dorvex
