#include "driver/initialize.h"

#include <new>

#include "console/palette.h"
#include "console/title_banner.h"
#include "console/video.h"
#include "platform/clock.h"
#include "platform/dos_error.h"
#include "platform/halt.h"
#include "platform/files/run_lock.h"
#include "settings/ini_file.h"
#include "settings/swap_file.h"

namespace dorvex {

void CountTargets(RunState& run) {
  run.SwapCount = 0;
  run.HolidayCount = 0;
  for (int i = 1; i <= SwapMax; ++i) {
    const SwapEntry& entry = run.SwapData->Entry(i);
    if (entry.OnOffSwitch == 1) ++run.SwapCount;
    if (entry.HolidayFlag == 1) ++run.HolidayCount;
  }
}

void Initialize(DosServices& dos, RunState& run) {
  ClockReading now = ReadClock();
  run.random = RandomSource((static_cast<uint64_t>(now.hour) << 24) ^ (static_cast<uint64_t>(now.minute) << 16) ^
                            (static_cast<uint64_t>(now.second) << 8) ^ now.hundredths);
  run.today = TodayDate{now.year, now.month, now.day, now.day_of_week};

  if (IsColor) SetColourPalette();
  FillScreen(1, 1, 80, 25, ' ', 7);
  DisplayMainTitle();

  // One run at a time in a directory: a second one waits, then leaves everything as it is.
  if (int err = run.lock.Take("", run.lock_wait)) {
    if (err != kDosLockViolation) FatalIoError(err, "Initialize");
    CheckIo(dos.console.WriteLine("Another Dorvex run is working in this directory."), "Initialize");
    Halt(err);
  }
  dos.files.RemoveLeftoverTemps("");

  run.INIData = LoadINIData(dos.files);

  run.SwapData.reset(new (std::nothrow) SwapStuff());
  if (!run.SwapData) {
    CheckIo(dos.console.WriteLine("Not enough memory for swap list!"), "Initialize");
    Halt(0);
  }
  LoadSwapData(dos.files, *run.SwapData);
  CountTargets(run);
  CursorXY(1, 6);
}

}  // namespace dorvex
