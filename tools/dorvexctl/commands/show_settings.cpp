#include "text/display_text.h"
#include "board/names.h"
#include "rotation/board_codes.h"
#include "commands/show.h"

namespace dorvex::ctl {

namespace {

void Line(std::ostream& out, const char* field, const std::string& value) {
  out << "  " << PadTo(field, 15) << value << "\n";
}

std::string WithName(unsigned value, const std::string& name) {
  return std::to_string(value) + (name.empty() ? "" : " (" + name + ")");
}

/// The codes a run really adds, since the display name of 0 reads "Disabled" and yet
/// clears the screen.
std::string CodesAdded(const std::string& first, const std::string& second) {
  std::string codes;
  for (const std::string& code : {first, second}) {
    if (!code.empty()) codes += (codes.empty() ? "" : " and ") + Quoted(code);
  }
  return "; the run adds " + (codes.empty() ? std::string("nothing") : codes);
}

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
  Line(out, "ClrScrType", WithName(s.ClrScrType, ClrScrName(s.ClrScrType)) +
                              CodesAdded(ClearScreenCode(s.ClrScrType), ColourCode(s.ClrScrType)));
  Line(out, "PauseScrType", WithName(s.PauseScrType, PauseScrName(s.PauseScrType)) +
                                CodesAdded(PauseCode(s.PauseScrType), ""));
  Line(out, "Filler", ReservedBytes(s.Filler.data(), s.Filler.size()));
}

}  // namespace dorvex::ctl
