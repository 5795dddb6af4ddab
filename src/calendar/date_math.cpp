#include "calendar/date_math.h"

#include <cstddef>

namespace dorvex {

uint8_t GetDOW(DateTime date) {
  uint32_t y = date.Year;
  uint32_t m = date.Month;
  uint32_t d = date.Day;
  if (m == 1 || m == 2) {
    m += 12;
    y = static_cast<uint16_t>(y - 1);  // a Word, as the year field is
  }
  uint32_t c = y / 100;
  uint32_t k = y % 100;
  // The sum is at least 1 for every month value, so the subtraction cannot wrap.
  return static_cast<uint8_t>((d + (26 * (m + 1)) / 10 + k + k / 4 + c / 4 + 5 * c - 1) % 7);
}

bool IsLeapYear(uint16_t year) {
  if (year % 4 != 0) return false;
  if (year % 4000 == 0) return false;
  if (year % 100 != 0) return true;
  return year % 400 == 0;
}

void AddDate(DateTime& date, uint16_t days) {
  // The month is looked up before anything moves; an unknown month has no length to walk by.
  if (!IsValidMonth(date.Month)) return;
  bool leap = IsLeapYear(date.Year);
  uint16_t extra = (leap && date.Month == 2) ? 1 : 0;
  date.Day = static_cast<uint16_t>(date.Day + days);
  for (;;) {
    uint16_t length = static_cast<uint16_t>(MonthInfo[date.Month].mDays + extra);
    if (date.Day <= length) break;
    date.Day = static_cast<uint16_t>(date.Day - length);
    if (date.Month >= 12) {
      date.Month = 1;
      date.Year = static_cast<uint16_t>(date.Year + 1);
      leap = IsLeapYear(date.Year);
    } else {
      ++date.Month;
    }
    extra = (leap && date.Month == 2) ? 1 : 0;
  }
}

void MinusDate(DateTime& date, uint16_t days) {
  if (!IsValidMonth(date.Month)) return;
  int16_t y = static_cast<int16_t>(date.Year);
  int16_t m = static_cast<int16_t>(date.Month);
  int16_t d = static_cast<int16_t>(date.Day);
  bool leap = IsLeapYear(date.Year);
  for (uint16_t i = 0; i < days; ++i) {
    --d;
    if (d >= 1) continue;
    if (m > 1) {
      --m;
    } else {
      m = 12;
      --y;
      leap = IsLeapYear(static_cast<uint16_t>(y));
    }
    d = static_cast<int16_t>(MonthInfo[static_cast<std::size_t>(m)].mDays + ((leap && m == 2) ? 1 : 0));
  }
  date.Year = static_cast<uint16_t>(y);
  date.Month = static_cast<uint16_t>(m);
  date.Day = static_cast<uint16_t>(d);
}

}  // namespace dorvex
