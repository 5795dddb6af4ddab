/*
 * Fills a ClockReading from the POSIX real-time clock in local time, turning tm's zero-based month
 * and years-since-1900 into calendar values and the nanosecond part into hundredths.
 */
#include <ctime>

#include "platform/clock.h"

namespace dorvex {

ClockReading ReadClock() {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  time_t seconds = now.tv_sec;
  struct tm local;
  localtime_r(&seconds, &local);
  ClockReading r;
  r.year = static_cast<uint16_t>(local.tm_year + 1900);
  r.month = static_cast<uint16_t>(local.tm_mon + 1);
  r.day = static_cast<uint16_t>(local.tm_mday);
  r.day_of_week = static_cast<uint16_t>(local.tm_wday);
  r.hour = static_cast<uint16_t>(local.tm_hour);
  r.minute = static_cast<uint16_t>(local.tm_min);
  r.second = static_cast<uint16_t>(local.tm_sec);
  // Hundredths are whole nanoseconds divided by ten million, so 999,999,999 ns gives 99 and never
  // 100.
  r.hundredths = static_cast<uint16_t>(now.tv_nsec / 10000000);
  return r;
}

}  // namespace dorvex
