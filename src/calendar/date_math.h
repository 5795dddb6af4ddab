#pragma once

#include <array>
#include <cstdint>

namespace dorvex {

/// The date record the date routines take; only Year, Month and Day are read or written,
/// the time fields are carried unchanged.
struct DateTime {
  uint16_t Year = 0;
  uint16_t Month = 0;  // 1 = January .. 12
  uint16_t Day = 0;    // from 1
  uint16_t Hour = 0;
  uint16_t Min = 0;
  uint16_t Sec = 0;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// A plain date, laid out as the first three fields of DateTime.
struct DateType {
  uint16_t Year = 0;
  uint16_t Month = 0;
  uint16_t Day = 0;
};

/// One month: its name and its length in a common year.
struct MonthType {
  const char* mName;
  uint8_t mDays;
};

/// The months, indexed 1..12 (index 0 is no month). February counts 28 days: the rules that
/// need the leap day add it themselves.
inline constexpr std::array<MonthType, 13> MonthInfo = {{{"", 0},
                                                         {"January", 31},
                                                         {"February", 28},
                                                         {"March", 31},
                                                         {"April", 30},
                                                         {"May", 31},
                                                         {"June", 30},
                                                         {"July", 31},
                                                         {"August", 31},
                                                         {"September", 30},
                                                         {"October", 31},
                                                         {"November", 30},
                                                         {"December", 31}}};

/// Day names in the numbering of GetDOW (0 = Sunday); index 7 is empty.
inline constexpr std::array<const char*, 8> DOWInfo = {"Sunday",   "Monday", "Tuesday",  "Wednesday",
                                                       "Thursday", "Friday", "Saturday", ""};

/// True for a month that MonthInfo holds (1..12).
inline bool IsValidMonth(uint16_t month) { return month >= 1 && month <= 12; }

/// Day of the week of a Gregorian date, 0 = Sunday .. 6 = Saturday (Zeller's congruence).
/// Any month value is accepted; the result means something only for months 1..12.
uint8_t GetDOW(DateTime date);

/// Gregorian leap year, except that multiples of 4000 are common years.
bool IsLeapYear(uint16_t year);

/// Moves the date `days` days on, a month at a time; a day beyond its month's length is
/// carried into the following months even when `days` is 0. A month outside 1..12 leaves
/// the date as it is.
void AddDate(DateTime& date, uint16_t days);

/// Moves the date `days` days back, a day at a time; a day beyond its month's length is not
/// normalised. A month outside 1..12 leaves the date as it is.
void MinusDate(DateTime& date, uint16_t days);

}  // namespace dorvex
