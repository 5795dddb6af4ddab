/*
 * Lists the holidays of one year as the run resolves them from DORVEX.DAT, either as aligned text
 * or as JSON, and can also write an HTML page with their screens. CmdCalendar loads the board,
 * requires DORVEX.DAT, gets the dated records from ResolveYear and hands them to WriteText or
 * WriteJson. The small helpers format a record's month and day, its weekday and its day column.
 * Fixed dates read the month from HData1 and the day from HData2; a season also uses HData3 and
 * HData4 for its last month-day.
 */
#include <algorithm>
#include <cstdio>

#include "calendar/date_math.h"
#include "commands/commands.h"
#include "board/data_files.h"
#include "text/display_text.h"
#include "text/json_text.h"
#include "board/names.h"
#include "board/resolved_holidays.h"
#include "text/holiday_words.h"
#include "pictures/calendar_page.h"

namespace dorvex::ctl {

namespace {

// Zero-padded two digits of n modulo 100, so 7 gives "07" and 2024 gives "24".
std::string TwoDigits(unsigned n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02u", n % 100);
  return text;
}

/// "MM-DD" of a season's rule data as stored (the last day is a signed byte).
std::string MonthDash(int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d", month, day);
  return text;
}

// ISO date of a fixed-date record in year: 1995 with HData1 12 and HData2 25 gives "1995-12-25".
std::string IsoDate(uint16_t year, const HolidayStuff& h) {
  return std::to_string(year) + "-" + TwoDigits(h.HData1) + "-" + TwoDigits(h.HData2);
}

std::string Weekday(uint16_t year, const HolidayStuff& h) {
  // Weekday name of the record's date in year, through GetDOW with a midnight time.
  return WeekdayName(GetDOW(DateTime{year, h.HData1, h.HData2, 0, 0, 0}));
}

/// The day column: "12/25 Fri", a Range's span, a Weekly's rule, or "no date".
std::string When(uint16_t year, const DatedHoliday& d) {
  const HolidayStuff& h = d.holiday;
  if (!d.has_date) return "no date";
  if (d.recurring) return RecurringShort(h);
  // A dated record gives month/day and the weekday's first three letters; HData1 12 and HData2 25
  // in a year where that day is a Friday gives "12/25 Fri".
  return TwoDigits(h.HData1) + "/" + TwoDigits(h.HData2) + " " + Weekday(year, h).substr(0, 3);
}

void WriteText(std::ostream& out, uint16_t year, const std::vector<DatedHoliday>& dated) {
  out << "Holidays of " << year << " as a run resolves them (DORVEX.DAT)\n";
  // The day column is as wide as the longest When text plus two spaces, but at least 11, so "12/25
  // Fri" (9 characters) still gets a two-space gap.
  size_t width = 11;
  for (const DatedHoliday& d : dated) width = std::max(width, When(year, d).size() + 2);
  for (const DatedHoliday& d : dated) {
    const HolidayStuff& h = d.holiday;
    std::string when = When(year, d);
    std::string notes;
    // Any OnOffSwitch value but 1 counts as switched off, as in the JSON's "on" field.
    if (h.OnOffSwitch != 1) notes += "  (off)";
    if (d.every_friday) notes += "  (every Friday the 13th)";
    out << "  " << PadTo(when, width) << PadTo(Shown(h.HolidayCode.Text()), 10) << PadTo(Shown(h.HolidayName.Text()), 32)
        << "record " << d.record << notes << "\n";
  }
}

void WriteJson(std::ostream& out, uint16_t year, const std::vector<DatedHoliday>& dated) {
  out << "{\"year\": " << year << ", \"holidays\": [";
  for (size_t i = 0; i < dated.size(); ++i) {
    const DatedHoliday& d = dated[i];
    const HolidayStuff& h = d.holiday;
    // The first record opens on a new line and later ones follow a comma, so the array has no
    // trailing comma; an empty list prints as "[" and "]" on separate lines.
    out << (i == 0 ? "\n" : ",\n") << "  {\"record\": " << d.record << ", \"name\": " << JsonString(Shown(h.HolidayName.Text()))
        << ", \"code\": " << JsonString(Shown(h.HolidayCode.Text())) << ", \"on\": " << (h.OnOffSwitch == 1 ? "true" : "false")
        << ", \"date\": " << (d.has_date && !d.recurring ? JsonString(IsoDate(year, h)) : "null");
    if (d.recurring && h.HolidayType == kHolidayRange) {
      // A season: its first and last month-day, the last before the first when it runs over the year's end.
      out << ", \"weekday\": null, \"first\": " << JsonString(MonthDash(h.HData1, h.HData2))
          << ", \"last\": " << JsonString(MonthDash(h.HData3, h.HData4));
    } else if (d.recurring) {
      // A weekly rule: HData2 is the weekday and HData1 the month, where 0 gives a null month.
      out << ", \"weekday\": " << JsonString(WeekdayName(h.HData2))
          << ", \"month\": " << (h.HData1 == 0 ? "null" : std::to_string(h.HData1));
    } else {
      // A one-off date gets its weekday name; a record with no date gets null.
      out << ", \"weekday\": " << (d.has_date ? JsonString(Weekday(year, h)) : "null");
    }
    out << ", \"every_friday_13th\": " << (d.every_friday ? "true" : "false") << "}";
  }
  out << "\n]}\n";
}

}  // namespace

int CmdCalendar(CtlContext& ctx, int year, bool json, const std::string& html_dir) {
  BoardFiles board;
  // A failed read has already been reported on standard error by LoadBoard.
  if (!LoadBoard(ctx, board)) return kExitUsage;
  if (!board.dat.present) {
    ctx.err << "dorvexctl: no DORVEX.DAT here. Run dorvexctl in the board's Dorvex directory, or give -C DIR.\n";
    return kExitUsage;
  }
  // Resolving works on the raw bytes of DORVEX.DAT; the year is narrowed to uint16_t here and in
  // every use below.
  std::vector<DatedHoliday> dated = ResolveYear(board.dat.bytes, static_cast<uint16_t>(year));
  if (json) {
    WriteJson(ctx.out, static_cast<uint16_t>(year), dated);
  } else {
    WriteText(ctx.out, static_cast<uint16_t>(year), dated);
  }
  if (!html_dir.empty()) {
    // The page is written after the list, so a failed page still leaves the list printed but turns
    // the exit code into kExitUsage.
    if (!WriteCalendarPage(ctx, board, static_cast<uint16_t>(year), dated, html_dir)) return kExitUsage;
    // With --json standard output holds the list alone.
    (json ? ctx.err : ctx.out) << "Page written: " << html_dir << (html_dir.ends_with('/') ? "" : "/") << "index.html\n";
  }
  return kExitFine;
}

}  // namespace dorvex::ctl
