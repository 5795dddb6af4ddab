#include "pictures/calendar_page.h"

#include <cstdio>
#include <map>

#include "board/names.h"
#include "board/resolved_holidays.h"
#include "calendar/date_math.h"
#include "calendar/holiday_rules.h"
#include "calendar/holiday_table.h"
#include "calendar/todays_holidays.h"
#include "pictures/page_writer.h"
#include "pictures/screen_pictures.h"
#include "text/display_text.h"
#include "text/holiday_words.h"

namespace dorvex::ctl {

namespace {

/// A holiday's day as the text calendar lists it, written out for the page: "12/25 Sat" for
/// a dated holiday, a season's span "11/15–02/01", a weekly record's rule "every Sunday",
/// "every Saturday of July".
std::string DayText(uint16_t year, const DatedHoliday& d) {
  const HolidayStuff& h = d.holiday;
  if (!d.has_date) return "no date";
  if (d.recurring && h.HolidayType == kHolidayRange) {
    std::string span = RangeSpan(h);
    size_t dash = span.find('-');
    return dash == std::string::npos ? span : span.replace(dash, 1, "\u2013");
  }
  if (d.recurring) return RuleInWords(h);
  char text[16];
  std::snprintf(text, sizeof text, "%02u/%02u ", h.HData1 % 100u, h.HData2 % 100u);
  return text + WeekdayName(GetDOW(DateTime{year, h.HData1, h.HData2, 0, 0, 0})).substr(0, 3);
}

std::string Anchor(size_t record) { return "record-" + std::to_string(record); }

/// The year's days, each with the holiday that the first holiday-enabled target of a run on
/// that day would take (the last one the run selects), and the legend of those holidays.
YearGrid YearAtAGlance(const std::vector<uint8_t>& dat_bytes, uint16_t year) {
  YearGrid grid;
  grid.year = year;
  grid.about = "Each day in the colour of the holiday or season that a target with Holidays on shows on it; "
               "a coloured day links to its holiday's pictures below.";
  std::vector<HolidayStuff> table = DecodeHolidayFile(dat_bytes);
  ComputeHolidayDates(table, year);
  std::map<std::string, int> entry_of;  // by record: name and code
  for (const TodayDate& today : DaysOfYear(year)) {
    YearGrid::Day day{static_cast<uint8_t>(today.DMonth), static_cast<uint8_t>(today.DDay),
                      static_cast<uint8_t>(today.DDOW % 7), -1};
    TodaysList todays{};
    int16_t count = 0;
    SelectTodays(table, today, todays, count);
    if (count > TodaysMax) count = TodaysMax;
    if (count > 0) {
      const HolidayStuff& shown = todays[static_cast<size_t>(count - 1)];
      // The record the holiday comes from: the last switched-on record with its code and name.
      size_t record = 0;
      for (size_t r = 0; r < table.size(); ++r) {
        if (table[r].OnOffSwitch == 1 && table[r].HolidayCode.Text() == shown.HolidayCode.Text() &&
            table[r].HolidayName.Text() == shown.HolidayName.Text()) {
          record = r + 1;
        }
      }
      std::string key = std::to_string(record);
      auto known = entry_of.find(key);
      if (known == entry_of.end()) {
        known = entry_of.emplace(key, static_cast<int>(grid.legend.size())).first;
        grid.legend.push_back({Shown(shown.HolidayName.Text()) + " (" + Shown(shown.HolidayCode.Text()) + ")",
                               Anchor(record)});
      }
      day.entry = known->second;
    }
    grid.days.push_back(day);
  }
  return grid;
}

}  // namespace

bool WriteCalendarPage(CtlContext& ctx, const BoardFiles& board, uint16_t year, const std::vector<DatedHoliday>& dated,
                       const std::string& dir) {
  INIStuff ini = SettingsOf(board.ini);
  std::vector<HolidayStuff> records = HolidayRecordsOf(board.dat);
  std::vector<int> internal_places = InternalPlaces(records);
  ScreenFinder finder(ini, ctx.files, ctx.list_archive);
  ScreenPictures pictures(ini, finder, ctx.files, ctx.read_member);
  std::vector<ScreenKind> kinds = ConfiguredKinds(ini);

  Page page;
  page.title = "Holidays of " + std::to_string(year) + " as a run resolves them (DORVEX.DAT)";
  // A record the year lists on several days (every Friday the 13th) is one holiday.
  std::map<size_t, size_t> block_of_record;
  for (const DatedHoliday& d : dated) {
    const HolidayStuff& h = d.holiday;
    std::string when = DayText(year, d);
    auto known = block_of_record.find(d.record);
    if (known != block_of_record.end()) {
      page.blocks[known->second].facts[0] += ", " + when;
      continue;
    }
    block_of_record.emplace(d.record, page.blocks.size());
    PageBlock block;
    block.anchor = Anchor(d.record);
    block.heading = Shown(h.HolidayName.Text()) + " (" + Shown(h.HolidayCode.Text()) + ")";
    block.facts.push_back((d.has_date && !d.recurring ? "on " : "") + when);
    const HolidayStuff& stored = d.record >= 1 && d.record <= records.size() ? records[d.record - 1] : h;
    int place = d.record >= 1 && d.record <= internal_places.size() ? internal_places[d.record - 1] : 0;
    block.facts.push_back("rule: " + RuleInWords(stored, place));
    block.facts.push_back("record " + std::to_string(d.record) + (h.OnOffSwitch == 1 ? ", on" : ", off (the run skips it)"));
    for (const ScreenKind& kind : kinds) block.shots.push_back(pictures.Picture(h.HolidayCode.Text(), kind));
    page.blocks.push_back(block);
  }
  if (!ini.ArchiveFile.IsEmpty() && finder.ArchiveUnusable()) {
    page.intro.push_back("The archive " + Quoted(finder.ArchiveName()) +
                         " is missing or unreadable; the run reports it for every screen.");
  }
  page.grid = YearAtAGlance(board.dat.bytes, year);
  return WritePage(ctx, dir, page, pictures.Files());
}

}  // namespace dorvex::ctl
