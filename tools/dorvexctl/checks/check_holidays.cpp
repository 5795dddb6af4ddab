/*
 * Checks the holiday records of DORVEX.DAT: each rule's values, the lengths of text fields, the
 * count of ordinary Internal records against the Internal dates, and holiday codes that are not
 * plain names. It then hands the set of records already reported to the resolved-date check.
 * HolidayValueProblems returns one record's value problems with places relative to that record, so
 * the loop here prefixes the record's place. Only the first HoliArrayLimit records are checked one
 * by one.
 */
#include <algorithm>
#include <array>

#include "calendar/moveable_feasts.h"
#include "checks/check.h"
#include "text/holiday_words.h"
#include "board/record_fields.h"

namespace dorvex::ctl {

namespace {

// The most days each month can have, 29 February included.
constexpr std::array<uint16_t, 13> kMostDays = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// An empty place gives the bare key, as HolidayValueProblems uses it; otherwise the key follows
// the place after a space.
void Report(Problems& problems, const std::string& place, const char* key, const std::string& what,
            const std::string& hint) {
  problems.push_back({place.empty() ? key : place + " " + key, what, hint});
}

void CheckRule(const std::string& place, const HolidayStuff& h, Problems& problems) {
  // For Constant and Variable kinds HData1 is the month. The day is checked against kMostDays only
  // once the month is valid, so the array is indexed only with 1 to 12.
  bool month_ok = h.HData1 >= 1 && h.HData1 <= 12;
  if ((h.HolidayType == kHolidayConstant || h.HolidayType == kHolidayVariable) && !month_ok) {
    Report(problems, place, "HData1", "month " + std::to_string(h.HData1) + " is impossible; the holiday never falls on a day",
           "write the month as 1 to 12");
  }
  if (h.HolidayType == kHolidayConstant && month_ok && (h.HData2 < 1 || h.HData2 > kMostDays[h.HData1])) {
    Report(problems, place, "HData2", "day " + std::to_string(h.HData2) + " is impossible in month " + std::to_string(h.HData1),
           "write a day of that month");
  }
  if (h.HolidayType == kHolidayVariable) {
    if (h.HData2 > 6) {
      Report(problems, place, "HData2", "weekday " + std::to_string(h.HData2) + " is impossible",
             "write 0 (Sunday) to 6 (Saturday)");
    }
    // Week numbers run 1 to 4 for the 1st to 4th week and 5 for the last; outside that range the
    // run reads the weekday field as a day of the month.
    if (h.HData3 < 1 || h.HData3 > 5) {
      Report(problems, place, "HData3", "week number " + std::to_string(h.HData3) +
                                            " is impossible; the run then reads the weekday as a day of the month",
             "write 1 to 4 for the 1st to 4th, 5 for the last; for a fixed date make it a Constant holiday");
    }
  }
  if (h.HolidayType == kHolidayRange) {
    const char* never = " is impossible; the season never falls on a day";
    if (h.HData1 < 1 || h.HData1 > 12) Report(problems, place, "HData1", "first month " + std::to_string(h.HData1) + never, "write the month as 1 to 12");
    if (h.HData2 < 1 || h.HData2 > 31) Report(problems, place, "HData2", "first day " + std::to_string(h.HData2) + never, "write the day as 1 to 31");
    if (h.HData3 < 1 || h.HData3 > 12) Report(problems, place, "HData3", "last month " + std::to_string(h.HData3) + never, "write the month as 1 to 12");
    if (h.HData4 < 1 || h.HData4 > 31) Report(problems, place, "HData4", "last day " + std::to_string(h.HData4) + never, "write the day as 1 to 31");
  }
  if (h.HolidayType == kHolidayWeekly) {
    const char* never = " is impossible; the weekly holiday never falls on a day";
    // For Weekly, month 0 means every month, so only values above 12 are reported.
    if (h.HData1 > 12) Report(problems, place, "HData1", "month " + std::to_string(h.HData1) + never, "write 1 to 12, or 0 for every month");
    if (h.HData2 > 6) Report(problems, place, "HData2", "weekday " + std::to_string(h.HData2) + never, "write 0 (Sunday) to 6 (Saturday)");
  }
  // Only kinds beyond kHolidayWeekly count as unknown here.
  if (h.HolidayType > kHolidayWeekly) {
    Report(problems, place, "HolidayType", "kind " + std::to_string(h.HolidayType) + " is unknown; the holiday never falls on a day",
           "write 1 (Constant), 2 (Variable), 3 (Internal), 4 (Range) or 5 (Weekly)");
  }
}

}  // namespace

Problems HolidayValueProblems(const HolidayStuff& h) {
  Problems problems;
  if (h.OnOffSwitch > 1) {
    Report(problems, "", "OnOffSwitch", "switch byte " + std::to_string(h.OnOffSwitch) + " counts as Off (only 1 is On)",
           "write 0 for Off or 1 for On");
  }
  CheckRule("", h, problems);
  return problems;
}

void CheckHolidays(CheckScope& scope, Problems& problems) {
  const BoardView& board = scope.board;
  const DataFile& dat = board.files.dat;
  // With the holiday stage on, a missing file ends this check early: there are no records to
  // examine.
  if (board.holiday_stage && !dat.present) {
    problems.push_back({"DORVEX.DAT", "missing; a run with an active target stops with \"Unable load holiday array!\" and installs nothing",
                        "put the holiday file here, or set HolidayFlag 0 on every swap entry"});
    return;
  }
  if (board.holiday_stage && dat.bytes.size() < kHolidaySize) {
    problems.push_back({"DORVEX.DAT", "holds no whole holiday record; the run stops with \"Unable to find any holidays!\"",
                        "export, add a [[holiday]] section and import"});
  }
  std::set<size_t> reported;  // records whose rule is already reported as impossible
  size_t ordinary_internal = 0;
  // Records past HoliArrayLimit are not checked one by one; their number is reported once after
  // the loop.
  size_t readable = std::min<size_t>(board.holidays.size(), HoliArrayLimit);
  for (size_t r = 0; r < readable; ++r) {
    const HolidayStuff& h = board.holidays[r];
    std::string place = RecordPlace(r + 1, h);
    LengthCheck lengths{place, problems};
    VisitHolidayFields(h, lengths);
    for (const Problem& p : HolidayValueProblems(h)) {
      problems.push_back({place + " " + p.place, p.what, p.hint});
      // A record whose rule is impossible is not reported again for having no date.
      if (p.place != "OnOffSwitch") reported.insert(r + 1);
    }
    // Friday-the-13th and April-Wednesday codes are not counted. With MoveableFeastCount at 14, as
    // the message states, the 15th ordinary Internal record and each later one join `reported`,
    // while the problem itself is written only at the 15th.
    if (h.HolidayType == kHolidayInternal && !IsFridayThe13thCode(h) && !IsAprilWednesdayCode(h)) {
      if (++ordinary_internal > static_cast<size_t>(MoveableFeastCount)) reported.insert(r + 1);
      if (ordinary_internal == static_cast<size_t>(MoveableFeastCount) + 1) {
        Report(problems, place, "HolidayType", "more ordinary Internal records than there are Internal dates (14); this one and every later one get no date",
               "make the later ones Constant or Variable holidays");
      }
    }
    // Codes are name-checked only for switched-on records that have a code, and only when the
    // board takes holidays.
    if (h.OnOffSwitch == 1 && board.takes_holidays && !h.HolidayCode.IsEmpty()) ReportUnsafeName(place + " HolidayCode", h.HolidayCode.Text(), problems);
  }
  if (board.holidays.size() > static_cast<size_t>(HoliArrayLimit)) {
    problems.push_back({"DORVEX.DAT", std::to_string(board.holidays.size()) + " records; the run reads only the first " +
                                          std::to_string(HoliArrayLimit),
                        "remove records so that at most 700 remain"});
  }
  CheckResolvedDates(scope, reported, problems);
}

}  // namespace dorvex::ctl
