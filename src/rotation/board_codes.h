#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dorvex {

/// Display names of the clear-screen choices (ClrScrType 0..7), as the settings show them.
inline constexpr std::array<const char*, 8> ClrScrNames = {
    "Disabled",
    "Disabled",
    "Wildcat! 3.+   @CLS@",
    "Renegade       %CL",
    "ANSI Normal    \x1b[2J",
    "PCBoard        @CLS@",
    "RBBS           {CS",
    "GAP            @CLS",
};

/// Display names of the pause choices (PauseScrType 0..3).
inline constexpr std::array<const char*, 4> PauseScrNames = {
    "Disabled",
    "Disabled",
    "Wildcat! 3.+   @PAUSE@",
    "PCBoard        @PAUSE@",
};

/// The code that clears the caller's screen for a ClrScrType; empty for none. Values beyond
/// the table clear with "@CLS@", as 0 does.
std::string ClearScreenCode(uint8_t clr_scr_type);
/// The colour code put after the clear code on an ASCII screen; empty for none.
std::string ColourCode(uint8_t clr_scr_type);
/// The pause code for a PauseScrType; empty for none.
std::string PauseCode(uint8_t pause_scr_type);

/// Put in front of an ANSI screen's first line, after the clear code: attributes reset.
inline constexpr const char* kAnsiAttributeReset = "\x1b[0;1m";

}  // namespace dorvex
