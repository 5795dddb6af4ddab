/*
 * Prints every DORVEX.INI field, one per line, for the show command, then the codes a run puts
 * around an installed screen. The values come from SettingsOf even when the file is missing; the
 * heading then says they are the defaults a run would create.
 */
#include "text/display_text.h"
#include "board/names.h"
#include "rotation/board_codes.h"
#include "commands/show.h"

namespace dorvex::ctl {

namespace {

// Pads the field name to 15 columns so the values line up.
void Line(std::ostream& out, const char* field, const std::string& value) {
  out << "  " << PadTo(field, 15) << value << "\n";
}

// Gives e.g. "2 (name)": the stored number, then what it selects.
std::string WithChoice(unsigned value, const std::string& choice) { return std::to_string(value) + " (" + choice + ")"; }

}  // namespace

void ShowSettings(const DataFile& ini, std::ostream& out) {
  INIStuff s = SettingsOf(ini);
  if (!ini.present) {
    out << "DORVEX.INI: missing; a run creates it with these defaults\n";
  } else {
    out << "DORVEX.INI (" << ini.bytes.size() << " bytes)\n";
  }
  Line(out, "SysopName", Quoted(s.SysopName.Text()));
  Line(out, "BBSName", Quoted(s.BBSName.Text()));
  Line(out, "Reserved", Quoted(s.Reserved.Text()));
  Line(out, "SourcePath", Quoted(s.SourcePath.Text()));
  Line(out, "TargetPath", Quoted(s.TargetPath.Text()) + " (not used by the run)");
  Line(out, "ArchiveFile", Quoted(s.ArchiveFile.Text()) + (s.ArchiveFile.IsEmpty() ? " (no archive: screens lie in SourcePath)" : ""));
  Line(out, "ANSIScreen", Quoted(s.ANSIScreen.Text()));
  Line(out, "ASCIIScreen", Quoted(s.ASCIIScreen.Text()));
  Line(out, "GraphicScreen", Quoted(s.GraphicScreen.Text()));
  Line(out, "Filler0", std::to_string(s.Filler0));
  Line(out, "ClrScrType", WithChoice(s.ClrScrType, ClrScrChoice(s.ClrScrType)));
  Line(out, "PauseScrType", WithChoice(s.PauseScrType, PauseScrChoice(s.PauseScrType)));
  Line(out, "ClrScrExtra", WithChoice(ClrScrExtra(s), ClrScrExtraChoice(ClrScrExtra(s))));
  // Starts at Filler's second byte, since the first is the one reported on the ClrScrExtra line.
  Line(out, "Filler", ReservedBytes(s.Filler.data() + 1, s.Filler.size() - 1));
  out << "  The run adds " << CodesAdded(ClearScreenCode(s), ColourCode(s)).substr(5) << " in front of line 1 and "
      << CodesAdded(PauseCode(s.PauseScrType), "").substr(5) << " as a last line.\n";
}

}  // namespace dorvex::ctl
