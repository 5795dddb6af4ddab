#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/holiday_record.h"

namespace dorvex::testing {

/// A switched-on holiday of the given kind and rule data.
inline HolidayStuff Holiday(const std::string& name, const std::string& code, uint8_t kind, uint16_t d1 = 0,
                            uint16_t d2 = 0, uint16_t d3 = 0, int8_t d4 = 0, uint8_t on = 1) {
  HolidayStuff h;
  h.HolidayName.Assign(name);
  h.HolidayCode.Assign(code);
  h.OnOffSwitch = on;
  h.HolidayType = kind;
  h.HData1 = d1;
  h.HData2 = d2;
  h.HData3 = d3;
  h.HData4 = d4;
  return h;
}

/// The file image of the records, one after another.
inline std::vector<uint8_t> HolidayFileBytes(const std::vector<HolidayStuff>& holidays) {
  std::vector<uint8_t> bytes;
  for (const HolidayStuff& h : holidays) {
    HolidayImage image = EncodeHoliday(h);
    bytes.insert(bytes.end(), image.begin(), image.end());
  }
  return bytes;
}

}  // namespace dorvex::testing
