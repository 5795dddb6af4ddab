#pragma once

#include "driver/run_state.h"
#include "platform/dos_services.h"
#include "support/night_report.h"

namespace dorvex {

/// Start of the run: seeds the random source, reads today's date, draws the screen and the
/// banner, loads (or creates) the settings and the swap list and counts the targets. False
/// when the night cannot go on (no memory for the swap list), with the problem in `night`.
bool Initialize(DosServices& dos, RunState& run, NightReport& night);

/// Counts the active targets into SwapCount and the holiday-enabled ones into HolidayCount.
void CountTargets(RunState& run);

}  // namespace dorvex
