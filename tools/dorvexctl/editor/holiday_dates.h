#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/holiday_record.h"

namespace dorvex::ctl::editor {

/// Each record's date in `year` as a run resolves it ("11/26"; a season's span "11/15-02/01",
/// a weekly record's day "every Fri"), "no date" when the rules give it none, and "not used"
/// for a record after the 700 a run reads.
std::vector<std::string> DatesInYear(const std::vector<HolidayStuff>& records, uint16_t year);

}  // namespace dorvex::ctl::editor
