#pragma once

#include "driver/run_state.h"
#include "platform/dos_services.h"

namespace dorvex {

/// The day's work: today's holidays and the choice of screens when a target is active, then
/// the installation; the swap list block is released at the end.
void Main(DosServices& dos, RunState& run);

}  // namespace dorvex
