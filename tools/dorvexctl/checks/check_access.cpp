/*
 * Reports data files and target screens that the run could not write. Each present data file is
 * opened for reading and writing as the run would open it. A failure is explained by the write
 * obstacle the file system finds, or else by the open's error code. CheckAccess then hands on to
 * CheckTargetAccess, which asks for each active entry's target screens whether this user could
 * replace them.
 */
#include "checks/check.h"

#include "support/pstring.h"
#include "support/text.h"
#include "text/display_text.h"

namespace dorvex::ctl {

namespace {

/// True when the run's open for reading and writing would succeed.
bool OpensForWriting(FileSystem& files, const std::string& name, int& error) {
  // The handle is closed only when the open succeeded; on failure `error` keeps the code for the
  // report.
  FileHandle handle = kNoFile;
  error = files.Open(name, OpenMode::kReadWrite, &handle);
  if (error != 0) return false;
  files.Close(handle);
  return true;
}

}  // namespace

void CheckAccess(CheckScope& scope, Problems& problems) {
  const BoardFiles& files = scope.board.files;
  struct Item {
    const DataFile& file;
    const char* consequence;
  };
  const Item items[] = {
      {files.ini, "every run ends with a runtime error before doing anything"},
      {files.swap, "every run ends with a runtime error before doing anything"},
      {files.dat, "a run that looks for holidays stops with \"Unable load holiday array!\""},
  };
  for (const Item& item : items) {
    int error = 0;
    if (!item.file.present || OpensForWriting(scope.files, item.file.name, error)) continue;
    // The cause as the user who runs this sees it: a missing write bit, or another owner.
    WriteObstacle obstacle = scope.files.FindWriteObstacle(item.file.name, WriteWay::kInPlace);
    // The obstacle's own text wins; only when the file system finds no obstacle does the DOS error
    // code describe the failure.
    std::string why = obstacle.kind != WriteObstacle::Kind::kNone ? obstacle.Text() : DosErrorText(error);
    std::string remedy = obstacle.Remedy();
    // Without a remedy from the obstacle, the hint falls back to chmod on the file's host path.
    problems.push_back({item.file.name, "cannot be opened for reading and writing (" + why + "); " + item.consequence,
                        remedy.empty() ? "give the file write permission: chmod u+w " + scope.files.HostPath(item.file.name)
                                       : "as the user who runs dorvex: " + remedy});
  }
  CheckTargetAccess(scope, problems);
}

void CheckTargetAccess(CheckScope& scope, Problems& problems) {
  const INIStuff& ini = scope.board.ini;
  for (int i = 1; i <= SwapMax; ++i) {
    const SwapEntry& e = scope.board.swap.Entry(i);
    if (e.OnOffSwitch != 1 || e.TargetFile.IsEmpty()) continue;
    for (const Str3* ext : {&ini.ANSIScreen, &ini.ASCIIScreen, &ini.GraphicScreen}) {
      if (Trim(ext->Text()).empty()) continue;
      // The name is folder, base name, dot and trimmed extension, cut to 80 characters: path
      // "C:\BBS\", name "MAIN" and extension "ANS" give "C:\BBS\MAIN.ANS".
      std::string name = CutTo(e.TargetFilePath.Text() + e.TargetFile.Text() + "." + Trim(ext->Text()), 80);
      WriteObstacle obstacle = scope.files.FindWriteObstacle(name, WriteWay::kReplace);
      // A missing folder or drive is reported with TargetFilePath.
      if (obstacle.kind == WriteObstacle::Kind::kNone || obstacle.kind == WriteObstacle::Kind::kNoFolder ||
          obstacle.kind == WriteObstacle::Kind::kNoDrive) {
        continue;
      }
      std::string remedy = obstacle.Remedy();
      problems.push_back({EntryPlace(i) + " TargetFile",
                          Shown(name) + " cannot be replaced by this user (" + obstacle.Text() + "); the run leaves " +
                              Shown(e.TargetFile.Text()) + " as it was",
                          remedy.empty() ? "make it writable for the user who runs dorvex" : remedy});
      // One problem per entry is enough, so the first kind that cannot be replaced ends the loop
      // over kinds.
      break;
    }
  }
}

}  // namespace dorvex::ctl
