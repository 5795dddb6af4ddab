#include "settings/ini_file.h"

#include "platform/dos_error.h"
#include "platform/halt.h"
#include "support/failure_text.h"
#include "support/file_exists.h"
#include "support/program_identity.h"

namespace dorvex {

namespace {

constexpr const char* kWhere = "LoadINIData";

/// Ends the run on a failure while a new settings file is written. The file goes first: left
/// empty or short, it would be taken as all-zero settings on every later run.
[[noreturn]] void NewFileFailed(FileSystem& files, FileHandle file, int err) {
  if (file != kNoFile) files.Close(file);
  files.Erase(INIFileName);
  FatalFileError(files, err, kWhere, INIFileName);
}

}  // namespace

INIStuff DefaultINIData() {
  INIStuff ini;
  ini.SysopName.Assign(AuthorName());
  ini.BBSName.Assign(DefaultBBSName());
  ini.SourcePath.Assign("C:\\WILDCAT\\DORVEX\\SCREENS\\");
  ini.ANSIScreen.Assign("SCR");
  ini.ASCIIScreen.Assign("BBS");
  ini.GraphicScreen.Assign("RIP");
  return ini;
}

INIStuff LoadINIData(FileSystem& files, bool* created) {
  FileHandle file;
  if (created != nullptr) *created = false;
  if (!FileExists(files, INIFileName)) {
    CheckFile(files, files.Create(INIFileName, &file), kWhere, INIFileName);
    if (int err = files.Close(file)) NewFileFailed(files, kNoFile, err);
    INIStuff ini = DefaultINIData();
    INIImage image = EncodeINI(ini);
    if (int err = files.Open(INIFileName, OpenMode::kReadWrite, &file)) NewFileFailed(files, kNoFile, err);
    int err = files.Write(file, image.data(), image.size());
    if (err == 0) err = files.Sync(file);
    if (err != 0) NewFileFailed(files, file, err);
    if (int err2 = files.Close(file)) NewFileFailed(files, kNoFile, err2);
    if (created != nullptr) *created = true;
    return ini;
  }
  INIImage image{};
  CheckFile(files, files.Open(INIFileName, OpenMode::kReadWrite, &file), kWhere, INIFileName);
  size_t got = 0;
  // A short file gives what it holds; a read that fails is a read fault, before anything changed.
  if (files.Read(file, image.data(), image.size(), &got) != 0) {
    files.Close(file);
    FatalFileError(files, kDosReadFault, kWhere, INIFileName);
  }
  CheckFile(files, files.Close(file), kWhere, INIFileName);
  return DecodeINI(image);
}

}  // namespace dorvex
