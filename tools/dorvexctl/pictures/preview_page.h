#pragma once

#include <string>

#include "board/board_view.h"
#include "board/run_preview.h"
#include "calendar/today.h"
#include "ctl_context.h"

namespace dorvex::ctl {

/// Writes preview's page into `dir`: the facts of its text, and a picture of each kind of
/// every screen a target may get on the day. False after saying why on standard error.
bool WritePreviewPage(CtlContext& ctx, const BoardView& board, const RunPreview& run, const TodayDate& today,
                      const std::string& dir);

}  // namespace dorvex::ctl
