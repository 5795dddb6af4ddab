#include <map>

#include "checks/check.h"
#include "text/holiday_words.h"
#include "board/names.h"
#include "board/resolved_holidays.h"

namespace dorvex::ctl {

namespace {

constexpr int kOrdinaryPerDay = 10;  // the run takes at most this many by date on one day

std::string DayOfYear(const HolidayStuff& h, const std::string& year) {
  return MonthName(h.HData1) + " " + std::to_string(h.HData2) + ", " + year;
}

}  // namespace

void CheckResolvedDates(CheckScope& scope, const std::set<size_t>& reported, Problems& problems) {
  const DataFile& dat = scope.board.files.dat;
  if (!dat.present) return;
  std::string year = std::to_string(scope.year);
  std::map<std::pair<uint16_t, uint16_t>, int> taken;
  for (const DatedHoliday& d : ResolveYear(dat.bytes, scope.year)) {
    const HolidayStuff& h = d.holiday;
    if (h.OnOffSwitch != 1 || d.every_friday) continue;
    std::string place = RecordPlace(d.record, scope.board.holidays[d.record - 1]);
    if (!d.has_date && reported.count(d.record) == 0) {
      std::string hint = "correct its rule (dorvexctl show holidays), or switch it off";
      if (h.HolidayType == kHolidayDefault) hint = "a Default holiday has no date; give it a kind, or switch it off";
      if (h.HolidayType == kHolidayInternal) {
        hint = "the Internal dates leave it without a day in " + year + "; make it a Constant or Variable holiday";
      }
      problems.push_back({place, "is switched on but has no date in " + year + "; the run never takes it", hint});
    }
    // A Friday-the-13th holiday is taken by its own test, outside the limit of a day.
    if (!d.has_date || IsFridayThe13thCode(h)) continue;
    if (++taken[{h.HData1, h.HData2}] == kOrdinaryPerDay + 1) {
      problems.push_back({place, "is the 11th switched-on holiday on " + DayOfYear(h, year) +
                                     "; the run takes only the first 10 of a day",
                          "switch off the holidays of that day that matter least"});
    }
  }
}

}  // namespace dorvex::ctl
