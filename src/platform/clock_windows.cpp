#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"

namespace dorvex {

namespace {

#ifdef DORVEX_TEST_CLOCK
/// The test build's stand-in for the system clock (Wine takes no faked time): DORVEX_TEST_CLOCK
/// as "YYYY-MM-DD HH:MM:SS"; false when it is not set. The programs shipped have no such thing.
bool TestClock(SYSTEMTIME* local) {
  const char* value = std::getenv("DORVEX_TEST_CLOCK");
  if (value == nullptr) return false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (std::sscanf(value, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) < 3) return false;
  *local = SYSTEMTIME{};
  local->wYear = static_cast<WORD>(year);
  local->wMonth = static_cast<WORD>(month);
  local->wDay = static_cast<WORD>(day);
  local->wHour = static_cast<WORD>(hour);
  local->wMinute = static_cast<WORD>(minute);
  local->wSecond = static_cast<WORD>(second);
  // The day of the week, by a round trip through a file time.
  FILETIME time;
  if (SystemTimeToFileTime(local, &time)) FileTimeToSystemTime(&time, local);
  return true;
}
#else
bool TestClock(SYSTEMTIME*) { return false; }
#endif

}  // namespace

ClockReading ReadClock() {
  SYSTEMTIME local;
  if (!TestClock(&local)) GetLocalTime(&local);
  ClockReading r;
  r.year = local.wYear;
  r.month = local.wMonth;
  r.day = local.wDay;
  r.day_of_week = local.wDayOfWeek;
  r.hour = local.wHour;
  r.minute = local.wMinute;
  r.second = local.wSecond;
  r.hundredths = static_cast<uint16_t>(local.wMilliseconds / 10);
  return r;
}

}  // namespace dorvex
