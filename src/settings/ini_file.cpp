#include "settings/ini_file.h"

#include "platform/dos_error.h"
#include "platform/halt.h"
#include "settings/new_file.h"
#include "support/failure_text.h"
#include "support/file_exists.h"
#include "support/program_identity.h"

namespace dorvex {

namespace {

constexpr const char* kWhere = "LoadINIData";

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

INIStuff LoadINIData(FileSystem& files, bool* created, size_t* read) {
  FileHandle file;
  if (created != nullptr) *created = false;
  if (!FileExists(files, INIFileName)) {
    // Written whole beside its name and then put in place: a settings file left empty or short
    // would be taken as all-zero settings on every later run.
    INIStuff ini = DefaultINIData();
    INIImage image = EncodeINI(ini);
    WriteNewFile(files, INIFileName, image.data(), image.size(), kWhere);
    if (created != nullptr) *created = true;
    return ini;
  }
  INIImage image{};
  CheckFile(files, files.Open(INIFileName, OpenMode::kReadWrite, &file), kWhere, INIFileName);
  size_t got = 0;
  // A short file gives what it holds; a read that fails is a read fault, before anything changed.
  int err = files.Read(file, image.data(), image.size(), &got);
  if (read != nullptr) *read = got;
  if (err != 0) {
    files.Close(file);
    FatalFileError(files, kDosReadFault, kWhere, INIFileName);
  }
  CheckFile(files, files.Close(file), kWhere, INIFileName);
  return DecodeINI(image);
}

}  // namespace dorvex
