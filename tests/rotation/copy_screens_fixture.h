#pragma once

// The fixture of the screen installation's tests: a board and a screens folder in a scratch
// directory, the settings and swap list of a night, and fake services.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "fakes/scratch_dir.h"
#include "rotation/copy_screens.h"

namespace dorvex::testing {

inline std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class CopyScreensTest : public ::testing::Test {
 protected:
  CopyScreensTest() {
    MakeDirs(dir / "SCREENS");
    MakeDirs(dir / "BOARD");
    ini.SourcePath.Assign("SCREENS\\");
    ini.ANSIScreen.Assign("SCR");
    ini.ASCIIScreen.Assign("BBS");
    ini.GraphicScreen.Assign("RIP");
    ini.ClrScrType = 1;  // no codes, so no finishing lines unless a test asks for them
  }
  /// Entry i: target BOARD\<target>, active, with today's screen `screen`.
  void Target(int i, const std::string& target, const std::string& screen, uint8_t on = 1) {
    SwapEntry& e = swap.Entry(i);
    e.TargetFile.Assign(target);
    e.TargetFilePath.Assign("BOARD\\");
    e.OnOffSwitch = on;
    type_of_day[static_cast<size_t>(i - 1)].HolidayCode.Assign(screen);
  }
  void Source(const std::string& name, const std::string& text = "") {
    WriteText(dir / ("SCREENS/" + name), text.empty() ? name + "\r\n" : text);
  }
  void Board(const std::string& name) { WriteText(dir / ("BOARD/" + name), "old " + name); }
  /// The fake unzip unpacks a member from STAGE/ into the folder it is given, as unzip would
  /// (exit status 0), or ends with 11 when STAGE/ has no such file.
  void UnzipFromStage(RecordingChildRunner& children) {
    MakeDirs(dir / "STAGE");
    children.action = [this](const std::vector<std::string>& args, ChildExit& ended) {
      std::string staged = dir / ("STAGE/" + args[4]);
      ended.code = Exists(staged) ? 0 : 11;
      if (ended.code == 0) WriteText(args[6] + "/" + args[4], ReadText(staged));
    };
  }
  void Staged(const std::string& name) { WriteText(dir / ("STAGE/" + name), name + "\r\n"); }
  void Run() { untouched = CopyScreens(fake.dos, ini, swap, type_of_day, night); }
  std::vector<std::string> Calls(const std::string& op) {
    std::vector<std::string> out;
    for (const std::string& call : fake.files.calls()) {
      if (call.rfind(op + " ", 0) == 0) out.push_back(call.substr(op.size() + 1));
    }
    return out;
  }

  ScratchDir dir;
  ChangeDir cd{dir.path()};
  FakeDos fake;
  INIStuff ini;
  SwapStuff swap;
  TypeOfDayList type_of_day{};
  NightReport night;
  TargetSet untouched;
};

}  // namespace dorvex::testing
