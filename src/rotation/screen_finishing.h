#pragma once

#include <string>

#include "platform/dos_services.h"
#include "settings/ini_record.h"

namespace dorvex {

/// What finishing does to a screen of one extension.
struct ScreenFinish {
  /// False when the board has neither a clear-screen nor a pause code: the screen stays as
  /// it is and nothing is printed.
  bool active = false;
  /// Put in front of line 1: the clear code, then the colour code on an ASCII screen or the
  /// attribute reset on an ANSI screen (extensions compared trimmed and in capitals, ASCII
  /// first); on a screen of neither extension, nothing.
  std::string line_one_prefix;
  /// The pause line's code; empty for none.
  std::string pause_code;
};

/// The finishing of an installed screen with extension `ext` on the board the settings name.
ScreenFinish FinishFor(const INIStuff& ini, const std::string& ext);

/// The console lines of finishing the screen `holiday_code`.`ext` ("One moment please..." and
/// "Adding Additional Info to ..."), printed after its copy; when the copy did not install it,
/// the two lines that say the screen is missing follow.
void AddAdditionalInfo(DosServices& dos, const std::string& holiday_code, const std::string& ext, bool installed);

}  // namespace dorvex
