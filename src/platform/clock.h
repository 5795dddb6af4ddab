#pragma once

#include <cstdint>

namespace dorvex {

/// The local date and time of the system clock.
struct ClockReading {
  uint16_t year = 0;
  uint16_t month = 0;      // 1..12
  uint16_t day = 0;        // 1..31
  uint16_t day_of_week = 0;  // 0 = Sunday .. 6 = Saturday
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t hundredths = 0;
};

/// Reads the system clock once, in local time.
ClockReading ReadClock();

}  // namespace dorvex
