#pragma once

#include "platform/dos_services.h"
#include "rotation/type_of_day.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"

namespace dorvex {

/// Installs today's screens: for every active target with a name, its old screens of all
/// three kinds are erased; then for each kind the chosen screen (extracted from the archive
/// first, when one is set) is copied over the target and, for ANSI and ASCII, finished. With
/// an archive set, each source screen used is erased again. A chosen name that is not a plain
/// file name is never used: its kinds are skipped with a line.
void CopyScreens(DosServices& dos, const INIStuff& ini, const SwapStuff& swap, const TypeOfDayList& type_of_day);

}  // namespace dorvex
