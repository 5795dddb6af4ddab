#pragma once

#include <cstdint>
#include <string>

namespace dorvex::ctl {

/// "Off" for 0, "On" for 1, and for any other byte a note that it counts as off.
std::string SwitchName(uint8_t value);
/// "Random" for 0, else "Sequential".
std::string SequenceName(uint8_t value);
/// The kind's name ("Constant" ...), or "unknown kind N".
std::string KindName(uint8_t value);
/// The display name of a clear-screen choice, as a sysop would see it.
std::string ClrScrName(uint8_t value);
/// The display name of a pause choice.
std::string PauseScrName(uint8_t value);

/// What a choice adds, for a sysop: "adds \"@CLS@\" (and \"@0F@\" on ASCII screens)", or
/// "adds nothing".
std::string CodesAdded(const std::string& clear, const std::string& colour);
/// A ClrScrType value's name and what the run adds for it, joined by `dash`; `compact` joins
/// the codes with " + " instead of saying where the colour code goes (for narrow places).
std::string ClrScrChoice(uint8_t value, const char* dash = " \u2014 ", bool compact = false);
/// A ClrScrExtra value's name and what the run adds for it; 0 leaves ClrScrType in force.
std::string ClrScrExtraChoice(uint8_t value, const char* dash = " \u2014 ", bool compact = false);
/// A PauseScrType value's name and what the run adds for it.
std::string PauseScrChoice(uint8_t value, const char* dash = " \u2014 ");

/// English month and weekday names; "month N" / "weekday N" outside 1..12 and 0..6.
std::string MonthName(unsigned month);
std::string WeekdayName(unsigned day_of_week);

}  // namespace dorvex::ctl
