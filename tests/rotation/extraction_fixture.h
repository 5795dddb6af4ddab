#pragma once

// The fixture of the tests that take screens out of real archives with the real unzip
// program, through the host's own file services and child runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "fakes/host_file_state.h"
#include "fakes/host_files.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "platform/host_services.h"
#include "rotation/copy_screens.h"
#include "rotation/unzip.h"

namespace dorvex::testing {

inline const std::string kLegacyZips = DORVEX_SOURCE_DIR "/tests/data/zip-legacy";
/// Archives of screens kept in the repository (see the README there).
inline const std::string kScreenZips = DORVEX_SOURCE_DIR "/tests/data/zip-screens";

inline std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

/// 40 lines "NAME line N", as the screens in INFO.ZIP.
inline std::string Screen(const std::string& name) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += name + " line " + std::to_string(i) + "\r\n";
  return text;
}

/// The real services, lines recorded.
struct RealDos {
  HostFileSystem files;
  RecordingConsole console;
  HostChildRunner children;
  CountingSpeaker speaker;
  DosServices dos{files, console, children, speaker};
};

class ExtractionTest : public ::testing::Test {
 protected:
  ExtractionTest() {
    FindBundledUnzip();
    MakeDirs(dir / "SCREENS");
    MakeDirs(dir / "STAGE");
  }
  /// A kept archive (INFO.ZIP, PY.ZIP, HOLISCRN.ZIP) copied to `to` in the scratch directory.
  void CopyZip(const std::string& kept, const std::string& to) {
    std::filesystem::copy_file(kScreenZips + "/" + kept, dir / to);
  }
  void Extract(const std::string& archive, const std::string& member) {
    ExtractScreen(real.dos, archive, member, "SCREENS\\", {});
  }
  /// Settings with the screens and the archive in SCREENS\ and the ANSI kind only.
  static INIStuff ArchiveSettings(const std::string& archive) {
    INIStuff ini;
    ini.SourcePath.Assign("SCREENS\\");
    ini.ArchiveFile.Assign(archive);
    ini.ANSIScreen.Assign("SCR");
    return ini;
  }
  /// Installs today's screen `code` on one active target, WELCOME in BOARD\.
  void InstallOnWelcome(const INIStuff& ini, const std::string& code) {
    SwapStuff swap;
    swap.Entry(1).TargetFile.Assign("WELCOME");
    swap.Entry(1).TargetFilePath.Assign("BOARD\\");
    swap.Entry(1).OnOffSwitch = 1;
    TypeOfDayList type_of_day{};
    type_of_day[0].HolidayCode.Assign(code);
    NightReport night;
    CopyScreens(real.dos, ini, swap, type_of_day, night);
  }

  ScratchDir dir;
  ChangeDir cd{dir.path()};
  RealDos real;
};

}  // namespace dorvex::testing
