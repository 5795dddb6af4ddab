#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/data_files.h"
#include "board/resolved_holidays.h"
#include "ctl_context.h"

namespace dorvex::ctl {

/// Writes calendar's page into `dir`: each holiday once, in the order of its first date, with
/// its dates in `year`, its rule in words and a picture of each kind of its screen. False
/// after saying why on standard error.
bool WriteCalendarPage(CtlContext& ctx, const BoardFiles& board, uint16_t year, const std::vector<DatedHoliday>& dated,
                       const std::string& dir);

}  // namespace dorvex::ctl
