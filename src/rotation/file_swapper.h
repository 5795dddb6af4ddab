#pragma once

#include <cstdint>

#include "calendar/today.h"
#include "platform/files/file_system.h"
#include "rotation/type_of_day.h"
#include "settings/swap_record.h"
#include "support/random_source.h"

namespace dorvex {

/// Chooses today's screen for every active entry into `TypeOfDay` (inactive entries stay all
/// zero). A holiday-enabled entry takes Todays[HolidayCount] while HolidayCount > 0 and counts
/// it down, keeping its LastDone; every other active entry moves LastDone on among its n
/// non-empty names, at random (never the same position twice when n > 1) or in sequence
/// (back to 1 after n).
void ChooseScreens(SwapStuff& swap, const TodaysList& todays, int16_t& HolidayCount, RandomSource& random,
                   TypeOfDayList& TypeOfDay);

/// ChooseScreens, then writes the swap list back to DORVEX.SWP (failures end the run).
void FileSwapper(FileSystem& files, SwapStuff& swap, const TodaysList& todays, int16_t& HolidayCount,
                 RandomSource& random, TypeOfDayList& TypeOfDay);

}  // namespace dorvex
