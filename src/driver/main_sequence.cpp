#include "driver/main_sequence.h"

#include "rotation/copy_screens.h"

namespace dorvex {

void Main(DosServices& dos, RunState& run) {
  if (run.SwapCount > 0) {
    // Today's holidays (when a target is holiday-enabled) and the choice of screens.
  }
  // Screen installation runs in every case.
  CopyScreens(dos, run.INIData, *run.SwapData, run.TypeOfDay);
  run.SwapData.reset();
}

}  // namespace dorvex
