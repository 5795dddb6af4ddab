#pragma once

#include <cstdint>
#include <vector>

#include "board/data_files.h"

namespace dorvex::ctl {

/// The data files as a run would see them, with the run's own counts.
struct BoardView {
  const BoardFiles& files;
  INIStuff ini;
  SwapStuff swap;
  std::vector<HolidayStuff> holidays;  // every whole record of DORVEX.DAT
  int16_t SwapCount = 0;               // active targets
  int16_t HolidayCount = 0;            // holiday-enabled targets, active or not
  bool holiday_stage = false;          // the run loads DORVEX.DAT (as Main decides)
  bool takes_holidays = false;         // some active target is holiday-enabled
};

/// Decodes the files and counts the targets with the run's own counting.
BoardView ViewBoard(const BoardFiles& files);

}  // namespace dorvex::ctl
