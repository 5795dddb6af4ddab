#pragma once

#include "driver/run_state.h"
#include "platform/dos_services.h"

namespace dorvex {

/// Start of the run: seeds the random source, reads today's date, draws the screen and the
/// banner, loads (or creates) the settings and the swap list and counts the targets.
void Initialize(DosServices& dos, RunState& run);

/// Counts the active targets into SwapCount and the holiday-enabled ones into HolidayCount.
void CountTargets(RunState& run);

}  // namespace dorvex
