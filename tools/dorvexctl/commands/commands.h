#pragma once

#include <optional>
#include <string>

#include "ctl_context.h"
#include "board/data_files.h"
#include "calendar/today.h"

namespace dorvex::ctl {

/// Readable tables of the data files; `what` is "settings", "swap", "holidays" or empty (all).
int CmdShow(CtlContext& ctx, const std::string& what);
/// Writes the three files as one TOML document to `path`, or to standard output when empty.
int CmdExport(CtlContext& ctx, const std::string& path);
/// Validates a document whole and only then replaces the files it has sections for.
int CmdImport(CtlContext& ctx, const std::string& path);
/// Lists every problem a run would meet or hide, holiday dates resolved in `year`;
/// kExitProblems when there is any.
int CmdCheck(CtlContext& ctx, int year);
/// Every holiday's date in `year` as the run resolves it.
int CmdCalendar(CtlContext& ctx, int year, bool json);
/// What a run on `date` (YYYY-MM-DD, empty: today) would do; changes nothing.
int CmdPreview(CtlContext& ctx, const std::string& date);
/// The same for data files already read, on `today`.
int PreviewBoard(CtlContext& ctx, const BoardFiles& files, std::optional<TodayDate> today);
/// The full-screen editor of the three files; kExitUsage when there is no terminal of 80 x 25.
int CmdEdit(CtlContext& ctx);

/// Reads the data files, reporting a failure on standard error; false when one failed.
bool LoadBoard(CtlContext& ctx, BoardFiles& board);

}  // namespace dorvex::ctl
