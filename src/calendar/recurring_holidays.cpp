/*
 * Decides whether a Range or Weekly holiday falls on a given day. Each test checks the record's
 * rule data first. A Weekly then matches on weekday and month; a Range compares (month, day) pairs
 * turned into single numbers.
 */
#include "calendar/recurring_holidays.h"

namespace dorvex {

namespace {

// The day bound is 31 for every month, so a Range that names 2/30 still passes as valid data.
bool IsMonthDay(int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

// (month, day) as one number that orders as the pair does.
int PairKey(int month, int day) { return month * 100 + day; }

}  // namespace

bool IsRecurringKind(uint8_t kind) { return kind == kHolidayRange || kind == kHolidayWeekly; }

bool HasValidRecurringData(const HolidayStuff& h) {
  if (h.HolidayType == kHolidayRange) return IsMonthDay(h.HData1, h.HData2) && IsMonthDay(h.HData3, h.HData4);
  if (h.HolidayType == kHolidayWeekly) return h.HData1 <= 12 && h.HData2 <= 6;
  return false;
}

bool RecurringFallsOn(const HolidayStuff& h, uint16_t month, uint16_t day, uint16_t dow) {
  if (!HasValidRecurringData(h)) return false;
  if (h.HolidayType == kHolidayWeekly) return (h.HData1 == 0 || h.HData1 == month) && h.HData2 == dow;
  int first = PairKey(h.HData1, h.HData2);
  int last = PairKey(h.HData3, h.HData4);
  int today = PairKey(month, day);
  if (first <= last) return first <= today && today <= last;
  // A Range whose last date comes before its first wraps over the new year. For example,
  // 12/20..1/5 gives first 1220 and last 105: 12/31 (1231) and 1/3 (103) match, and 6/1 (601) does
  // not.
  return today >= first || today <= last;  // over the year's end
}

}  // namespace dorvex
