#include "driver/main_sequence.h"

#include "calendar/todays_holidays.h"
#include "rotation/copy_screens.h"
#include "rotation/file_swapper.h"

namespace dorvex {

void Main(DosServices& dos, RunState& run) {
  if (run.SwapCount > 0) {
    if (run.HolidayCount > 0) FindToday(dos, run.today, run.Todays, run.HolidayCount);
    FileSwapper(dos.files, *run.SwapData, run.Todays, run.HolidayCount, run.random, run.TypeOfDay);
  }
  // The screen installation runs in every case.
  CopyScreens(dos, run.INIData, *run.SwapData, run.TypeOfDay);
  run.SwapData.reset();
}

}  // namespace dorvex
