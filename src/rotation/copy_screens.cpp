#include "rotation/copy_screens.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "console/video.h"
#include "platform/dos_error.h"
#include "platform/halt.h"
#include "rotation/screen_finisher.h"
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

/// Finishing on the way from the source to the copy, so that the board never sees the copy
/// without its codes.
class FinishingFilter : public CopyFilter {
 public:
  explicit FinishingFilter(const ScreenFinish& finish)
      : finisher_(finish.line_one_prefix, finish.pause_code, [this](std::string_view bytes) { (*write_)(bytes); }) {}
  void Feed(std::string_view piece, const Write& write) override {
    write_ = &write;
    finisher_.Feed(piece);
  }
  void Finish(const Write& write) override {
    write_ = &write;
    finisher_.Finish();
  }

 private:
  const Write* write_ = nullptr;
  ScreenFinisher finisher_;
};

/// The target's screen of one kind: its name with the extension as stored (for the old screen)
/// and as installed (trimmed).
std::string TargetName(const SwapEntry& entry, const std::string& ext) {
  return CutTo(entry.TargetFilePath.Text() + entry.TargetFile.Text() + "." + ext, 80);
}

/// An old screen that cannot be erased (read-only) stops the run before the target changes.
void CheckOldScreens(DosServices& dos, const INIStuff& ini, const SwapEntry& entry) {
  for (const Str3* ext : {&ini.ASCIIScreen, &ini.ANSIScreen, &ini.GraphicScreen}) {
    std::string name = TargetName(entry, ext->Text());
    if (FileExists(dos.files, name)) CheckIo(dos.files.CheckErase(name), kWhere);
  }
}

/// Installs one kind of the screen; true when the target now holds the new screen or, after a
/// failed copy, still its old one. False when the kind has no new screen.
bool InstallKind(DosServices& dos, const INIStuff& ini, const SwapEntry& entry, const std::string& screen,
                 const std::string& ext) {
  std::string file = screen + "." + ext;
  if (!IsPlainScreenName(screen) || !IsPlainScreenName(file)) {
    Say(dos, "Skipping " + Printable(file) + ": not a plain file name");
    return false;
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
  if (archived) {
    // What an archive puts here gives only its own bytes: a link (or anything but a plain
    // file) is never read, only erased.
    bool regular = false;
    int err = dos.files.GetLinkAttributes(source, &regular);
    if (err == kDosFileNotFound || err == kDosPathNotFound) return false;
    if (err == 0 && !regular) {
      Say(dos, "Skipping " + Printable(file) + ": not a regular file");
      CheckIo(dos.files.Erase(source), kWhere);
      return false;
    }
  } else if (!FileExists(dos.files, source)) {
    return false;
  }

  std::string target = TargetName(entry, ext);
  bool finished = ext != Trim(ini.GraphicScreen.Text());
  ScreenFinish finish = finished ? FinishFor(ini, ext) : ScreenFinish{};
  FinishingFilter filter(finish);
  CopyOptions options{.regular_only = archived, .filter = finish.active ? &filter : nullptr};
  bool copied = CopyFile(dos, source, target, options);
  if (!copied) Say(dos, "Unable copy " + source + " to " + target);
  if (archived) CheckIo(dos.files.Erase(source), kWhere);
  if (finish.active) AddAdditionalInfo(dos, screen, ext, copied);
  return true;
}

}  // namespace

void CopyScreens(DosServices& dos, const INIStuff& ini, const SwapStuff& swap, const TypeOfDayList& type_of_day) {
  std::set<std::string> cleaned;  // target directories already rid of leftovers
  for (int i = 1; i <= SwapMax; ++i) {
    const SwapEntry& entry = swap.Entry(i);
    if (entry.TargetFile.IsEmpty() || entry.OnOffSwitch != 1) continue;
    Say(dos, std::string("!").append(entry.TargetFile.Text()).append("!"));
    // No other run works here now (the run holds its directory's lock): a temporary file
    // beside the screens is what a killed run left.
    if (cleaned.insert(dos.files.HostPath(entry.TargetFilePath.Text())).second) {
      dos.files.RemoveLeftoverTemps(entry.TargetFilePath.Text());
    }
    CheckOldScreens(dos, ini, entry);

    // Each kind is replaced in one step, so the board always has the old or the new screen.
    std::string screen = type_of_day[static_cast<size_t>(i - 1)].HolidayCode.Text();
    std::vector<std::string> kept;  // target names that hold a screen after this run
    for (const Str3* setting : {&ini.ANSIScreen, &ini.ASCIIScreen, &ini.GraphicScreen}) {
      std::string ext = Trim(setting->Text());
      if (screen.empty() || ext.empty()) continue;
      if (InstallKind(dos, ini, entry, screen, ext)) kept.push_back(UpStr(TargetName(entry, ext)));
    }
    // The kinds without a new screen lose their old one.
    for (const Str3* ext : {&ini.ASCIIScreen, &ini.ANSIScreen, &ini.GraphicScreen}) {
      std::string name = TargetName(entry, ext->Text());
      if (std::find(kept.begin(), kept.end(), UpStr(name)) != kept.end()) continue;
      if (FileExists(dos.files, name)) CheckIo(dos.files.Erase(name), kWhere);
    }
  }
}

}  // namespace dorvex
