#pragma once

#include "platform/dos_services.h"
#include "rotation/type_of_day.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"

namespace dorvex {

/// Installs today's screens. For every active target with a name, each kind's chosen screen
/// (extracted from the archive first, when one is set) is copied and, for ANSI and ASCII,
/// finished in one temporary file beside the target, which then replaces the old screen in one
/// step; a failed copy keeps the old screen. The old screen of a kind goes only when the kind
/// has no new screen. A read-only old screen stops the run before its target changes. With an
/// archive set, each source screen used is erased again, and one that is not a regular file
/// (a stored link) is never read. A chosen name that is not a plain file name is never used:
/// its kinds are skipped with a line.
void CopyScreens(DosServices& dos, const INIStuff& ini, const SwapStuff& swap, const TypeOfDayList& type_of_day);

}  // namespace dorvex
