#include "settings/ini_file.h"

#include "platform/halt.h"
#include "support/file_exists.h"
#include "support/program_identity.h"

namespace dorvex {

namespace {
constexpr const char* kWhere = "LoadINIData";
}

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

INIStuff LoadINIData(FileSystem& files) {
  FileHandle file;
  if (!FileExists(files, INIFileName)) {
    CheckIo(files.Create(INIFileName, &file), kWhere);
    CheckIo(files.Close(file), kWhere);
    INIStuff ini = DefaultINIData();
    INIImage image = EncodeINI(ini);
    CheckIo(files.Open(INIFileName, OpenMode::kReadWrite, &file), kWhere);
    CheckIo(files.Write(file, image.data(), image.size()), kWhere);
    CheckIo(files.Sync(file), kWhere);
    CheckIo(files.Close(file), kWhere);
    return ini;
  }
  INIImage image{};
  CheckIo(files.Open(INIFileName, OpenMode::kReadWrite, &file), kWhere);
  size_t got = 0;
  files.Read(file, image.data(), image.size(), &got);  // a short or failed read keeps what came
  CheckIo(files.Close(file), kWhere);
  return DecodeINI(image);
}

}  // namespace dorvex
