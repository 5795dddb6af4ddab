/*
 * Prints DORVEX.DAT as a table for the show command: a heading with the record count and how many
 * records have OnOffSwitch exactly 1, then one row per record. Rows come in two passes,
 * switched-on records first and all others after, yet each row keeps its file position as its
 * number. InternalPlaces is worked out once over the whole list and indexed like the records.
 * Notes after the table flag records past HoliArrayLimit and a tail too short to be a record.
 */
#include "text/display_text.h"
#include "text/holiday_words.h"
#include "board/names.h"
#include "commands/show.h"

namespace dorvex::ctl {

void ShowHolidays(const DataFile& dat, std::ostream& out) {
  if (!dat.present) {
    out << "DORVEX.DAT: missing; a run that needs holidays stops with \"Unable load holiday array!\"\n";
    return;
  }
  std::vector<HolidayStuff> records = HolidayRecordsOf(dat);
  int on = 0;
  for (const HolidayStuff& h : records) on += h.OnOffSwitch == 1 ? 1 : 0;
  out << "DORVEX.DAT (" << dat.bytes.size() << " bytes): " << records.size() << " holidays, " << on << " on\n";
  // With no whole record only the heading is printed, not an empty column header.
  if (records.empty()) return;
  out << "  " << PadTo("#", 5) << PadTo("Switch", 8) << PadTo("Kind", 10) << PadTo("Code", 10) << PadTo("Name", 32)
      << PadTo("HData1-4", 18) << PadTo("Lock", 6) << "Rule\n";
  std::vector<int> internal_places = InternalPlaces(records);
  // Any switch value other than 1, not just 0, lands in the second pass.
  for (bool want_on : {true, false}) {
    for (size_t r = 0; r < records.size(); ++r) {
      const HolidayStuff& h = records[r];
      if ((h.OnOffSwitch == 1) != want_on) continue;
      std::string data = std::to_string(h.HData1) + " " + std::to_string(h.HData2) + " " + std::to_string(h.HData3) +
                         " " + std::to_string(h.HData4);
      out << "  " << PadTo(std::to_string(r + 1), 5) << PadTo(std::to_string(h.OnOffSwitch) + " " + SwitchName(h.OnOffSwitch).substr(0, 3), 8)
          << PadTo(KindName(h.HolidayType), 10) << PadTo(Shown(h.HolidayCode.Text()), 10)
          << PadTo(Shown(h.HolidayName.Text()), 32) << PadTo(data, 18) << PadTo(std::to_string(h.AuthorLock), 6)
          << RuleInWords(h, internal_places[r]);
      // Reserved bytes are printed only when one of them is nonzero.
      bool filler = false;
      for (uint8_t b : h.Filler0) filler = filler || b != 0;
      for (uint8_t b : h.Filler) filler = filler || b != 0;
      if (filler) {
        out << " [Filler0 " << ReservedBytes(h.Filler0.data(), h.Filler0.size()) << ", Filler "
            << ReservedBytes(h.Filler.data(), h.Filler.size()) << "]";
      }
      out << "\n";
    }
  }
  if (records.size() > static_cast<size_t>(HoliArrayLimit)) {
    out << "Records after " << HoliArrayLimit << " are never read by a run.\n";
  }
  if (dat.bytes.size() % kHolidaySize != 0) {
    out << "The last " << dat.bytes.size() % kHolidaySize << " bytes make no whole record and are never read.\n";
  }
}

}  // namespace dorvex::ctl
