#include "board/board_view.h"

#include <memory>

#include "driver/initialize.h"

namespace dorvex::ctl {

BoardView ViewBoard(const BoardFiles& files) {
  BoardView view{files, SettingsOf(files.ini), SwapListOf(files.swap), HolidayRecordsOf(files.dat)};
  RunState run;
  run.SwapData = std::make_unique<SwapStuff>(view.swap);
  CountTargets(run);
  view.SwapCount = run.SwapCount;
  view.HolidayCount = run.HolidayCount;
  // Main computes today's holidays only when a target is active and one is holiday-enabled.
  view.holiday_stage = run.SwapCount > 0 && run.HolidayCount > 0;
  for (const SwapEntry& e : view.swap.entries) {
    if (e.OnOffSwitch == 1 && e.HolidayFlag == 1) view.takes_holidays = true;
  }
  return view;
}

}  // namespace dorvex::ctl
