#include "driver/main_sequence.h"

namespace dorvex {

void Main(DosServices& /*dos*/, RunState& run) {
  if (run.SwapCount > 0) {
    // Today's holidays (when a target is holiday-enabled) and the choice of screens.
  }
  // Screen installation runs in every case.
  run.SwapData.reset();
}

}  // namespace dorvex
