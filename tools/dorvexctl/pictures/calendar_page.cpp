#include "pictures/calendar_page.h"

#include <cstdio>
#include <map>

#include "board/names.h"
#include "calendar/date_math.h"
#include "pictures/page_writer.h"
#include "pictures/screen_pictures.h"
#include "text/display_text.h"
#include "text/holiday_words.h"

namespace dorvex::ctl {

namespace {

/// "12/25 Sat", as the text lists a date.
std::string DayText(uint16_t year, const HolidayStuff& h) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u/%02u ", h.HData1 % 100u, h.HData2 % 100u);
  return text + WeekdayName(GetDOW(DateTime{year, h.HData1, h.HData2, 0, 0, 0})).substr(0, 3);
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
    std::string when = d.has_date ? DayText(year, h) : "no date";
    auto known = block_of_record.find(d.record);
    if (known != block_of_record.end()) {
      page.blocks[known->second].facts[0] += ", " + when;
      continue;
    }
    block_of_record.emplace(d.record, page.blocks.size());
    PageBlock block;
    block.heading = Shown(h.HolidayName.Text()) + " (" + Shown(h.HolidayCode.Text()) + ")";
    block.facts.push_back((d.has_date ? "on " : "") + when);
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
  return WritePage(ctx, dir, page, pictures.Files());
}

}  // namespace dorvex::ctl
