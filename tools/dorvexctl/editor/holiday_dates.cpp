/*
 * Gives each holiday record a short text for its date in one year. It encodes the records a run
 * reads into file bytes and passes them to ResolveYear, which resolves them as a run does.
 */
#include "editor/holiday_dates.h"

#include <cstdio>

#include "board/names.h"
#include "board/resolved_holidays.h"

namespace dorvex::ctl::editor {

std::vector<std::string> DatesInYear(const std::vector<HolidayStuff>& records, uint16_t year) {
  std::vector<std::string> dates(records.size(), "no date");
  // Records past HoliArrayLimit are not encoded, so they never get a date.
  for (size_t r = HoliArrayLimit; r < records.size(); ++r) dates[r] = "not used";
  std::vector<uint8_t> bytes;
  for (size_t r = 0; r < records.size() && r < HoliArrayLimit; ++r) {
    HolidayImage image = EncodeHoliday(records[r]);
    bytes.insert(bytes.end(), image.begin(), image.end());
  }
  std::vector<bool> dated(records.size(), false);
  for (const DatedHoliday& d : ResolveYear(bytes, year)) {
    // Record numbers are 1-based. A number out of range is skipped, and only the first dated
    // result for a record is shown.
    if (!d.has_date || d.record < 1 || d.record > records.size() || dated[d.record - 1]) continue;
    const HolidayStuff& h = d.holiday;
    char text[32];
    if (d.recurring && h.HolidayType == kHolidayRange) {
      std::snprintf(text, sizeof text, "%02u/%02u-%02u/%02u", h.HData1 % 100u, h.HData2 % 100u, h.HData3 % 100u,
                    static_cast<unsigned>(static_cast<uint8_t>(h.HData4)) % 100u);
    } else if (d.recurring) {
      std::snprintf(text, sizeof text, "every %.3s", WeekdayName(h.HData2).c_str());
    } else {
      std::snprintf(text, sizeof text, "%02u/%02u", h.HData1 % 100u, h.HData2 % 100u);
    }
    dates[d.record - 1] = text;
    dated[d.record - 1] = true;
  }
  return dates;
}

}  // namespace dorvex::ctl::editor
