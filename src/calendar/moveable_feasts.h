#pragma once

#include <array>
#include <cstdint>

namespace dorvex {

/// A day of some year: month 1..12 and day, or 0/0 for no day.
struct MonthDay {
  uint8_t Month = 0;
  uint8_t Day = 0;
  friend bool operator==(const MonthDay&, const MonthDay&) = default;
};

/// The number of moveable feasts that the ordinary Internal holidays take in file order.
constexpr int MoveableFeastCount = 14;
/// The years for which the feasts are computed.
constexpr uint16_t FeastYearFirst = 1583;
constexpr uint16_t FeastYearLast = 9999;

/// The feasts' names, in the order the ordinary Internal holidays receive them.
inline constexpr std::array<const char*, MoveableFeastCount> MoveableFeastNames = {
    "Mardi Gras",    "Ash Wednesday",   "Palm Sunday", "Passover",      "Maundy Thursday",
    "Good Friday",   "Easter Sunday",   "Rogation Sunday", "Ascension", "Pentecost",
    "Trinity Sunday", "Rosh Hashanah", "Yom Kippur",  "Hanukkah"};

/// Gregorian Easter Sunday of `year` (Meeus/Jones/Butcher); 0/0 outside 1583..9999.
MonthDay EasterSunday(uint16_t year);

/// The Gregorian day of 1 Tishrei (Rosh Hashanah) that falls in `year`; 0/0 outside
/// 1583..9999.
MonthDay RoshHashanah(uint16_t year);

/// The fourteen feasts of `year` in the order of MoveableFeastNames, the Jewish ones on
/// their first full day (15 Nisan, 1 and 10 Tishrei, 25 Kislev); all 0/0 outside
/// 1583..9999. Hanukkah is the 25 Kislev that falls in `year`: from the 31st century on
/// it may be January's, or 0/0 in a year that holds none.
std::array<MonthDay, MoveableFeastCount> MoveableFeasts(uint16_t year);

}  // namespace dorvex
