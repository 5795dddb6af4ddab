/*
 * Checks DORVEX.INI for a file shorter than its record, over-long text fields, the SourcePath and
 * ArchiveFile settings, the three screen extensions and the two board-software codes. The
 * directory and archive tests touch the disk only when SwapCount is above zero. A board with no
 * active target is therefore not reported for a missing source.
 */
#include "checks/check.h"
#include "board/host_places.h"
#include "text/display_text.h"
#include "board/record_fields.h"
#include "support/file_exists.h"

namespace dorvex::ctl {

void CheckSettings(CheckScope& scope, Problems& problems) {
  const INIStuff& ini = scope.board.ini;
  const DataFile& file = scope.board.files.ini;
  // A run stopped while it made the file may have left it so.
  CheckWholeFile(file, kINISize, "the run takes the missing settings as empty and zero",
                 "remove it to have the next run create it with the defaults, or import the settings again", problems);
  LengthCheck lengths{"DORVEX.INI", problems};
  VisitINIFields(ini, lengths);

  std::string source = ini.SourcePath.Text();
  // A directory that does not end in a separator is reported for that alone, and its existence is
  // not tested.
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
      // A missing archive is reported in place of an unreadable one, so the setting gets at most
      // one archive problem.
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
  // Only non-empty extensions are name-checked.
  for (const auto& [key, extension] : extensions) {
    if (!extension.empty()) ReportUnsafeName(std::string("DORVEX.INI ") + key, extension, problems);
  }
  // ClrScrType 0 to 7 and PauseScrType 0 to 3 are accepted; a larger value gets a problem of its
  // own.
  if (ini.ClrScrType > 7) {
    problems.push_back({"DORVEX.INI ClrScrType", std::to_string(ini.ClrScrType) + " names no board software; the run adds @CLS@",
                        "use 0 to 7 (dorvexctl show settings names them)"});
  }
  if (ini.PauseScrType > 3) {
    problems.push_back({"DORVEX.INI PauseScrType", std::to_string(ini.PauseScrType) + " names no board software; no pause code is added",
                        "use 0 to 3"});
  }
}

}  // namespace dorvex::ctl
