#pragma once

#include <bitset>

#include "platform/dos_services.h"
#include "rotation/type_of_day.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"
#include "support/night_report.h"

namespace dorvex {

/// Swap entries by number less one.
using TargetSet = std::bitset<SwapMax>;

/// Installs today's screens. For every active target with a name, each kind's chosen screen
/// (extracted from the archive first, when one is set) is copied and, for ANSI and ASCII,
/// finished in one temporary file beside the target, which then replaces the old screen in one
/// step; a failed copy keeps the old screen. The old screen of a kind goes only when the kind
/// truly has no new screen: not when the archive is missing or damaged or unzip cannot be run
/// (then a screen already in the screens folder is still used, else the old one stays). A
/// target whose screens cannot all be replaced or erased (read-only, a directory in the way,
/// a folder this user cannot write) is left exactly as it was. With an archive set, each
/// source screen used is erased again, and one that is not a regular file (a stored link) is
/// never read. A chosen name that is not a plain file name is never used: its kinds are
/// skipped with a line. Every problem goes into `night`, with a line on standard error.
/// Returns the targets left as they were: those that could not be replaced, and those of
/// which nothing changed although a screen was chosen (no source, failed copies).
TargetSet CopyScreens(DosServices& dos, const INIStuff& ini, const SwapStuff& swap, const TypeOfDayList& type_of_day,
                      NightReport& night);

}  // namespace dorvex
