#pragma once

#include "platform/terminal/speaker.h"

namespace dorvex {

/// The run's audible alarm: a short tone, the terminal bell here (and nothing when the
/// output is not a terminal); returns after it.
inline void Beep(Speaker& speaker) { speaker.Beep(); }

}  // namespace dorvex
