#include "board/names.h"

#include <array>

#include "calendar/date_math.h"
#include "calendar/holiday_record.h"
#include "text/display_text.h"
#include "rotation/board_codes.h"

namespace dorvex::ctl {

std::string SwitchName(uint8_t value) {
  if (value <= 1) return OnOffNames[value];
  return "Off: only 1 is On";
}

std::string SequenceName(uint8_t value) { return value == 0 ? "Random" : "Sequential"; }

std::string KindName(uint8_t value) {
  if (value < HoliTypeList.size()) return HoliTypeList[value];
  return "unknown kind " + std::to_string(value);
}

std::string ClrScrName(uint8_t value) {
  if (value < ClrScrNames.size()) return Shown(ClrScrNames[value]);
  return "no such choice: the run adds @CLS@";
}

std::string PauseScrName(uint8_t value) {
  if (value < PauseScrNames.size()) return Shown(PauseScrNames[value]);
  return "no such choice: no pause code";
}

std::string MonthName(unsigned month) {
  if (month >= 1 && month <= 12) return MonthInfo[month].mName;
  return "month " + std::to_string(month);
}

std::string WeekdayName(unsigned day_of_week) {
  if (day_of_week <= 6) return DOWInfo[day_of_week];
  return "weekday " + std::to_string(day_of_week);
}

}  // namespace dorvex::ctl
