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
#include "support/failure_text.h"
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

/// What became of one kind of a target's screen.
enum class KindOutcome {
  kInstalled,  ///< the new screen is in place
  kAbsent,     ///< there is no such screen: the old one goes
  kKept,       ///< the new screen could not be had or copied: the old one stays
};

/// One installation's services and its report.
struct Installing {
  DosServices& dos;
  const INIStuff& ini;
  NightReport& night;
  /// The run's own folder that unzip unpacks into, made at the first unpacking; empty
  /// before, and when it could not be made.
  std::string unpack_dir;
  bool unpack_dir_failed = false;
};

/// The folder to unpack into, made when first wanted; empty when it cannot be made.
const std::string& UnpackFolder(Installing& in) {
  if (in.unpack_dir.empty() && !in.unpack_dir_failed) {
    std::string dir = in.ini.SourcePath.Text();
    if (int err = in.dos.files.CreatePrivateFolder(dir, &in.unpack_dir)) {
      in.unpack_dir_failed = true;
      std::string shown = dir.empty() ? "." : dir;
      ReportProblem(in.dos, in.night, shown + ": no folder to unpack into can be made there (" +
                                          WhyFailed(in.dos.files, shown, err, WriteWay::kInPlace) +
                                          "); screens not already unpacked kept their old ones");
    }
  }
  return in.unpack_dir;
}

void Skip(Installing& in, const std::string& file, const char* why) {
  Say(in.dos, "Skipping " + Printable(file) + ": " + why);
  ReportProblem(in.dos, in.night, Printable(file) + " skipped: " + why);
}

/// Erases a file the installation is done with; a failure is a problem of the night, not
/// the end of it.
void EraseOrReport(Installing& in, const std::string& name) {
  if (int err = in.dos.files.Erase(name)) {
    ReportProblem(in.dos, in.night, name + ": could not be erased (" + WhyFailed(in.dos.files, name, err, WriteWay::kReplace) + ")");
  }
}

/// What stands in the way of replacing or erasing the target's screens; empty when nothing.
std::string TargetObstacle(Installing& in, const SwapEntry& entry) {
  // The old screens that may have to be erased, under the names they are erased by.
  for (const Str3* ext : {&in.ini.ASCIIScreen, &in.ini.ANSIScreen, &in.ini.GraphicScreen}) {
    std::string name = TargetName(entry, ext->Text());
    if (!FileExists(in.dos.files, name)) continue;
    if (int err = in.dos.files.CheckErase(name)) return name + ": " + WhyFailed(in.dos.files, name, err, WriteWay::kReplace);
  }
  // The screens that may be written, and their folder.
  for (const Str3* ext : {&in.ini.ANSIScreen, &in.ini.ASCIIScreen, &in.ini.GraphicScreen}) {
    if (Trim(ext->Text()).empty()) continue;
    std::string name = TargetName(entry, Trim(ext->Text()));
    WriteObstacle obstacle = in.dos.files.FindWriteObstacle(name, WriteWay::kReplace);
    if (obstacle.kind != WriteObstacle::Kind::kNone) return name + ": " + obstacle.Text();
  }
  return "";
}

/// Installs one kind of the screen.
KindOutcome InstallKind(Installing& in, const SwapEntry& entry, const std::string& screen, const std::string& ext) {
  DosServices& dos = in.dos;
  const INIStuff& ini = in.ini;
  std::string file = screen + "." + ext;
  if (!IsPlainScreenName(screen) || !IsPlainScreenName(file)) {
    Skip(in, file, "not a plain file name");
    return KindOutcome::kAbsent;
  }
  Say(dos, "Processing " + file);
  std::string source_path = ini.SourcePath.Text();
  std::string target = TargetName(entry, ext);
  bool archived = !ini.ArchiveFile.IsEmpty();
  // No archive to unpack from, or no unzip to do it: a screen already in the screens folder is
  // still used, and without one the kind keeps its old screen.
  bool no_source = false;
  bool unpacked = false;
  if (archived) {
    std::string archive = CutTo(source_path + ini.ArchiveFile.Text(), 80);
    if (!FileExists(dos.files, archive)) {
      // The line names the usual archive whatever the settings call it.
      Say(dos, "You are missing HOLISCRN.ZIP from the DORVEX screens directory.    Error!");
      no_source = true;
      ReportProblem(dos, in.night, archive + ": not found; screens not already unpacked kept their old ones");
    } else if (UnpackFolder(in).empty()) {
      no_source = true;
    } else {
      // Unpacked into the run's own folder, where nothing else writes and nothing that was
      // there before can be taken for the unpacked screen.
      Unpacking unpacking = ExtractScreen(dos, archive, file, in.unpack_dir, NormalCursor);
      switch (unpacking.result) {
        case Unpacking::Result::kUnpacked: unpacked = true; break;
        case Unpacking::Result::kNoSuchMember: break;
        case Unpacking::Result::kNotStarted:
          no_source = true;
          ReportProblem(dos, in.night, unpacking.reason + "; screens not already unpacked kept their old ones");
          break;
        case Unpacking::Result::kFailed: {
          ReportProblem(dos, in.night, archive + ": " + file + " not unpacked (" + unpacking.reason + "); " + target +
                                           " kept its old screen");
          // What a failed unzip left may be damaged: never installed.
          std::string left = in.unpack_dir + file;
          if (FileExists(dos.files, left)) EraseOrReport(in, left);
          return KindOutcome::kKept;
        }
      }
    }
  }
  // A screen the archive does not give may already lie in the screens folder.
  std::string in_folder = CutTo(source_path + file, 80);
  std::string source = unpacked ? in.unpack_dir + file : in_folder;
  if (archived) {
    // What an archive puts here gives only its own bytes: a link (or anything but a plain
    // file) is never read, only erased.
    bool regular = false;
    int err = dos.files.GetLinkAttributes(source, &regular);
    if (err == kDosFileNotFound || err == kDosPathNotFound) {
      if (unpacked) {
        ReportProblem(dos, in.night, file + ": missing after unzip reported it unpacked; " + target + " kept its old screen");
        return KindOutcome::kKept;
      }
      return no_source ? KindOutcome::kKept : KindOutcome::kAbsent;
    }
    if (err == 0 && !regular) {
      Skip(in, file, "not a regular file");
      EraseOrReport(in, source);
      return KindOutcome::kAbsent;
    }
  } else if (!FileExists(dos.files, source)) {
    return KindOutcome::kAbsent;
  }

  bool finished = ext != Trim(ini.GraphicScreen.Text());
  ScreenFinish finish = finished ? FinishFor(ini, ext) : ScreenFinish{};
  FinishingFilter filter(finish);
  CopyOptions options{.regular_only = archived, .filter = finish.active ? &filter : nullptr};
  bool copied = CopyFile(dos, source, target, options);
  if (!copied) {
    Say(dos, "Unable copy " + source + " to " + target);
    ReportProblem(dos, in.night, target + " kept its old screen (the copy of " + source + " failed)");
  }
  if (archived) {
    EraseOrReport(in, source);
    // The screens folder is only where screens are unpacked: a same-named screen there goes
    // too, as when unzip wrote over it.
    if (unpacked && FileExists(dos.files, in_folder)) EraseOrReport(in, in_folder);
  }
  if (finish.active) AddAdditionalInfo(dos, screen, ext, copied);
  if (!copied) return KindOutcome::kKept;
  in.night.CountScreen();
  return KindOutcome::kInstalled;
}

}  // namespace

TargetSet CopyScreens(DosServices& dos, const INIStuff& ini, const SwapStuff& swap, const TypeOfDayList& type_of_day,
                      NightReport& night) {
  Installing in{dos, ini, night, "", false};
  TargetSet untouched;
  std::set<std::string> cleaned;  // target directories already rid of leftovers
  for (int i = 1; i <= SwapMax; ++i) {
    const SwapEntry& entry = swap.Entry(i);
    if (entry.TargetFile.IsEmpty() || entry.OnOffSwitch != 1) continue;
    Say(dos, std::string("!").append(entry.TargetFile.Text()).append("!"));
    night.CountTarget();
    // No other run works here now (the run holds its directory's lock): a temporary file
    // beside the screens is what a killed run left.
    if (cleaned.insert(dos.files.HostPath(entry.TargetFilePath.Text())).second) {
      dos.files.RemoveLeftoverTemps(entry.TargetFilePath.Text());
    }
    // A target whose screens cannot all be replaced is left exactly as it was.
    if (std::string obstacle = TargetObstacle(in, entry); !obstacle.empty()) {
      ReportProblem(dos, night, entry.TargetFile.Text() + " left as it was (" + obstacle + ")");
      untouched.set(static_cast<size_t>(i - 1));
      continue;
    }

    // Each kind is replaced in one step, so the board always has the old or the new screen.
    std::string screen = type_of_day[static_cast<size_t>(i - 1)].HolidayCode.Text();
    std::vector<std::string> kept;  // target names that hold a screen after this run
    bool changed = false;
    for (const Str3* setting : {&ini.ANSIScreen, &ini.ASCIIScreen, &ini.GraphicScreen}) {
      std::string ext = Trim(setting->Text());
      if (screen.empty() || ext.empty()) continue;
      KindOutcome outcome = InstallKind(in, entry, screen, ext);
      if (outcome != KindOutcome::kAbsent) kept.push_back(UpStr(TargetName(entry, ext)));
      changed = changed || outcome == KindOutcome::kInstalled;
    }
    // The kinds without a new screen lose their old one.
    for (const Str3* ext : {&ini.ASCIIScreen, &ini.ANSIScreen, &ini.GraphicScreen}) {
      std::string name = TargetName(entry, ext->Text());
      if (std::find(kept.begin(), kept.end(), UpStr(name)) != kept.end()) continue;
      if (FileExists(dos.files, name)) {
        EraseOrReport(in, name);
        changed = true;
      }
    }
    // Nothing of it changed although it was to (no source, failed copies): it was left as it
    // was too.
    if (!changed && !kept.empty()) untouched.set(static_cast<size_t>(i - 1));
  }
  if (!in.unpack_dir.empty()) dos.files.RemovePrivateFolder(in.unpack_dir);
  return untouched;
}

}  // namespace dorvex
