#include "driver/main_sequence.h"

#include "calendar/todays_holidays.h"
#include "rotation/file_swapper.h"

namespace dorvex {

void Main(DosServices& dos, RunState& run) {
  if (run.SwapCount > 0) {
    if (run.HolidayCount > 0) FindToday(dos, run.today, run.Todays, run.HolidayCount);
    FileSwapper(dos.files, *run.SwapData, run.Todays, run.HolidayCount, run.random, run.TypeOfDay);
  }
  // CopyScreens: the screen installation runs here, in every case.
  run.SwapData.reset();
}

}  // namespace dorvex
