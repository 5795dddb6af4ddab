#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "support/pstring.h"

namespace dorvex {

/// Holiday kinds. A Range (a season) and a Weekly holiday fall on many days of the year.
enum HolidayKind : uint8_t {
  kHolidayDefault = 0,
  kHolidayConstant = 1,
  kHolidayVariable = 2,
  kHolidayInternal = 3,
  kHolidayRange = 4,
  kHolidayWeekly = 5,
};

/// One holiday definition of DORVEX.DAT, 64 bytes; also the element of Todays and TypeOfDay.
struct HolidayStuff {
  Str<30> HolidayName;              // 0
  Str<8> HolidayCode;               // 31: base name of the holiday's screens
  std::array<uint8_t, 4> Filler0{}; // 40
  uint8_t AuthorLock = 0;           // 44: carried, never interpreted
  uint8_t OnOffSwitch = 0;          // 45: 1 = on
  uint8_t HolidayType = 0;          // 46: HolidayKind
  uint16_t HData1 = 0;              // 47: rule data; after resolution the month (not for Range, Weekly)
  uint16_t HData2 = 0;              // 49: rule data; after resolution the day (not for Range, Weekly)
  uint16_t HData3 = 0;              // 51
  int8_t HData4 = 0;                // 53: day offset (a Range's last day)
  std::array<uint8_t, 10> Filler{}; // 54

  friend bool operator==(const HolidayStuff&, const HolidayStuff&) = default;
};

constexpr size_t kHolidaySize = 64;
constexpr int HoliArrayLimit = 700;  // the most records the table addresses
using HolidayImage = std::array<uint8_t, kHolidaySize>;

HolidayStuff DecodeHoliday(std::span<const uint8_t, kHolidaySize> bytes);
HolidayImage EncodeHoliday(const HolidayStuff& holiday);

/// Display names of the kinds (index 0..5) and of the week numbers (index 1..5).
inline constexpr std::array<const char*, 6> HoliTypeList = {"Default",  "Constant", "Variable",
                                                            "Internal", "Range",    "Weekly"};
inline constexpr std::array<const char*, 6> WeekList = {"", "1st", "2nd", "3rd", "4th", "Last"};
/// Display names of a switch byte (0 and 1).
inline constexpr std::array<const char*, 2> OnOffNames = {"Off", "On"};

}  // namespace dorvex
