#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/date_math.h"
#include "calendar/holiday_record.h"
#include "calendar/moveable_feasts.h"

namespace dorvex {

/// Code prefixes of the two computed Internal holidays, matched on the upper-cased code.
inline constexpr const char* FridayThe13thCode = "DV3074";   // the first Friday the 13th
inline constexpr const char* AprilWednesdayCode = "DV3225";  // Wednesday of April's last full week

/// The work state of one pass of the holiday rules over a table.
struct HolidayRuleState {
  explicit HolidayRuleState(uint16_t year) : DYear(year), Feasts(MoveableFeasts(year)) {}

  uint16_t DYear;
  /// The last date a rule computed.
  DateTime TempDate{};
  /// Bytes of the year's row already handed to ordinary Internal holidays.
  uint8_t InterPos = 0;
  /// This year's Friday-the-13ths as month/day texts, in month order, and their number.
  std::array<std::string, 4> FTStr{};
  uint8_t FTNum = 0;
  /// The moveable feasts of DYear, handed out for years that InternalList does not hold.
  std::array<MonthDay, MoveableFeastCount> Feasts;
};

/// "MM/DD", each number filled on the left with "0" (zero reads "00").
std::string MonthDayText(uint16_t month, uint16_t day);

/// Reads a month/day text back: characters 1-2 the month, 4-5 the day, each a decimal number
/// after leading blanks; a piece that is not a plain number (such as blanks) reads as 0.
void ReadMonthDayText(std::string_view text, uint16_t& month, uint16_t& day);

/// True when the upper-cased code of `holiday` begins with `prefix`.
bool HasCodePrefix(const HolidayStuff& holiday, std::string_view prefix);

/// Places a Variable holiday (month, weekday 0..6, week 1..4 or 5 = last, any other week:
/// the weekday read as the day, then the offset) in TempDate and returns its month/day
/// text. A month outside 1..12 gives 0/0 without touching the date routines.
std::string GetVaryHolidayStr(HolidayRuleState& state, uint16_t month, uint16_t dow, uint16_t week, int8_t offset);

/// The next ordinary Internal holiday's month/day text: the next pair of InternalList for
/// 1993..2000, the next moveable feast for other years from 1583 to 9999. Five blanks (0/0)
/// for the fifteenth and later ones and for years outside those ranges; advances InterPos.
std::string GetInternalHolidayStr(HolidayRuleState& state);

/// Fills FTStr and FTNum with DYear's Friday-the-13ths when some record of `table` has a
/// "DV3074" code; else leaves them empty.
void GetFTInfo(HolidayRuleState& state, std::span<const HolidayStuff> table);

/// "04/" and the day of the Wednesday of April's last full Sunday-to-Saturday week (21..27);
/// TempDate holds that date.
std::string GetSecDStr(HolidayRuleState& state);

/// Replaces every record's HData1 and HData2 by its month and day in `year` (0/0 for a
/// Default or unknown kind and for any date the rules cannot give). Range and Weekly records
/// keep their rule data (recurring_holidays.h); they do not move the Internal cursor.
void ComputeHolidayDates(std::span<HolidayStuff> table, uint16_t year);

}  // namespace dorvex
