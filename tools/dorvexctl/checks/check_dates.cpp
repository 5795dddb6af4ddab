/*
 * Checks the holidays once their dates are worked out for the scope's year. The holiday file is
 * decoded again and its dates computed. Then every day of the year is walked as the run chooses
 * today's holidays, to find records that a crowded day drops. Season and weekly records are summed
 * per record rather than reported per day. Last, each switched-on record that ResolveYear leaves
 * without a date is reported, unless the holiday checks already reported its rule.
 */
#include <map>

#include "calendar/holiday_rules.h"
#include "calendar/holiday_table.h"
#include "calendar/recurring_holidays.h"
#include "calendar/todays_holidays.h"
#include "checks/check.h"
#include "text/holiday_words.h"
#include "board/names.h"
#include "board/resolved_holidays.h"

namespace dorvex::ctl {

namespace {

std::string DayOfYear(uint16_t month, uint16_t day, const std::string& year) {
  return MonthName(month) + " " + std::to_string(day) + ", " + year;
}

/// The days on which a Range or Weekly record finds the day's ten already taken.
struct Crowded {
  int days = 0;
  TodayDate first;
};

/// Follows the run's choice of today's holidays over every day of the year: reports the first
/// record a day drops, unless it is a season or weekly record; those are gathered in `crowded`.
void CheckDayLimits(const std::vector<HolidayStuff>& table, const CheckScope& scope, std::map<size_t, Crowded>& crowded,
                    Problems& problems) {
  std::string year = std::to_string(scope.year);
  for (const TodayDate& today : DaysOfYear(scope.year)) {
    // `taken` counts the holidays the run has accepted for this day; `reported` limits ordinary
    // drops to one problem per day.
    int taken = 0;
    bool reported = false;
    for (size_t r = 0; r < table.size(); ++r) {
      const HolidayStuff& h = table[r];
      if (h.OnOffSwitch != 1) continue;
      // A Friday-the-13th holiday is taken by its own test, beyond the ten of a day.
      bool friday13 = IsFridayThe13thCode(h) && today.DDay == 13 && today.DDOW == 5;
      // While fewer than TodaysMax are taken, a Friday-the-13th record on a Friday 13th is taken
      // without the date test; past that it falls through to the ordinary test below.
      if (friday13 && taken < TodaysMax) {
        ++taken;
        continue;
      }
      if (!FallsOnDate(h, today)) continue;
      // Ordinary records fill the day up to OrdinaryHolidayLimit and every later one is dropped;
      // for non-recurring kinds, only the first drop of a day is reported.
      if (taken < OrdinaryHolidayLimit) {
        ++taken;
      } else if (IsRecurringKind(h.HolidayType)) {
        // Crowded records are keyed by their 1-based number, and the first crowded day is kept for
        // the message.
        Crowded& c = crowded[r + 1];
        if (c.days++ == 0) c.first = today;
      } else if (!reported) {
        reported = true;
        problems.push_back({RecordPlace(r + 1, scope.board.holidays[r]),
                            "is the 11th switched-on holiday on " + DayOfYear(today.DMonth, today.DDay, year) +
                                "; the run takes only the first 10 of a day",
                            "switch off the holidays of that day that matter least"});
      }
    }
  }
}

}  // namespace

void CheckResolvedDates(CheckScope& scope, const std::set<size_t>& reported, Problems& problems) {
  const DataFile& dat = scope.board.files.dat;
  if (!dat.present) return;
  std::string year = std::to_string(scope.year);
  // The file's bytes are decoded into a local table, which ComputeHolidayDates then fills with
  // this year's dates.
  std::vector<HolidayStuff> table = DecodeHolidayFile(dat.bytes);
  ComputeHolidayDates(table, scope.year);
  std::map<size_t, Crowded> crowded;
  CheckDayLimits(table, scope, crowded, problems);
  for (const auto& [record, c] : crowded) {
    const HolidayStuff& h = scope.board.holidays[record - 1];
    // A Weekly record crowded out on 3 days reads "falls on 3 days of" the year "that already hold
    // 10 holidays (the first …)"; a Range record says "covers" instead.
    std::string days = std::to_string(c.days) + (c.days == 1 ? " day" : " days");
    std::string first = DayOfYear(c.first.DMonth, c.first.DDay, year);
    problems.push_back({RecordPlace(record, h),
                        std::string(h.HolidayType == kHolidayRange ? "covers " : "falls on ") + days + " of " + year +
                            (c.days == 1 ? " that already holds 10 holidays (" + first + ")"
                                         : " that already hold 10 holidays (the first " + first + ")") +
                            "; the run does not take it there",
                        "switch off holidays of those days that matter less, or move it before them in DORVEX.DAT"});
  }
  for (const DatedHoliday& d : ResolveYear(dat.bytes, scope.year)) {
    const HolidayStuff& h = d.holiday;
    // Every-Friday holidays, dated ones, and records already reported as impossible are skipped,
    // so a record gets at most one no-date problem.
    if (h.OnOffSwitch != 1 || d.every_friday || d.has_date || reported.count(d.record) != 0) continue;
    std::string hint = "correct its rule (dorvexctl show holidays), or switch it off";
    if (h.HolidayType == kHolidayDefault) hint = "a Default holiday has no date; give it a kind, or switch it off";
    if (h.HolidayType == kHolidayInternal) {
      hint = "the Internal dates leave it without a day in " + year + "; make it a Constant or Variable holiday";
    }
    problems.push_back({RecordPlace(d.record, scope.board.holidays[d.record - 1]),
                        "is switched on but has no date in " + year + "; the run never takes it", hint});
  }
}

}  // namespace dorvex::ctl
