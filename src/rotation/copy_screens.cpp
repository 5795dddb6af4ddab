#include "rotation/copy_screens.h"

#include <array>
#include <string>

#include "console/video.h"
#include "platform/halt.h"
#include "rotation/screen_finishing.h"
#include "rotation/screen_name.h"
#include "rotation/unzip.h"
#include "support/copy_file.h"
#include "support/file_exists.h"
#include "support/pstring.h"
#include "support/text.h"

namespace dorvex {

namespace {

constexpr const char* kWhere = "CopyScreens";

void Say(DosServices& dos, const std::string& line) { CheckIo(dos.console.WriteLine(line), kWhere); }

/// The name as a console line may show it: control characters as "?".
std::string Printable(std::string text) {
  for (char& c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = '?';
  }
  return text;
}

// The child runs with the normal cursor shape, and the run goes on with it shown.
void NormalCursor() { SetCursor(false); }

void EraseOldScreens(DosServices& dos, const INIStuff& ini, const SwapEntry& entry) {
  std::string target = entry.TargetFilePath.Text() + entry.TargetFile.Text() + ".";
  for (const Str3* ext : {&ini.ASCIIScreen, &ini.ANSIScreen, &ini.GraphicScreen}) {
    std::string name = CutTo(target + ext->Text(), 80);
    if (FileExists(dos.files, name)) CheckIo(dos.files.Erase(name), kWhere);
  }
}

void InstallKind(DosServices& dos, const INIStuff& ini, const SwapEntry& entry, const std::string& screen,
                 const std::string& ext) {
  std::string file = screen + "." + ext;
  if (!IsPlainScreenName(screen) || !IsPlainScreenName(file)) {
    Say(dos, "Skipping " + Printable(file) + ": not a plain file name");
    return;
  }
  Say(dos, "Processing " + file);
  std::string source_path = ini.SourcePath.Text();
  bool archived = !ini.ArchiveFile.IsEmpty();
  if (archived) {
    std::string archive = CutTo(source_path + ini.ArchiveFile.Text(), 80);
    if (FileExists(dos.files, archive)) {
      ExtractScreen(dos, archive, file, source_path, NormalCursor);
    } else {
      // The line names the usual archive whatever the settings call it.
      Say(dos, "You are missing HOLISCRN.ZIP from the DORVEX screens directory.    Error!");
    }
  }
  std::string source = CutTo(source_path + file, 80);
  if (!FileExists(dos.files, source)) return;
  std::string target = CutTo(entry.TargetFilePath.Text() + entry.TargetFile.Text() + "." + ext, 80);
  if (!CopyFile(dos, source, target)) Say(dos, "Unable copy " + source + " to " + target);
  if (archived) CheckIo(dos.files.Erase(source), kWhere);
  if (ext != Trim(ini.GraphicScreen.Text())) AddAdditionalInfo(dos, ini, entry, screen, ext);
}

}  // namespace

void CopyScreens(DosServices& dos, const INIStuff& ini, const SwapStuff& swap, const TypeOfDayList& type_of_day) {
  for (int i = 1; i <= SwapMax; ++i) {
    const SwapEntry& entry = swap.Entry(i);
    if (entry.TargetFile.IsEmpty() || entry.OnOffSwitch != 1) continue;
    Say(dos, std::string("!").append(entry.TargetFile.Text()).append("!"));
    EraseOldScreens(dos, ini, entry);
    std::string screen = type_of_day[static_cast<size_t>(i - 1)].HolidayCode.Text();
    if (screen.empty()) continue;
    for (const Str3* setting : {&ini.ANSIScreen, &ini.ASCIIScreen, &ini.GraphicScreen}) {
      std::string ext = Trim(setting->Text());
      if (!ext.empty()) InstallKind(dos, ini, entry, screen, ext);
    }
  }
}

}  // namespace dorvex
