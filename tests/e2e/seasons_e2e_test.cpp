// Seasons and weekly screens through the built binary under faketime: one holiday-enabled
// target, its screens taken from the source directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "fakes/season_holidays.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"

namespace dorvex {
namespace {

using testing::ReadText;
using testing::ScratchDir;
using testing::WriteBytes;
using testing::WriteText;

class SeasonRun : public ::testing::Test {
 protected:
  SeasonRun() {
    INIStuff ini;
    ini.SourcePath.Assign("SRC\\");
    ini.ANSIScreen.Assign("SCR");
    ini.ClrScrType = 1;  // no board codes: the installed screen is the source byte for byte
    INIImage ini_image = EncodeINI(ini);
    WriteBytes(dir_ / "DORVEX.INI", std::vector<uint8_t>(ini_image.begin(), ini_image.end()));
    SwapStuff swap;
    SwapEntry& e = swap.Entry(1);
    e.TargetFile.Assign("MAIN");
    e.OnOffSwitch = 1;
    e.HolidayFlag = 1;
    e.SequenceType = 1;
    e.Name(1).Assign("MAIN1");
    e.Name(2).Assign("MAIN2");
    SwapImage swap_image = EncodeSwap(swap);
    WriteBytes(dir_ / "DORVEX.SWP", std::vector<uint8_t>(swap_image.begin(), swap_image.end()));
    WriteBytes(dir_ / "DORVEX.DAT", testing::HolidayFileBytes(testing::SeasonHolidays()));
    testing::MakeDirs(dir_ / "SRC");
    for (const char* code : {"MAIN1", "MAIN2", "WINTER", "FRIDAYS", "JULYSAT", "MONTH13", "XMAS"}) {
      WriteText(dir_ / ("SRC/" + std::string(code) + ".SCR"), code);
    }
  }

  /// The screen a run on `day` installs: a holiday's code, or "rotation" for MAIN1/MAIN2.
  std::string Night(const std::string& day) {
    testing::RunResult r = testing::RunDorvex({}, {.cwd = dir_.path(), .fake_time = day + " 03:00:00"});
    EXPECT_EQ(r.exit_code, 0) << day << "\n" << r.out << r.err;
    std::string screen = ReadText(dir_ / "MAIN.SCR");
    return screen.rfind("MAIN", 0) == 0 ? "rotation" : screen;
  }

  ScratchDir dir_;
};

TEST_F(SeasonRun, SeasonsAndWeekdaysGiveWayToLaterRecords) {
  struct Case {
    const char* day;
    const char* screen;
  };
  // 2027-01-01 is a Friday: Fridays, later in the file, wins over Winter there.
  const Case cases[] = {{"2026-11-14", "rotation"}, {"2026-11-15", "WINTER"},  {"2026-11-20", "FRIDAYS"},
                        {"2026-12-24", "WINTER"},   {"2026-12-25", "XMAS"},    {"2027-01-01", "FRIDAYS"},
                        {"2027-01-02", "WINTER"},   {"2027-01-13", "WINTER"},  {"2027-02-01", "WINTER"},
                        {"2027-02-02", "rotation"}, {"2027-07-10", "JULYSAT"}, {"2027-08-14", "rotation"}};
  for (const Case& c : cases) EXPECT_EQ(Night(c.day), c.screen) << c.day;
}

}  // namespace
}  // namespace dorvex
