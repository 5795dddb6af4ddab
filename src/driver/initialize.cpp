/*
 * Prepares a night: it seeds the random source from the clock, draws the blank screen and the
 * banner, takes the directory lock and removes leftover temporary files. It then loads the
 * settings and the swap list and counts the targets last. A short file is reported into the night
 * report and the run goes on; the only false return is a failed allocation of the swap list.
 */
#include "driver/initialize.h"

#include <new>
#include <string>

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

// Only flags equal to 1 count; one entry can be counted in both totals.
void CountTargets(RunState& run) {
  run.SwapCount = 0;
  run.HolidayCount = 0;
  for (int i = 1; i <= SwapMax; ++i) {
    const SwapEntry& entry = run.SwapData->Entry(i);
    if (entry.OnOffSwitch == 1) ++run.SwapCount;
    if (entry.HolidayFlag == 1) ++run.HolidayCount;
  }
}

namespace {

/// What a first run in a directory made, on standard error.
void SayCreated(DosServices& dos, bool ini, bool swap, int16_t active) {
  if (!ini && !swap) return;
  std::string made = ini && swap ? "DORVEX.INI and DORVEX.SWP" : (ini ? "DORVEX.INI" : "DORVEX.SWP");
  std::string line = "dorvex: created " + made + " with defaults";
  if (active == 0) line += "; no target is active yet (dorvexctl edit adds one)";
  dos.console.WriteError(line);
}

}  // namespace

bool Initialize(DosServices& dos, RunState& run, NightReport& night) {
  ClockReading now = ReadClock();
  // Hour, minute, second and hundredths are shifted into separate bytes and joined by xor, so the
  // seed depends on the time of day alone.
  run.random = RandomSource((static_cast<uint64_t>(now.hour) << 24) ^ (static_cast<uint64_t>(now.minute) << 16) ^
                            (static_cast<uint64_t>(now.second) << 8) ^ now.hundredths);
  run.today = TodayDate{now.year, now.month, now.day, now.day_of_week};

  // The colour values are set before the first drawing so that the banner uses them.
  if (IsColor) SetColourPalette();
  FillScreen(1, 1, 80, 25, ' ', 7);
  DisplayMainTitle();

  // One run at a time in a directory: a second one waits, then leaves everything as it is.
  if (int err = run.lock.Take("", run.lock_wait)) {
    const std::string& here = run.lock.where();
    if (err != kDosLockViolation) FatalIoError(err, "Initialize", here + ": cannot be locked (" + DosErrorMeaning(err) + ")");
    CheckIo(dos.console.WriteLine("Another Dorvex run is working in this directory."), "Initialize");
    dos.console.WriteError("dorvex: " + here + ": another run held its lock for " +
                           std::to_string(run.lock_wait.count() / 1000) + " seconds; nothing was changed");
    Halt(err);
  }
  // Done only while the lock is held, so no temporary file of another run in this directory is
  // removed.
  dos.files.RemoveLeftoverTemps("");

  bool ini_created = false;
  size_t ini_read = kINISize;
  run.INIData = LoadINIData(dos.files, &ini_created, &ini_read);
  // A short file is read as it is, the rest taken as zero; but such a night is not a good one.
  if (!ini_created && ini_read < kINISize) {
    ReportProblem(dos, night, std::string(INIFileName) + ": holds " + std::to_string(ini_read) + " of its " +
                                  std::to_string(kINISize) + " bytes; the rest was taken as zero");
  }

  // With nothrow a failed allocation gives a null pointer, which the next line checks.
  run.SwapData.reset(new (std::nothrow) SwapStuff());
  if (!run.SwapData) {
    CheckIo(dos.console.WriteLine("Not enough memory for swap list!"), "Initialize");
    ReportProblem(dos, night, "no memory for the swap list; nothing was chosen or installed");
    return false;
  }
  bool swap_created = false;
  size_t swap_read = kSwapSize;
  LoadSwapData(dos.files, *run.SwapData, &swap_created, &swap_read);
  if (!swap_created && swap_read < kSwapSize) {
    ReportProblem(dos, night, std::string(SwapFileName) + ": holds " + std::to_string(swap_read) + " of its " +
                                  std::to_string(kSwapSize) + " bytes; the rest was taken as zero");
  }
  CountTargets(run);
  // Comes after CountTargets because the note about no active target reads SwapCount.
  SayCreated(dos, ini_created, swap_created, run.SwapCount);
  CursorXY(1, 6);
  return true;
}

}  // namespace dorvex
