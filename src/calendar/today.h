#pragma once

#include <array>
#include <cstdint>

#include "calendar/holiday_record.h"

namespace dorvex {

/// Today's date as the run read it from the clock once at start-up.
struct TodayDate {
  uint16_t DYear = 0;
  uint16_t DMonth = 0;  // 1..12
  uint16_t DDay = 0;    // 1..31
  uint16_t DDOW = 0;    // 0 = Sunday .. 6 = Saturday
};

constexpr int TodaysMax = 20;
/// Today's holidays, whole records in file order; entry i (1-based) at [i - 1].
using TodaysList = std::array<HolidayStuff, TodaysMax>;

}  // namespace dorvex
