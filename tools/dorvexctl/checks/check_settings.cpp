#include "checks/check.h"
#include "board/host_places.h"
#include "text/display_text.h"
#include "board/record_fields.h"
#include "support/file_exists.h"
#include "rotation/board_codes.h"

namespace dorvex::ctl {

Problems SettingsValueProblems(const INIStuff& ini) {
  Problems problems;
  if (ClearChoiceFor(ini.ClrScrType) == nullptr) {
    problems.push_back({"ClrScrType", std::to_string(ini.ClrScrType) + " names no board software; the run adds @CLS@",
                        "use 0 to 7 (man dorvex lists them)"});
  }
  if (PauseChoiceFor(ini.PauseScrType) == nullptr) {
    problems.push_back({"PauseScrType", std::to_string(ini.PauseScrType) + " names no board software; no pause code is added",
                        "use 0 to 5"});
  }
  uint8_t extra = ClrScrExtra(ini);
  // What the DOS program adds, which reads ClrScrType alone.
  INIStuff dos = ini;
  dos.Filler[0] = 0;
  if (extra != 0 && ClearExtraChoiceFor(extra) == nullptr) {
    problems.push_back({"ClrScrExtra", std::to_string(extra) + " names no board software; ClrScrType applies",
                        "use 1 (Mystic), 2 (WWIV 5), 3 (Synchronet) or 0 for none"});
  } else if (extra != 0 && !ClearScreenCode(dos).empty()) {
    problems.push_back({"ClrScrExtra", "the DOS program reads only ClrScrType and would add " +
                                           Quoted(ClearScreenCode(dos)) + " to these screens",
                        "set ClrScrType to 1, which adds nothing"});
  }
  return problems;
}

void CheckSettings(CheckScope& scope, Problems& problems) {
  const INIStuff& ini = scope.board.ini;
  const DataFile& file = scope.board.files.ini;
  // A run stopped while it made the file may have left it so.
  CheckWholeFile(file, kINISize, "the run takes the missing settings as empty and zero",
                 "remove it to have the next run create it with the defaults, or import the settings again", problems);
  LengthCheck lengths{"DORVEX.INI", problems};
  VisitINIFields(ini, lengths);

  std::string source = ini.SourcePath.Text();
  if (!EndsAsDirectory(source)) {
    problems.push_back({"DORVEX.INI SourcePath", Quoted(source) + " does not end with a backslash, so file names are joined to it without one",
                        "write it as " + Quoted(source + "\\")});
  } else if (!source.empty() && scope.board.SwapCount > 0 && !FileExists(scope.files, source)) {
    problems.push_back({"DORVEX.INI SourcePath", "the directory " + Quoted(source) + " does not exist (" +
                                                     HostPlace(scope.files, source) + ")",
                        "create it and put the screens there, or correct the setting"});
  }
  if (!ini.ArchiveFile.IsEmpty()) {
    if (scope.board.SwapCount > 0) {
      if (!FileExists(scope.files, scope.screens.ArchiveName())) {
        problems.push_back({"DORVEX.INI ArchiveFile", "the archive " + Quoted(scope.screens.ArchiveName()) +
                                                          " does not exist; the run reports it missing for every screen",
                            "put the archive there, or empty ArchiveFile to take screens from SourcePath"});
      } else if (scope.screens.ArchiveUnusable()) {
        problems.push_back({"DORVEX.INI ArchiveFile", "the archive " + Quoted(scope.screens.ArchiveName()) +
                                                          " cannot be read as a zip archive",
                            "test it with: unzip -l " + scope.files.HostPath(scope.screens.ArchiveName())});
      }
    }
  }
  const std::pair<const char*, std::string> extensions[] = {{"ANSIScreen", ini.ANSIScreen.Text()},
                                                           {"ASCIIScreen", ini.ASCIIScreen.Text()},
                                                           {"GraphicScreen", ini.GraphicScreen.Text()}};
  for (const auto& [key, extension] : extensions) {
    if (!extension.empty()) ReportUnsafeName(std::string("DORVEX.INI ") + key, extension, problems);
  }
  for (const Problem& p : SettingsValueProblems(ini)) problems.push_back({"DORVEX.INI " + p.place, p.what, p.hint});
}

}  // namespace dorvex::ctl
