#pragma once

#include <string>

#include "platform/dos_services.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"

namespace dorvex {

/// Finishes a just installed screen, `entry`'s target with extension `ext`: the board's
/// clear-screen code (and the colour code on an ASCII screen, the attribute reset on an ANSI
/// screen) goes in front of line 1, and with a pause code the screen is cut to 22 lines and the
/// code added as the last line. At most 75 lines are kept: 1 to 74 and the last. The finished
/// screen replaces the old one only when it is written whole. `holiday_code` is the installed
/// screen's name, for the console.
void AddAdditionalInfo(DosServices& dos, const INIStuff& ini, const SwapEntry& entry,
                       const std::string& holiday_code, const std::string& ext);

}  // namespace dorvex
