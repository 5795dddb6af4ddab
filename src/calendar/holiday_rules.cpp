/*
 * Turns each holiday record's rule into a month and day of one year, written back into HData1 and
 * HData2. ComputeHolidayDates builds the state for the year, collects the Friday-the-13th dates
 * when some record asks for them, resets the internal-list cursor and then resolves the records in
 * table order. That order matters, because each Internal record without a special code takes the
 * next pair from the internal list.
 */
#include "calendar/holiday_rules.h"

#include "calendar/internal_list.h"
#include "support/num2str.h"
#include "support/text.h"

namespace dorvex {

namespace {

constexpr const char* kNoDate = "     ";

std::string TwoDigits(uint8_t kind, uint16_t value) { return PadL(Num2Str(kind, value), 2, '0'); }

// Leading blanks are trimmed; an empty piece or any non-digit gives 0, so the blanks of kNoDate
// read as month 0 and day 0.
uint16_t ReadPiece(std::string_view piece) {
  std::string digits = LTrim(piece);
  if (digits.empty()) return 0;
  uint16_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = static_cast<uint16_t>(value * 10 + (c - '0'));
  }
  return value;
}

// (a - b) mod 7, taken in 0..6.
uint16_t WeekdayDistance(uint16_t a, uint16_t b) { return static_cast<uint16_t>((a % 7 + 7 - b % 7) % 7); }

// The negation is done in int, so an offset of -128 moves back 128 days.
void ApplyOffset(DateTime& date, int8_t offset) {
  if (offset > 0) AddDate(date, static_cast<uint16_t>(offset));
  if (offset < 0) MinusDate(date, static_cast<uint16_t>(-offset));
}

DateTime StartDate(uint16_t year, uint16_t month, uint16_t day) {
  DateTime date{};
  date.Year = year;
  date.Month = month;
  date.Day = day;
  return date;
}

// On return HData1 and HData2 hold a month and day, or 0 and 0 when there is no date; Range and
// Weekly records keep their rule data.
void Resolve(HolidayRuleState& state, HolidayStuff& h) {
  switch (h.HolidayType) {
    case kHolidayConstant:
      // A month outside 1..12 has no length to move by; such a record never falls on a day.
      if (!IsValidMonth(h.HData1)) {
        h.HData1 = h.HData2 = 0;
        return;
      }
      // A Constant 12/31 with offset 1 becomes 1/1, because AddDate carries into January and the
      // year is dropped.
      state.TempDate = StartDate(state.DYear, h.HData1, h.HData2);
      ApplyOffset(state.TempDate, h.HData4);
      h.HData1 = state.TempDate.Month;
      h.HData2 = state.TempDate.Day;
      return;
    case kHolidayVariable:
      GetVaryHolidayStr(state, h.HData1, h.HData2, h.HData3, h.HData4);
      h.HData1 = state.TempDate.Month;
      h.HData2 = state.TempDate.Day;
      return;
    case kHolidayInternal:
      if (HasCodePrefix(h, FridayThe13thCode)) {
        ReadMonthDayText(state.FTStr[0], h.HData1, h.HData2);
      } else if (HasCodePrefix(h, AprilWednesdayCode)) {
        GetSecDStr(state);
        h.HData1 = 4;
        h.HData2 = state.TempDate.Day;
      } else {
        // Each such record consumes the next pair, so its date depends on how many of them come
        // before it in the table.
        ReadMonthDayText(GetInternalHolidayStr(state), h.HData1, h.HData2);
      }
      return;
    case kHolidayRange:
    case kHolidayWeekly:
      // They fall on many days: the rule data stay for the choice of today's holidays.
      return;
    default:
      h.HData1 = h.HData2 = 0;
      return;
  }
}

}  // namespace

std::string MonthDayText(uint16_t month, uint16_t day) {
  return TwoDigits(aWord, month) + "/" + TwoDigits(aWord, day);
}

void ReadMonthDayText(std::string_view text, uint16_t& month, uint16_t& day) {
  month = ReadPiece(text.substr(0, 2));
  day = text.size() > 3 ? ReadPiece(text.substr(3, 2)) : 0;
}

bool HasCodePrefix(const HolidayStuff& holiday, std::string_view prefix) {
  return UpStr(holiday.HolidayCode.Text()).rfind(prefix, 0) == 0;
}

std::string GetVaryHolidayStr(HolidayRuleState& state, uint16_t month, uint16_t dow, uint16_t week, int8_t offset) {
  // A month outside 1..12 has no days to search; such a record never falls on a day.
  state.TempDate = StartDate(state.DYear, IsValidMonth(month) ? month : 0, 0);
  if (!IsValidMonth(month)) return MonthDayText(0, 0);
  if (week >= 1 && week <= 4) {
    uint8_t first = GetDOW(StartDate(state.DYear, month, 1));
    // The nth weekday: if the 1st is a Tuesday (2) and dow is Monday (1), week 2 gives 1 + 6 + 7 =
    // 14.
    state.TempDate.Day = static_cast<uint16_t>(1 + WeekdayDistance(dow, first) + 7 * (week - 1));
  } else if (week == 5) {
    // February is searched from its 28th even in a leap year.
    uint16_t last = MonthInfo[month].mDays;
    uint8_t last_dow = GetDOW(StartDate(state.DYear, month, last));
    // Steps back from the last day to the wanted weekday: a Wednesday 31st (3) with dow Friday (5)
    // gives 31 - 5 = 26.
    state.TempDate.Day = static_cast<uint16_t>(last - WeekdayDistance(last_dow, dow));
  } else {
    // Any other week value uses dow directly as the day of the month.
    state.TempDate.Day = dow;
  }
  ApplyOffset(state.TempDate, offset);
  return MonthDayText(state.TempDate.Month, state.TempDate.Day);
}

std::string GetInternalHolidayStr(HolidayRuleState& state) {
  uint16_t year = state.DYear;
  // Past the fourteenth pair there is no date; the cursor stays so it can never run off.
  if (state.InterPos + 2 > InternalRowSize) return kNoDate;
  uint8_t month = 0;
  uint8_t day = 0;
  if (year >= InternalListFirstYear && year <= InternalListLastYear) {
    const auto& row = InternalList[year - InternalListFirstYear];
    month = row[state.InterPos];
    day = row[state.InterPos + 1];
  } else if (year >= FeastYearFirst && year <= FeastYearLast) {
    const MonthDay& feast = state.Feasts[state.InterPos / 2];
    month = feast.Month;
    day = feast.Day;
  } else {
    return kNoDate;
  }
  state.InterPos = static_cast<uint8_t>(state.InterPos + 2);
  return TwoDigits(aByte, month) + "/" + TwoDigits(aByte, day);
}

void GetFTInfo(HolidayRuleState& state, std::span<const HolidayStuff> table) {
  state.FTNum = 0;
  state.FTStr = {};
  bool wanted = false;
  for (const HolidayStuff& h : table) {
    if (HasCodePrefix(h, FridayThe13thCode)) {
      wanted = true;
      break;
    }
  }
  if (!wanted) return;
  for (uint16_t month = 1; month <= 12; ++month) {
    // A year has at most three; the list holds four.
    if (GetDOW(StartDate(state.DYear, month, 13)) == 5 && state.FTNum < state.FTStr.size()) {
      state.FTStr[state.FTNum++] = TwoDigits(aWord, month) + "/13";
    }
  }
}

std::string GetSecDStr(HolidayRuleState& state) {
  state.TempDate = StartDate(state.DYear, 4, 30);
  uint8_t dow = GetDOW(state.TempDate);
  // This always lands on a Wednesday from the 21st to the 27th: April 30 on a Wednesday (3) gives
  // 23.
  state.TempDate.Day = dow == 6 ? 27 : static_cast<uint16_t>(26 - dow);
  return "04/" + TwoDigits(aWord, state.TempDate.Day);
}

void ComputeHolidayDates(std::span<HolidayStuff> table, uint16_t year) {
  HolidayRuleState state(year);
  GetFTInfo(state, table);
  // The cursor is reset here so that the walk starts at the first pair.
  state.InterPos = 0;
  for (HolidayStuff& h : table) Resolve(state, h);
}

}  // namespace dorvex
