/*
 * Turns the raw byte values of the settings, swap and holiday records into the words a sysop sees.
 * The names come from tables in the included headers. Each function checks its value against the
 * table's range and returns a fallback text instead of indexing past it. The Choice functions join
 * a name to the codes the run adds for it.
 */
#include "board/names.h"

#include <array>

#include "calendar/date_math.h"
#include "calendar/holiday_record.h"
#include "text/display_text.h"
#include "rotation/board_codes.h"

namespace dorvex::ctl {

std::string SwitchName(uint8_t value) {
  // Only 0 and 1 index OnOffNames; any other byte reads as off.
  if (value <= 1) return OnOffNames[value];
  return "Off: only 1 is On";
}

// Every nonzero byte counts as Sequential.
std::string SequenceName(uint8_t value) { return value == 0 ? "Random" : "Sequential"; }

std::string KindName(uint8_t value) {
  // The size check keeps an unknown kind byte from indexing past HoliTypeList.
  if (value < HoliTypeList.size()) return HoliTypeList[value];
  return "unknown kind " + std::to_string(value);
}

std::string ClrScrName(uint8_t value) {
  if (const ClearChoice* choice = ClearChoiceFor(value)) return Shown(choice->name);
  return "no such choice";
}

std::string PauseScrName(uint8_t value) {
  if (const PauseChoice* choice = PauseChoiceFor(value)) return Shown(choice->name);
  return "no such choice";
}

std::string CodesAdded(const std::string& clear, const std::string& colour) {
  if (clear.empty() && colour.empty()) return "adds nothing";
  if (colour.empty()) return "adds " + Quoted(clear);
  return "adds " + Quoted(clear) + " (and " + Quoted(colour) + " on ASCII screens)";
}

namespace {

std::string Added(const std::string& clear, const std::string& colour, bool compact) {
  // The compact " + " form is used only when both codes exist; otherwise the text is the same as
  // CodesAdded's.
  if (!compact || clear.empty() || colour.empty()) return CodesAdded(clear, colour);
  return "adds " + Quoted(clear) + " + " + Quoted(colour);
}

}  // namespace

std::string ClrScrChoice(uint8_t value, const char* dash, bool compact) {
  // A default record with only ClrScrType set lets ClearScreenCode and ColourCode give the codes
  // for this one value.
  INIStuff ini;
  ini.ClrScrType = value;
  return ClrScrName(value) + dash + Added(ClearScreenCode(ini), ColourCode(ini), compact);
}

std::string ClrScrExtraChoice(uint8_t value, const char* dash, bool compact) {
  const ClearChoice* choice = ClearExtraChoiceFor(value);
  // A missing extra choice adds no codes of its own; 0 reads "none", any other value "no such
  // choice".
  if (choice == nullptr) return std::string(value == 0 ? "none" : "no such choice") + dash + "ClrScrType applies";
  return Shown(choice->name) + dash + Added(choice->clear, choice->colour, compact);
}

std::string PauseScrChoice(uint8_t value, const char* dash) {
  // A pause adds a single code, so the colour part is passed empty.
  return PauseScrName(value) + dash + CodesAdded(PauseCode(value), "");
}

std::string MonthName(unsigned month) {
  // MonthInfo is indexed by the month number itself, 1 to 12.
  if (month >= 1 && month <= 12) return MonthInfo[month].mName;
  return "month " + std::to_string(month);
}

std::string WeekdayName(unsigned day_of_week) {
  // DOWInfo is indexed 0 to 6.
  if (day_of_week <= 6) return DOWInfo[day_of_week];
  return "weekday " + std::to_string(day_of_week);
}

}  // namespace dorvex::ctl
