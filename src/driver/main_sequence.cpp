/*
 * Runs one night's work. When a target is active, it finds today's holidays and lets FileSwapper
 * pick screens, then installs them with CopyScreens. Rotation positions are copied beforehand, so
 * a target the installation left untouched gets its old LastDone back in the saved swap data.
 */
#include "driver/main_sequence.h"

#include <array>
#include <string>

#include "calendar/todays_holidays.h"
#include "platform/halt.h"
#include "rotation/copy_screens.h"
#include "rotation/file_swapper.h"
#include "settings/swap_file.h"

namespace dorvex {

void Main(DosServices& dos, RunState& run, NightReport& night) {
  std::array<uint8_t, SwapMax> positions{};
  // Swap entries are numbered from 1 and the array from 0. For example, entry 3 is kept in
  // positions[2].
  for (int i = 1; i <= SwapMax; ++i) positions[static_cast<size_t>(i - 1)] = run.SwapData->Entry(i).LastDone;
  if (run.SwapCount > 0) {
    std::string why;
    // A failed holiday lookup ends the night early: nothing is installed, and the swap block is
    // still released.
    if (run.HolidayCount > 0 && !FindToday(dos, run.today, run.Todays, run.HolidayCount, &why)) {
      ReportProblem(dos, night, why + "; no screen was chosen or installed");
      run.SwapData.reset();
      return;
    }
    FileSwapper(dos.files, *run.SwapData, run.Todays, run.HolidayCount, run.random, run.TypeOfDay);
  }
  // The screen installation runs in every case.
  TargetSet untouched = CopyScreens(dos, run.INIData, *run.SwapData, run.TypeOfDay, night);
  // A target left as it was shows tonight's pick on the next night: its position goes back.
  if (untouched.any()) {
    for (int i = 1; i <= SwapMax; ++i) {
      if (untouched.test(static_cast<size_t>(i - 1))) run.SwapData->Entry(i).LastDone = positions[static_cast<size_t>(i - 1)];
    }
    // Saved only when some position was restored.
    SaveSwapData(dos.files, *run.SwapData);
  }
  run.SwapData.reset();
}

void EndNight(DosServices& dos, const NightReport& night) {
  CheckIo(dos.console.WriteLine(night.ClosingLine()), "Main");
  Halt(night.ExitCode());
}

}  // namespace dorvex
