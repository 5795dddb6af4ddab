#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/ini_record.h"

namespace dorvex {

// The one table of what each clear-screen and pause choice adds to an installed screen, and
// for which board software. dorvexctl's show, export, check and editor, and the tables in the
// README and the man page, all come from it.

/// A clear-screen choice: the clear code put in front of line 1, and the colour code after it
/// on an ASCII screen.
struct ClearChoice {
  uint8_t value;
  const char* name;      // the display name, as the settings' own table holds it
  const char* clear;     // empty: none
  const char* colour;    // empty: none
  const char* software;  // which board software reads these codes
};

/// A pause choice: the line put after the screen's 22nd line.
struct PauseChoice {
  uint8_t value;
  const char* name;
  const char* pause;  // empty: none
  const char* software;
};

/// ClrScrType 0..7. Values 8 to 255 clear with "@CLS@", as 0 does.
inline constexpr std::array<ClearChoice, 8> kClearChoices = {{
    {0, "Disabled", "@CLS@", "", "Wildcat!, Synchronet (the name reads Disabled, yet @CLS@ is added)"},
    {1, "Disabled", "", "", "any: nothing is added (ENiGMA\xc2\xbd, or a board that clears by itself)"},
    {2, "Wildcat! 3.+   @CLS@", "@CLS@", "@0F@", "Wildcat! 3 and later, Synchronet"},
    {3, "Renegade       %CL", "%CL", "|15|16", "Renegade"},
    {4, "ANSI Normal    \x1b[2J", "\x1b[2J", "@x0F", "any ANSI terminal"},
    {5, "PCBoard        @CLS@", "@cls@", "@x0F", "PCBoard"},
    {6, "RBBS           {CS", "{CS", "", "RBBS-PC"},
    {7, "GAP            @CLS", "@CLS", "", "GAP"},
}};

/// The clear-screen choices kept in the settings byte ClrScrExtra (offset 201, the first of
/// the reserved bytes the DOS program never reads). A known value here replaces ClrScrType's
/// codes; 0 or an unknown value leaves ClrScrType in force. Set ClrScrType to 1 beside it, so
/// that the DOS program, which reads only ClrScrType, adds nothing.
inline constexpr std::array<ClearChoice, 3> kClearExtraChoices = {{
    {1, "Mystic         |CL", "|CL", "|15|16", "Mystic"},
    {2, "WWIV 5         Ctrl-L", "\x0c", "", "WWIV 5"},
    {3, "Synchronet     Ctrl-A L", "\x01L", "\x01N\x01H\x01W", "Synchronet (its own Ctrl-A codes)"},
}};

/// PauseScrType 0..3 as the DOS program knows them, then the choices kept in the values 4
/// and 5, which the DOS program treats as no pause.
inline constexpr std::array<PauseChoice, 6> kPauseChoices = {{
    {0, "Disabled", "", "any: nothing is added"},
    {1, "Disabled", "", "any: nothing is added"},
    {2, "Wildcat! 3.+   @PAUSE@", "@PAUSE@", "Wildcat! 3 and later, Synchronet"},
    {3, "PCBoard        @PAUSE@", "@PAUSE@", "PCBoard"},
    {4, "Mystic         |PA", "|PA", "Mystic"},
    {5, "Synchronet    Ctrl-A P", "\x01P", "Synchronet (its own Ctrl-A codes)"},
}};

/// How many pause choices the DOS program itself knows (0..3).
inline constexpr uint8_t kOriginalPauseChoices = 4;

/// The clear-screen choice a ClrScrType value names, or null beyond the table.
const ClearChoice* ClearChoiceFor(uint8_t clr_scr_type);
/// The choice a ClrScrExtra value names, or null for 0 and unknown values.
const ClearChoice* ClearExtraChoiceFor(uint8_t clr_scr_extra);
/// The pause choice a PauseScrType value names, or null beyond the table.
const PauseChoice* PauseChoiceFor(uint8_t pause_scr_type);

/// The settings byte that holds ClrScrExtra.
inline uint8_t ClrScrExtra(const INIStuff& ini) { return ini.Filler[0]; }

/// The code that clears the caller's screen; empty for none.
std::string ClearScreenCode(const INIStuff& ini);
/// The colour code put after the clear code on an ASCII screen; empty for none.
std::string ColourCode(const INIStuff& ini);
/// The pause code for a PauseScrType; empty for none.
std::string PauseCode(uint8_t pause_scr_type);

/// Put in front of an ANSI screen's first line, after the clear code: attributes reset.
inline constexpr const char* kAnsiAttributeReset = "\x1b[0;1m";

}  // namespace dorvex
