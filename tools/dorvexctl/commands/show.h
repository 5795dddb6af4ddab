#pragma once

#include <ostream>

#include "board/data_files.h"

namespace dorvex::ctl {

/// Every field of the settings, with the display names of the two board choices.
void ShowSettings(const DataFile& ini, std::ostream& out);
/// Every entry of the swap list, active entries first; empty entries in one line.
void ShowSwapList(const DataFile& swap, std::ostream& out);
/// Every holiday record with its rule in words, switched-on records first.
void ShowHolidays(const DataFile& dat, std::ostream& out);

}  // namespace dorvex::ctl
