#pragma once

#include <string>
#include <vector>

#include "board/board_view.h"
#include "calendar/today.h"
#include "platform/files/file_system.h"

namespace dorvex::ctl {

/// The choice for one active target.
struct TargetChoice {
  int entry = 0;                        // 1-based
  std::string label;                    // "Random Swap", "Sequential Swap" or the holiday's name
  std::string screen;                   // the chosen base name (a random pick for random mode)
  std::vector<std::string> candidates;  // the names it may take: one, or the random choices
};

/// What a run on a date decides, computed with the run's own code; nothing is written.
struct RunPreview {
  std::string stop_message;  // the run's lines when it stops at start-up or at the holiday file
  TodaysList Todays{};
  int16_t HolidayCount = 0;  // today's holidays
  std::vector<TargetChoice> choices;
};

/// Follows Main: the settings and swap list opened for writing, today's holidays when a
/// target is active and one is holiday-enabled, then the choice of screens.
RunPreview PreviewRun(const BoardView& board, const TodayDate& today, FileSystem& files);

}  // namespace dorvex::ctl
