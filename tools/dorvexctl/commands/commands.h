#pragma once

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
/// Every holiday's date in `year` as the run resolves it; with `html_dir`, also a page with
/// the pictures of each holiday's screens there.
int CmdCalendar(CtlContext& ctx, int year, bool json, const std::string& html_dir = "");
/// What a run on `date` (YYYY-MM-DD, empty: today) would do; changes nothing. With
/// `html_dir`, also a page with the pictures of the screens it would install there.
int CmdPreview(CtlContext& ctx, const std::string& date, const std::string& html_dir = "");
/// The text of preview for data files already read, on `today`.
int PreviewBoard(CtlContext& ctx, const BoardFiles& files, const TodayDate& today);
/// The full-screen editor of the three files; kExitUsage when there is no terminal of at least 80 x 24.
int CmdEdit(CtlContext& ctx);

/// Reads the data files, reporting a failure on standard error; false when one failed.
bool LoadBoard(CtlContext& ctx, BoardFiles& board);

}  // namespace dorvex::ctl
