/*
 * Turns a holiday record's stored rule into words. The type picks the form, and the HData fields
 * give the month, the day or weekday, the week and a day offset. Internal records are told apart
 * by a prefix of their code.
 */
#include "holiday_words.h"

#include "names.h"
#include "support/text.h"

namespace dorvex::ctl {

namespace {

std::string OffsetInWords(int offset) {
  // Example: 0 gives "", -1 gives ", -1 day", and 3 gives ", +3 days".
  if (offset == 0) return "";
  std::string days = std::to_string(offset < 0 ? -offset : offset) + (offset == 1 || offset == -1 ? " day" : " days");
  return std::string(", ") + (offset < 0 ? "-" : "+") + days;
}

bool CodeBeginsWith(const HolidayStuff& h, const char* prefix) {
  // rfind starting at position 0 can only match at the start of the code, so this is a prefix
  // test.
  return UpStr(h.HolidayCode.Text()).rfind(prefix, 0) == 0;
}

}  // namespace

bool IsFridayThe13thCode(const HolidayStuff& h) { return CodeBeginsWith(h, "DV3074"); }
bool IsAprilWednesdayCode(const HolidayStuff& h) { return CodeBeginsWith(h, "DV3225"); }

std::string RuleInWords(const HolidayStuff& h) {
  switch (h.HolidayType) {
    case kHolidayConstant:
      return MonthName(h.HData1) + " " + std::to_string(h.HData2) + OffsetInWords(h.HData4);
    case kHolidayVariable: {
      std::string month = MonthName(h.HData1);
      std::string weekday = WeekdayName(h.HData2);
      std::string rule;
      // An HData3 of 1 to 4 takes the week's word from WeekList, and 5 means the last week. Any
      // other value is written as a day of the month taken from HData2, with the week number
      // shown.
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
      if (IsFridayThe13thCode(h)) return "first Friday the 13th (taken on every Friday the 13th)";
      if (IsAprilWednesdayCode(h)) return "Wednesday of the last full week of April";
      return "next date of the built-in table (1993-2000 only)";
    // Any type other than the three above has no date.
    default:
      return "no date";
  }
}

}  // namespace dorvex::ctl
