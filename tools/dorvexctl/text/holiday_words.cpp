/*
 * Puts holiday records into words for preview, giving long rules, short forms, notes on each HData
 * field, and a list of today's holidays. Ordinary Internal records are numbered by InternalPlaces,
 * and that number is passed to RuleInWords as internal_place to name the matching moveable feast.
 */
#include "text/holiday_words.h"

#include <cstdio>

#include "calendar/holiday_rules.h"
#include "calendar/recurring_holidays.h"
#include "calendar/moveable_feasts.h"
#include "board/names.h"
#include "text/display_text.h"

namespace dorvex::ctl {

namespace {

// An offset of 0 gives nothing, -1 gives ", -1 day", and 3 gives ", +3 days".
std::string OffsetInWords(int offset) {
  if (offset == 0) return "";
  std::string days = std::to_string(offset < 0 ? -offset : offset) + (offset == 1 || offset == -1 ? " day" : " days");
  return std::string(", ") + (offset < 0 ? "-" : "+") + days;
}

// Both numbers are zero-padded to two digits, so month 12 and day 5 give "12/05".
std::string MonthDay(int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d", month, day);
  return text;
}

// The rule is always stated, and data that can never fall is flagged rather than hidden.
std::string RangeInWords(const HolidayStuff& h) {
  std::string rule = "every day from " + MonthDay(h.HData1, h.HData2) + " to " + MonthDay(h.HData3, h.HData4);
  return HasValidRecurringData(h) ? rule : rule + " (impossible data: never falls)";
}

// An HData1 of 0 means the weekday in every month; otherwise HData1 names the month.
std::string WeeklyInWords(const HolidayStuff& h) {
  std::string rule = "every " + WeekdayName(h.HData2) + (h.HData1 == 0 ? "" : " of " + MonthName(h.HData1));
  return HasValidRecurringData(h) ? rule : rule + " (impossible data: never falls)";
}

}  // namespace

std::string RangeSpan(const HolidayStuff& h) { return MonthDay(h.HData1, h.HData2) + "-" + MonthDay(h.HData3, h.HData4); }

// Only the first three characters of the weekday and month names are kept.
std::string WeeklyShort(const HolidayStuff& h) {
  std::string rule = "every " + WeekdayName(h.HData2).substr(0, 3);
  return h.HData1 == 0 ? rule : rule + " in " + MonthName(h.HData1).substr(0, 3);
}

// Only range and weekly kinds have a short form; every other kind gives an empty text.
std::string RecurringShort(const HolidayStuff& h) {
  if (h.HolidayType == kHolidayRange) return RangeSpan(h);
  if (h.HolidayType == kHolidayWeekly) return WeeklyShort(h);
  return "";
}

// Non-recurring kinds give an empty text, which TodaysHolidaysText then leaves out.
std::string RecurringRule(const HolidayStuff& h) {
  if (!IsRecurringKind(h.HolidayType)) return "";
  return KindName(h.HolidayType) + ": " + RuleInWords(h);
}

// field is 1-based. The meanings table is indexed by kind, and kinds beyond the table get a note
// instead of a meaning.
std::string RuleDataNote(const HolidayStuff& h, int field) {
  if (h.HolidayType >= kHDataMeanings.size()) return "not read: the kind is unknown";
  std::string meaning = kHDataMeanings[h.HolidayType].fields[field - 1];
  auto kind = h.HolidayType;
  // The value read as a month or weekday, where the field holds one.
  if ((kind == kHolidayConstant || kind == kHolidayVariable || kind == kHolidayRange || kind == kHolidayWeekly) &&
      field == 1) {
    // For a weekly record, an HData1 of 0 reads as every month rather than as a month name.
    return meaning + (kind == kHolidayWeekly && h.HData1 == 0 ? ": every month" : ": " + MonthName(h.HData1));
  }
  if (kind == kHolidayRange && field == 3) return meaning + ": " + MonthName(h.HData3);
  if ((kind == kHolidayVariable || kind == kHolidayWeekly) && field == 2) return meaning + ": " + WeekdayName(h.HData2);
  return meaning;
}

bool IsFridayThe13thCode(const HolidayStuff& h) { return HasCodePrefix(h, FridayThe13thCode); }
bool IsAprilWednesdayCode(const HolidayStuff& h) { return HasCodePrefix(h, AprilWednesdayCode); }

std::string RuleInWords(const HolidayStuff& h, int internal_place) {
  switch (h.HolidayType) {
    case kHolidayConstant:
      return MonthName(h.HData1) + " " + std::to_string(h.HData2) + OffsetInWords(h.HData4);
    case kHolidayVariable: {
      std::string month = MonthName(h.HData1);
      std::string weekday = WeekdayName(h.HData2);
      std::string rule;
      // HData3 from 1 to 4 picks an ordinal from WeekList and 5 means the last such weekday. Any
      // other value makes the rule read HData2 as a day of the month.
      if (h.HData3 >= 1 && h.HData3 <= 4) {
        rule = std::string(WeekList[h.HData3]) + " " + weekday + " of " + month;
      } else if (h.HData3 == 5) {
        rule = "last " + weekday + " of " + month;
      } else {
        rule = month + " " + std::to_string(h.HData2) + " (week number " + std::to_string(h.HData3) +
               " reads the weekday as a day)";
      }
      return rule + OffsetInWords(h.HData4);
    }
    case kHolidayInternal:
      // The two special codes are checked before internal_place, because InternalPlaces gives
      // records carrying them place 0.
      if (IsFridayThe13thCode(h)) return "first Friday the 13th (taken on every Friday the 13th)";
      if (IsAprilWednesdayCode(h)) return "Wednesday of the last full week of April";
      // A place from 1 to MoveableFeastCount names a feast, a higher place has no date, and 0 or
      // less falls through to file order.
      if (internal_place >= 1 && internal_place <= MoveableFeastCount) {
        return "Internal date " + std::to_string(internal_place) + ": " + MoveableFeastNames[internal_place - 1];
      }
      if (internal_place > MoveableFeastCount) return "no date (beyond the 14 Internal dates)";
      return "the next Internal date in file order";
    case kHolidayRange:
      return RangeInWords(h);
    case kHolidayWeekly:
      return WeeklyInWords(h);
    default:
      return "no date";
  }
}

// Each record gets a place; only ordinary Internal records are numbered, from 1 in file order. For
// example, Internal, Constant, Internal with the Friday-the-13th code, Internal gives 1, 0, 0, 2.
std::vector<int> InternalPlaces(const std::vector<HolidayStuff>& records) {
  std::vector<int> places;
  int next = 0;
  for (const HolidayStuff& h : records) {
    bool ordinary = h.HolidayType == kHolidayInternal && !IsFridayThe13thCode(h) && !IsAprilWednesdayCode(h);
    places.push_back(ordinary ? ++next : 0);
  }
  return places;
}

std::string TodaysHolidaysText(const HolidayStuff* todays, int count) {
  // No holidays give "none".
  if (count == 0) return "none";
  std::string text;
  for (int h = 0; h < count; ++h) {
    // Each holiday reads as name (code; rule), with "; rule" left out for non-recurring kinds, and
    // holidays are joined by ", ".
    std::string rule = RecurringRule(todays[h]);
    text += (h == 0 ? "" : ", ") + Shown(todays[h].HolidayName.Text()) + " (" + Shown(todays[h].HolidayCode.Text()) +
            (rule.empty() ? "" : "; " + rule) + ")";
  }
  return text;
}

}  // namespace dorvex::ctl
