/*
 * Decides how a screen of one extension is finished and prints the console lines around that.
 * FinishFor joins the clear code with the colour code or the attribute reset, chosen by matching
 * the extension against the ASCII and ANSI settings. AddAdditionalInfo only writes lines, each
 * checked through CheckIo under kWhere.
 */
#include "rotation/screen_finishing.h"

#include "platform/halt.h"
#include "rotation/board_codes.h"
#include "support/text.h"

namespace dorvex {

namespace {

constexpr const char* kWhere = "AddAdditionalInfo";

void Say(DosServices& dos, std::string_view line) { CheckIo(dos.console.WriteLine(line), kWhere); }

/// The extension in the form extensions are compared in.
std::string Folded(std::string_view ext) { return UpStr(Trim(ext)); }

}  // namespace

ScreenFinish FinishFor(const INIStuff& ini, const std::string& ext) {
  ScreenFinish finish;
  std::string clear = ClearScreenCode(ini);
  finish.pause_code = PauseCode(ini.PauseScrType);
  // With both codes empty the finish is inactive, though the prefix below is still filled in.
  finish.active = !clear.empty() || !finish.pause_code.empty();
  // ASCII is tested first, so if both settings name one extension, the colour code wins.
  if (Folded(ext) == Folded(ini.ASCIIScreen.Text())) {
    finish.line_one_prefix = clear + ColourCode(ini);
  } else if (Folded(ext) == Folded(ini.ANSIScreen.Text())) {
    finish.line_one_prefix = clear + kAnsiAttributeReset;
  }
  return finish;
}

void AddAdditionalInfo(DosServices& dos, const std::string& holiday_code, const std::string& ext, bool installed) {
  Say(dos, "One moment please...");
  Say(dos, "Adding Additional Info to " + holiday_code + "." + ext);
  // Printed after the two lines above, when no screen was installed.
  if (!installed) {
    Say(dos, "You are missing your screen from");
    Say(dos, "HOLISCRN.ZIP or your screens subdirectory!");
  }
}

}  // namespace dorvex
