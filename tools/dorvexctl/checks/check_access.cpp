#include "checks/check.h"

namespace dorvex::ctl {

namespace {

/// True when the run's open for reading and writing would succeed.
bool OpensForWriting(FileSystem& files, const std::string& name, int& error) {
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
    problems.push_back({item.file.name, "cannot be opened for reading and writing (" + DosErrorText(error) + "); " +
                                            item.consequence,
                        "give the file write permission: chmod u+w " + scope.files.HostPath(item.file.name)});
  }
}

}  // namespace dorvex::ctl
