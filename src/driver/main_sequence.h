#pragma once

#include "driver/run_state.h"
#include "platform/dos_services.h"
#include "support/night_report.h"

namespace dorvex {

/// The day's work: today's holidays and the choice of screens when a target is active, then
/// the installation; the swap list block is released at the end. A target the installation
/// left as it was keeps its old rotation position in DORVEX.SWP. Every problem goes into
/// `night`.
void Main(DosServices& dos, RunState& run, NightReport& night);

/// The end of the night: the closing line, then the exit code the night report gives.
[[noreturn]] void EndNight(DosServices& dos, const NightReport& night);

}  // namespace dorvex
