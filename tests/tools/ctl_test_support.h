#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fakes/holiday_builders.h"
#include "fakes/run_binary.h"

namespace dorvex::testing {

/// `size` bytes from a fixed seed.
inline std::vector<uint8_t> RandomBytes(size_t size, uint32_t seed) {
  std::mt19937 engine(seed);
  std::vector<uint8_t> bytes(size);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(engine() & 0xFF);
  return bytes;
}

/// Runs the built dorvexctl in `cwd`.
inline RunResult RunCtl(const std::vector<std::string>& args, const std::string& cwd, const std::string& fake_time = "") {
  return RunProgram(DORVEXCTL_BINARY, args, {cwd, fake_time, {}});
}

}  // namespace dorvex::testing

#include "calendar/holiday_record.h"
#include "fakes/scratch_dir.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"

namespace dorvex::testing {

/// A board directory made from records: SCREENS\ holds the screens, BOARD\ the targets.
struct BoardFixture {
  INIStuff ini;
  SwapStuff swap;
  std::vector<HolidayStuff> holidays;

  /// A board that check finds nothing wrong with: entry 1 active, sequential and
  /// holiday-enabled over MAIN1 and MAIN2; holidays Christmas (XMAS, 25 December) and
  /// Memorial Day (MEMDAY, last Monday of May, on).
  static BoardFixture Good() {
    BoardFixture b;
    b.ini.SourcePath.Assign("SCREENS\\");
    b.ini.ANSIScreen.Assign("SCR");
    b.ini.ASCIIScreen.Assign("BBS");
    b.ini.GraphicScreen.Assign("RIP");
    SwapEntry& e = b.swap.Entry(1);
    e.TargetFile.Assign("MAIN");
    e.TargetFilePath.Assign("BOARD\\");
    e.OnOffSwitch = 1;
    e.HolidayFlag = 1;
    e.SequenceType = 1;
    e.Name(1).Assign("MAIN1");
    e.Name(2).Assign("MAIN2");
    b.holidays.push_back(Holiday("Christmas", "XMAS", kHolidayConstant, 12, 25, 0, 0));
    b.holidays.push_back(Holiday("Memorial Day", "MEMDAY", kHolidayVariable, 5, 1, 5, 0));
    return b;
  }

  static HolidayStuff Holiday(const char* name, const char* code, uint8_t kind, uint16_t d1, uint16_t d2, uint16_t d3,
                              int8_t d4, uint8_t on = 1) {
    return testing::Holiday(name, code, kind, d1, d2, d3, d4, on);
  }

  /// Writes the three data files, and a screen of each kind for every name given.
  void Write(const ScratchDir& dir, const std::vector<std::string>& screens = {"MAIN1", "MAIN2", "XMAS", "MEMDAY"}) const {
    INIImage ini_image = EncodeINI(ini);
    WriteBytes(dir / "DORVEX.INI", std::vector<uint8_t>(ini_image.begin(), ini_image.end()));
    SwapImage swap_image = EncodeSwap(swap);
    WriteBytes(dir / "DORVEX.SWP", std::vector<uint8_t>(swap_image.begin(), swap_image.end()));
    std::vector<uint8_t> dat;
    for (const HolidayStuff& h : holidays) {
      HolidayImage image = EncodeHoliday(h);
      dat.insert(dat.end(), image.begin(), image.end());
    }
    WriteBytes(dir / "DORVEX.DAT", dat);
    MakeDirs(dir / "SCREENS");
    MakeDirs(dir / "BOARD");
    for (const std::string& name : screens) {
      for (const char* ext : {".SCR", ".BBS", ".RIP"}) WriteText(dir / ("SCREENS/" + name + ext), name + ext + "\r\n");
    }
  }
};

}  // namespace dorvex::testing
